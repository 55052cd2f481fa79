#pragma once

#include <QRect>

class QPainterPath;
class QWidget;

namespace zv {

/// Shows a panel at a place on the screen, above a window and without taking the keyboard: as the window's topmost
/// child where it fits, which needs no compositor and works on Wayland, and as a window of its own, cut to `outline`,
/// where it does not. `host` may be null.
void floatOver(QWidget& panel, QWidget* host, const QRect& screenRect, const QPainterPath& outline);

[[nodiscard]] QRect rectOnScreen(const QWidget& widget);

} // namespace zv
