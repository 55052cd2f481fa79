/*
 * Keeps a header, column captions and a footer in one scrolled space with the rows of a list. Its
 * zero is the top of the header, and the scroll bar's value is the distance in pixels scrolled
 * from there. verticalOffset translates that value for the base class, which knows only the rows,
 * while placeViews moves the three widgets by it. Range and placement depend on the row count and
 * the three heights, so updateGeometries has to run after either changes.
 */
#include "app/songs/table/HeadedTableView.h"

#include <QEvent>
#include <QScrollBar>

namespace {

int heightOf(const QWidget* view)
{
    // isHidden is already false for a child that merely waits for its window to be shown, so the
    // heights count before the first show.
    if (!view || view->isHidden())
        return 0;
    // A fixed height is minimum and maximum in one and so wins over the hint. A hint of -1, as a
    // plain widget has, rises to the minimum.
    return std::clamp(view->sizeHint().height(), view->minimumHeight(), view->maximumHeight());
}

} // namespace

HeadedTableView::HeadedTableView(int rowHeight, QWidget* parent) : ZVTableView(parent), rowHeight_(rowHeight)
{
    setUniformItemSizes(true);
    verticalScrollBar()->setSingleStep(rowHeight_);
}

void HeadedTableView::scrollToRow(int row)
{
    // The range may be stale after a change of rows, and setValue would clamp to it. With a header
    // of 200 and rows of 40, row 3 gives 320, which puts it right below the captions.
    updateGeometries();
    verticalScrollBar()->setValue(heightOf(header_) + row * rowHeight_);
}

void HeadedTableView::replaceRows(SongListModel& rows, const OnlineItemList& items)
{
    // Read before setItems, because the indexes make sense only against the old items.
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    if (chosen.isEmpty()) { // as almost always: the listener's queue or list of ten thousand needs no sets built
        rows.setItems(items);
        return doItemsLayout();
    }
    // A list that is read again has new records for the same songs, while a queue may hold one song in several records.
    QSet<const OnlineItemInfo*> records;
    for (const OnlineItemPtr& item : items)
        records.insert(item.get());
    QSet<const OnlineItemInfo*> selected;
    QSet<qint64> selectedIds;
    for (const QModelIndex& index : chosen) {
        // The record decides where it is still present, so of two records of one song only the
        // chosen one stays selected. The id serves only for records that are gone.
        if (const OnlineItemInfo* item = rows.items().at(index.row()).get(); records.contains(item))
            selected.insert(item);
        else
            selectedIds.insert(item->persistentId());
    }
    const auto wasSelected = [&](const OnlineItemPtr& item) {
        // Removing, not just looking up, lets each remembered entry match one row at most.
        return selected.remove(item.get()) || selectedIds.remove(item->persistentId());
    };
    rows.setItems(items);

    QItemSelection selection;
    // Joins neighbouring rows into one range. With rows 2, 3 and 5 chosen, the inner loop stops at
    // 4 and selects 2 to 3; the outer step then passes 4, which has already been tested.
    for (int row = 0; row < items.size(); ++row) {
        const int first = row;
        while (row < items.size() && wasSelected(items.at(row)))
            ++row;
        if (row > first)
            selection.select(rows.index(first), rows.index(row - 1));
    }
    doItemsLayout();
    selectionModel()->select(selection, QItemSelectionModel::Select);
}

QModelIndex HeadedTableView::indexAt(const QPoint& point) const
{
    // The captions lie over the rows that scroll beneath them, so a point on them must not find
    // such a row.
    if (captions_ && !captions_->isHidden() && captions_->geometry().contains(point))
        return {};
    return ZVTableView::indexAt(point);
}

int HeadedTableView::verticalOffset() const
{
    // With 240 pixels of header and captions and the bar at 0 this is -240, and the base class
    // puts row 0 at 240.
    return verticalScrollBar()->value() - rowsTop();
}

void HeadedTableView::updateGeometries()
{
    // The list view would size the scroll bar for the rows alone, and lose the position in doing so.
    QAbstractItemView::updateGeometries(); // NOLINT(bugprone-parent-virtual-call)
    const int visibleHeight = viewport()->height();
    verticalScrollBar()->setRange(0, std::max(0, rowsBottom() + heightOf(footer_) - visibleHeight));
    // The captions cover the top of the viewport, so a page is shorter by their height and no row
    // is skipped.
    verticalScrollBar()->setPageStep(visibleHeight - heightOf(captions_));
    placeViews();
    viewport()->update();
}

void HeadedTableView::scrollContentsBy(int dx, int dy)
{
    ZVTableView::scrollContentsBy(dx, dy);
    // Scrolling the viewport carries its child widgets along; placing them anew brings the
    // captions back to the top.
    placeViews();
}

bool HeadedTableView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        updateGeometries();
    return ZVTableView::viewportEvent(event);
}

void HeadedTableView::adopt(QPointer<QWidget>& place, QWidget* view)
{
    delete place;
    place = view;
    if (view) {
        // Must be read before setParent, which hides the widget. A new widget counts as hidden
        // too, but without the explicit flag, and is shown.
        const bool wasHidden = view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide);
        view->setParent(viewport());
        view->setVisible(!wasHidden);
    }
    updateGeometries();
}

int HeadedTableView::rowsTop() const
{
    return heightOf(header_) + heightOf(captions_);
}

int HeadedTableView::rowsBottom() const
{
    return rowsTop() + (model() ? model()->rowCount() : 0) * rowHeight_;
}

void HeadedTableView::placeViews()
{
    const int scrolled = verticalScrollBar()->value();
    const auto place = [this](QWidget* view, int top) {
        if (view)
            view->setGeometry(0, top, viewport()->width(), heightOf(view));
    };
    place(header_, -scrolled);
    // With a header of 200 the captions stand at 150 after scrolling 50, and at 0 from 200 on.
    place(captions_, std::max(0, heightOf(header_) - scrolled));
    place(footer_, rowsBottom() - scrolled);
}
