/*
 * Decides who gets the keys and the wheel of a bordered scroll view: its page, its window, an
 * outer view or the view itself.
 */
#include "app/kit/scrolling/ZVScrollView.h"

#include "app/kit/Theme.h"
#include "app/kit/scrolling/Forwarding.h"

#include <QKeyEvent>
#include <QMetaMethod>

ZVBorderScrollView::ZVBorderScrollView(QWidget* parent) : WMXScrollView(parent)
{
    setViewportMargins(1, 1, 1, 1);
    zv::theme::setBackground(*this, zv::theme::kPage);
}

void ZVScrollView::keyPressEvent(QKeyEvent* event)
{
    if (!zv::isPageKey(*event))
        zv::sendToWindow(*this, *event);
    else if (isSignalConnected(QMetaMethod::fromSignal(&ZVScrollView::keyDownEvent)))
        Q_EMIT keyDownEvent(event);
    else
        ZVBorderScrollView::keyPressEvent(event);
}

void ZVScrollView::wheelEvent(QWheelEvent* event)
{
    if (superScrollView_)
        zv::sendToScrollView(*superScrollView_, *event);
    else
        ZVBorderScrollView::wheelEvent(event);
}
