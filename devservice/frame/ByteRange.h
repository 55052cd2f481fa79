#pragma once

#include "devservice/frame/Reply.h"

namespace devservice {

/// Narrows a successful reply to the range that a "Range" header asks for: 206 with "Content-Range", or 416 when it
/// starts past the end. A header that is not one range of bytes is ignored, as HTTP allows.
[[nodiscard]] Reply withByteRange(Reply reply, const QString& header);

} // namespace devservice
