#pragma once

#include <QString>

namespace zv {

/// The text of a key of resources/ToolTips.plist, such as "PLAY_BUTTON_TOOLTIPS".
[[nodiscard]] QString toolTip(const QString& key);

} // namespace zv
