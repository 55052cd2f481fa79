#pragma once

/// Debounces the playback buttons of all windows: false when the previous click, accepted or not, was at most 0.3 s
/// ago. For the main thread.
[[nodiscard]] bool checkClickInterval();
