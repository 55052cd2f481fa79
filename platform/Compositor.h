#pragma once

namespace zv {

/// Whether the desktop shows through the clear parts of a window. On X11 without a compositor they are black.
[[nodiscard]] bool windowsCanBeTranslucent();

} // namespace zv
