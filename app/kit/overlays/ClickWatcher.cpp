/*
 * Filters the events of the whole application and turns presses, wheel turns and the Escape key
 * into signals for whoever listens.
 */
#include "app/kit/overlays/ClickWatcher.h"

#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>

namespace zv {

void ClickWatcher::setWatching(bool watching)
{
    if (watching)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// An application filter also sees the events of window objects that Qt then passes to widgets;
// looking at widgets alone leaves those out.
bool ClickWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // An open menu has the mouse and the keyboard to itself.
    if (!watched->isWidgetType() || QApplication::activePopupWidget())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a double click, which would otherwise go
    // unreported.
    case QEvent::MouseButtonDblClick:
        Q_EMIT pressed(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return false;
    case QEvent::Wheel:
        Q_EMIT wheelTurned(static_cast<QWheelEvent*>(event)->globalPosition().toPoint());
        return false;
    case QEvent::KeyPress:
        // Without a listener, Escape goes on to the widget that has the focus.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape ||
            !isSignalConnected(QMetaMethod::fromSignal(&ClickWatcher::escapePressed)))
            return false;
        Q_EMIT escapePressed();
        return true;
    default:
        return false;
    }
}

} // namespace zv
