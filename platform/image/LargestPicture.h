#pragma once

#include <QtGlobal>

namespace zv {

/// The longest picture that is read: a cover, banner or artist picture of a few thousand pixels a side. Its bytes are
/// held whole until they are decoded.
constexpr qint64 kLargestPicture = qint64(8) << 20;

} // namespace zv
