#pragma once

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

/// Mouse input that enters at the window, as the listener's does, and so finds its own way to a widget: through
/// overlays, grabs, and enter and leave events. Points are in the given widget's coordinates; its middle by default.
namespace test::pointer {

inline QPoint inWindow(const QWidget& widget, std::optional<QPoint> point)
{
    return widget.mapTo(widget.window(), point.value_or(widget.rect().center()));
}

inline void moveTo(const QWidget& widget, std::optional<QPoint> point = {})
{
    QTest::mouseMove(widget.window()->windowHandle(), inWindow(widget, point));
}

inline void press(const QWidget& widget, std::optional<QPoint> point = {}, Qt::MouseButton button = Qt::LeftButton)
{
    moveTo(widget, point);
    QTest::mousePress(widget.window()->windowHandle(), button, {}, inWindow(widget, point));
}

inline void release(const QWidget& widget, std::optional<QPoint> point = {}, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(widget.window()->windowHandle(), button, {}, inWindow(widget, point));
}

inline void click(const QWidget& widget, std::optional<QPoint> point = {}, Qt::MouseButton button = Qt::LeftButton)
{
    press(widget, point, button);
    release(widget, point, button);
}

/// Turns the wheel over the middle of the widget; positive notches scroll down.
inline void wheel(const QWidget& widget, int notches)
{
    const QPoint point = inWindow(widget, {});
    QWheelEvent event(point, widget.window()->mapToGlobal(point), {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget.window()->windowHandle(), &event);
}

} // namespace test::pointer
