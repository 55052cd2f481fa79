#pragma once

#include <optional>
#include <string>

namespace zv {

/// The desktop lyric and the mini player place themselves and stay on top, which Wayland forbids. Call before making
/// the application; a platform that the user chose is respected.
void preferX11();

/// Why this process can show no window, in one sentence for the terminal; nothing when it finds a display, or when its
/// platform needs none (offscreen, for one). Call after `preferX11`, before making the application and before any
/// other thread starts: when no platform of Qt's starts, Qt aborts with advice to reinstall, and while the X display
/// is tried, standard error goes nowhere.
[[nodiscard]] std::optional<std::string> missingDisplay(int argc, char** argv);

} // namespace zv
