/*
 * Decides on each call whether the panel is a child of the host or a window, by whether the whole
 * rectangle lies inside the host.
 */
#include "app/kit/overlays/Floating.h"

#include <QPainterPath>
#include <QWidget>

namespace zv {

void floatOver(QWidget& panel, QWidget* host, const QRect& screenRect, const QPainterPath& outline)
{
    const bool fits = host && rectOnScreen(*host).contains(screenRect);
    // `setParent` hides a widget and can cost it its native window, so it is called only when the
    // parent or the form changes. A panel without a parent is a window already, and only the last
    // test makes sure that it gets the window flags.
    if (panel.parentWidget() != host || panel.isWindow() == fits || !host) {
        panel.setParent(host, fits ? Qt::WindowFlags()
                                   : Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint |
                                         Qt::WindowDoesNotAcceptFocus);
        panel.setAttribute(Qt::WA_TranslucentBackground, !fits);
    }
    panel.setAttribute(Qt::WA_ShowWithoutActivating);
    panel.setAttribute(Qt::WA_NoMousePropagation);
    // A child is placed in its parent's coordinates, a window in those of the screen.
    panel.setGeometry(fits ? QRect(host->mapFromGlobal(screenRect.topLeft()), screenRect.size()) : screenRect);
    // Without a compositor the clear corners of a window would show black.
    panel.setMask(fits ? QRegion() : QRegion(outline.toFillPolygon().toPolygon()));
    panel.show();
    panel.raise();
}

QRect rectOnScreen(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

} // namespace zv
