/*
 * Replaces the list view's own handling of right clicks, keys and the wheel. A right button press
 * is dropped, and the selection is settled in contextMenuEvent() before menuRequested goes out.
 * Keys go to the window, to the page through keyDownEvent, or to whichever view scrolls.
 */
#include "app/kit/scrolling/ZVTableView.h"

#include "app/kit/scrolling/Forwarding.h"
#include "app/kit/scrolling/WMXScroller.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>

ZVTableView::ZVTableView(QWidget* parent) : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new WMXScroller);
    setVerticalScrollMode(ScrollPerPixel);
    setEditTriggers(NoEditTriggers);
    // Keys never move its selection, so the tab key would come to it and show nothing; a click gives it the keyboard.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // Together with mouse tracking, this lets rows react to the pointer while no button is down.
    viewport()->setAttribute(Qt::WA_Hover);
}

bool ZVTableView::titleEditIdle()
{
    // An open editor is a child of the table's viewport, so the search climbs from the focused
    // widget. The nearest table decides; with none above the focus, no title is being edited.
    for (const QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (const auto* table = qobject_cast<const ZVTableView*>(widget))
            return table->state() != EditingState;
    }
    return true;
}

void ZVTableView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    // An invalid index passes on purpose: the space below the rows has a menu too.
    if (index.isValid() && !index.flags().testFlag(Qt::ItemIsSelectable))
        return;
    setFocus();
    // With several rows selected the selection stays, even if the click fell on a row outside it.
    if (index.isValid() && selectedIndexes().size() <= 1)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    Q_EMIT menuRequested(event->globalPos(), index);
}

void ZVTableView::mousePressEvent(QMouseEvent* event)
{
    // The right button selects by the rules of the menu.
    if (event->button() != Qt::RightButton)
        QListView::mousePressEvent(event);
}

void ZVTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        QListView::mouseReleaseEvent(event);
}

void ZVTableView::keyPressEvent(QKeyEvent* event)
{
    // Tested first, since Select All is no page key and would otherwise go to the window.
    if (event->matches(QKeySequence::SelectAll))
        QListView::keyPressEvent(event);
    else if (!zv::isPageKey(*event) || window()->property(kPresentingDetailProperty).toBool())
        zv::sendToWindow(*this, *event);
    else if (isSignalConnected(QMetaMethod::fromSignal(&ZVTableView::keyDownEvent)))
        Q_EMIT keyDownEvent(event);
    else
        zv::scrollForKey(superScrollView_ ? *superScrollView_ : *this, *event);
}

void ZVTableView::wheelEvent(QWheelEvent* event)
{
    if (superScrollView_)
        zv::sendToScrollView(*superScrollView_, *event);
    else
        QListView::wheelEvent(event);
}
