#pragma once

class QString;
class QWidget;

namespace zv {

inline constexpr char kNoBrowserMessage[] = "无法打开浏览器";

/// Opens `address` in the listener's browser. When none can be started, the listener is told, over the window of
/// `view` or else the current one, so that a link never seems dead.
bool openWebPage(const QString& address, QWidget* view = nullptr);

} // namespace zv
