#pragma once

namespace zv {

/// Lets assistive technology see the kit's own controls for what they are: sliders with a value, labels as text, tables
/// as lists of the rows in sight, the windows as frames, and an open menu among the application's windows. Installed
/// once, before the first window shows.
void installAccessibility();

} // namespace zv
