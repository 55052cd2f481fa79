#pragma once

#include "devservice/art/Design.h"

#include <optional>

/// What the pictures of the thing with an id show; nothing when it has no such picture.
namespace devservice {

[[nodiscard]] std::optional<Design> coverDesign(qint64 id);
[[nodiscard]] std::optional<Design> bannerDesign(qint64 id);
[[nodiscard]] std::optional<Design> backdropDesign(qint64 artistId, int index);

} // namespace devservice
