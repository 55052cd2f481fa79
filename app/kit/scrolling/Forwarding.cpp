/*
 * Maps the paging keys to slider actions and passes key and wheel events straight to another
 * widget. Both sending functions use sendEvent(), so the receiver has handled the event by the
 * time they return.
 */
#include "app/kit/scrolling/Forwarding.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace zv {
namespace {

QAbstractSlider::SliderAction scrollActionOf(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
    default:
        return QAbstractSlider::SliderNoAction;
    }
}

} // namespace

bool isPageKey(const QKeyEvent& event)
{
    const int key = event.key();
    // Qt reports the keypad's decimal point as an ordinary period, so only the modifier tells the
    // two apart.
    return scrollActionOf(key) != QAbstractSlider::SliderNoAction || key == Qt::Key_Backspace ||
           key == Qt::Key_Delete || (key == Qt::Key_Period && event.modifiers() & Qt::KeypadModifier);
}

bool scrollForKey(QAbstractScrollArea& area, const QKeyEvent& event)
{
    const auto action = scrollActionOf(event.key());
    if (action == QAbstractSlider::SliderNoAction)
        return false;
    area.verticalScrollBar()->triggerAction(action);
    return true;
}

void sendToWindow(const QWidget& widget, QKeyEvent& event)
{
    // Sending the key to a widget that is its own window would bring it straight back to its
    // handler, without end.
    if (widget.isWindow())
        return event.ignore();
    QCoreApplication::sendEvent(widget.window(), &event);
    // Otherwise an event that the window left ignored would go on to the parents and could reach
    // the window twice.
    event.accept();
}

void sendToScrollView(QAbstractScrollArea& area, QWheelEvent& event)
{
    QCoreApplication::sendEvent(area.viewport(), &event);
    event.accept();
}

} // namespace zv
