#pragma once

#include <QPainterPath>

namespace zv {

/// The path as an outline to fill or mask with: its last subpath is closed if it ended open.
[[nodiscard]] inline QPainterPath quartzPath(QPainterPath path)
{
    path.closeSubpath();
    return path;
}

} // namespace zv
