#pragma once

#include <QString>

namespace zv {

/// The picture service's address with the keys that say who is asking; a request appends its own, from "&type=" on.
[[nodiscard]] QString pictureServiceAddress();

/// A title or name as the picture service takes it: at most 85 bytes, each of them percent-escaped.
[[nodiscard]] QString pictureQueryText(const QString& text);

} // namespace zv
