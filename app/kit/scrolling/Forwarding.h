#pragma once

class QAbstractScrollArea;
class QKeyEvent;
class QWheelEvent;
class QWidget;

/// How the scroll views and tables pass keys and the wheel on.
namespace zv {

/// Page Up, Page Down, Home, End, Backspace, Delete and the keypad's decimal point.
[[nodiscard]] bool isPageKey(const QKeyEvent& event);

/// Scrolls for Page Up, Page Down, Home and End, and says whether the key was one of them.
bool scrollForKey(QAbstractScrollArea& area, const QKeyEvent& event);

/// Gives the key to the widget's window, past everything in between.
void sendToWindow(const QWidget& widget, QKeyEvent& event);

void sendToScrollView(QAbstractScrollArea& area, QWheelEvent& event);

} // namespace zv
