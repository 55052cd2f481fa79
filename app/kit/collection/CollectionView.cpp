/*
 * Keeps a cell for each item in view and reuses the widgets of those that left. A reload or a
 * scroll moves cells to `spares_`, asks the source for the missing ones, which takes spares back
 * through `dequeue`, and finally hides what nobody took. `isUpdating_` guards that whole exchange
 * against being entered again. Mouse events on the document view are turned into item signals by
 * `eventFilter`, using the same map of cells.
 */
#include "app/kit/collection/CollectionView.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

namespace zv {

CollectionView::CollectionView(QWidget* parent) : WMXScrollView(parent)
{
    auto* document = new QWidget;
    // Hover events arrive whichever of its children the pointer is over.
    document->setAttribute(Qt::WA_Hover);
    setDocumentView(document);
}

CollectionView::~CollectionView()
{
    // The page that is the source, and that hears the signals, is usually gone by now.
    documentView()->removeEventFilter(this);
}

void CollectionView::reloadData()
{
    // Filling a header can make its tab strip report a tab, and the page reload.
    if (isUpdating_)
        return postToMain(this, [this] { reloadData(); });
    {
        const QScopedValueRollback updating(isUpdating_, true);
        layout_.prepare(source_, viewport()->width());
        setDocumentHeight(layout_.height());
        // A reload drops the selection, so a press made before it is not reported as a click when
        // the button is released after it.
        selected_.reset();

        // Emptying the map makes the source fill each visible cell again; the old map only tells
        // which widget showed which item.
        const auto previous = std::exchange(cells_, {});
        for (const auto& [path, cell] : previous)
            recycle(cell);
        reloadSupplementaryViews();
        showVisibleCells(previous);
    }
    // Runs once the guard is released, so a slot that reloads in answer to a hover signal is not
    // put off.
    hover(pointer_);
}

void CollectionView::reloadSupplementaryViews()
{
    auto previous = std::exchange(supplementaryViews_, {});
    for (const auto& [slot, view] : previous) {
        if (view)
            recycle(view);
    }
    for (int section = 0; section < layout_.numberOfSections(); ++section) {
        for (const auto kind : {SupplementaryKind::Header, SupplementaryKind::Footer}) {
            const QRect frame = layout_.supplementaryRect(kind, section);
            // Offering the view that last filled this very place lets a live control there survive
            // the reload. A place that had none yields null, which `takeSpare` handles.
            preferredSpare_ = previous[{section, kind}];
            QWidget* view = frame.height() > 0 ? source_->viewForSupplementaryView(*this, kind, section) : nullptr;
            if (!view)
                continue;
            // A widget that the page keeps itself comes back without passing through `takeSpare`,
            // so it is still listed as a spare here and `hideSpares` would hide it again.
            std::erase(spares_, view);
            if (view->parentWidget() != documentView())
                view->setParent(documentView());
            view->setGeometry(frame);
            view->lower(); // where a negative height makes them overlap, the items get the clicks
            view->show();
            supplementaryViews_[{section, kind}] = view;
        }
    }
}

void CollectionView::showVisibleCells(const std::map<IndexPath, CollectionCell*>& previous)
{
    const auto visible = layout_.itemsBetween(contentOffset(), contentOffset() + viewport()->height());
    // Cells that left are recycled before new ones are asked for, so one scrolled off the top can
    // serve the item coming in at the bottom. The binary search relies on `itemsBetween` returning
    // paths in ascending order.
    std::erase_if(cells_, [&](const auto& entry) {
        const bool gone = !std::ranges::binary_search(visible, entry.first);
        if (gone)
            recycle(entry.second);
        return gone;
    });
    for (const IndexPath path : visible) {
        if (cells_.contains(path))
            continue;
        const auto earlier = previous.find(path);
        // During a reload the same item gets its own widget back if the class and identifier still
        // match; while scrolling there is no earlier map and any fitting spare will do.
        preferredSpare_ = earlier == previous.end() ? nullptr : earlier->second;
        CollectionCell* cell = source_ ? source_->cellForItemAtIndexPath(*this, path) : nullptr;
        if (!cell)
            continue;
        cells_[path] = cell;
        cell->setGeometry(layout_.itemRect(path));
        // Set for reused cells too, since a spare still carries the selection of the item it
        // showed before.
        cell->setSelected(path == selected_);
        cell->show();
    }
    hideSpares();
}

QWidget* CollectionView::takeSpare(const ReuseKey& key)
{
    const auto fits = [&](QWidget* spare) {
        const auto found = reuseKeys_.find(spare);
        return found != reuseKeys_.end() && found->second == key;
    };
    // The preferred spare is used only if its key fits; otherwise the first fitting one is taken.
    // Null never fits, because no reuse key is stored for it.
    auto spare = std::ranges::find(spares_, preferredSpare_, &QPointer<QWidget>::data);
    if (spare == spares_.end() || !fits(*spare))
        spare = std::ranges::find_if(spares_, fits);
    if (spare == spares_.end())
        return nullptr;
    QWidget* view = *spare;
    spares_.erase(spare);
    return view;
}

void CollectionView::recycle(QWidget* view)
{
    // Hiding waits for hideSpares, so that a view which is taken again at once keeps its hover and its press.
    spares_.emplace_back(view);
}

void CollectionView::hideSpares()
{
    for (QWidget* spare : spares_) {
        // A page's own widget may have been moved to another parent meanwhile, and is then left as
        // it is.
        if (spare && spare->parentWidget() == documentView())
            spare->hide();
    }
    // Only widgets made by `dequeue` have a reuse key and stay available; the page's own widgets
    // and deleted ones leave the list.
    std::erase_if(spares_, [this](QWidget* spare) { return !reuseKeys_.contains(spare); });
}

CollectionCell* CollectionView::cellForItemAtIndexPath(IndexPath path) const
{
    const auto found = cells_.find(path);
    return found == cells_.end() ? nullptr : found->second;
}

std::vector<CollectionCell*> CollectionView::visibleCells() const
{
    std::vector<CollectionCell*> cells;
    cells.reserve(cells_.size());
    for (const auto& [path, cell] : cells_)
        cells.push_back(cell);
    return cells;
}

QWidget* CollectionView::supplementaryView(SupplementaryKind kind, int section) const
{
    const auto found = supplementaryViews_.find({section, kind});
    return found == supplementaryViews_.end() ? nullptr : found->second.data();
}

void CollectionView::visibleAreaChanged()
{
    if (isUpdating_)
        return;
    // Columns and item widths depend on the width, so a change of it needs a full reload, which
    // also refreshes the hover. A scroll or a change of height only exchanges cells.
    if (layout_.width() != viewport()->width())
        return reloadData();
    {
        const QScopedValueRollback updating(isUpdating_, true);
        showVisibleCells();
    }
    hover(pointer_);
}

std::optional<IndexPath> CollectionView::indexPathAt(QPoint documentPosition) const
{
    // Searches only the cells in view; a point over a header, a footer or a gap belongs to no
    // item.
    for (const auto& [path, cell] : cells_) {
        if (cell->geometry().contains(documentPosition))
            return path;
    }
    return std::nullopt;
}

void CollectionView::hover(std::optional<QPoint> viewportPosition)
{
    // The position is kept relative to the viewport, so a still pointer can be matched again after
    // a scroll: at 50 with an offset of 300 it is over document position 350, and with an offset
    // of 500 over 550.
    pointer_ = viewportPosition;
    const QPoint position = pointer_.value_or(QPoint()) + QPoint(0, contentOffset());
    const auto path = pointer_ ? indexPathAt(position) : std::nullopt;
    // Stored before any signal goes out, so a slot that reads `hoveredIndexPath` sees the new item
    // even while the old one is reported as left.
    const auto before = std::exchange(hovered_, path);
    if (before && before != path)
        Q_EMIT mouseExitedInItem(*before);
    if (path && before != path)
        Q_EMIT mouseEnteredInItem(*path);
    if (path)
        Q_EMIT mouseMovedInItem(*path, position - layout_.itemRect(*path).topLeft());
}

void CollectionView::select(std::optional<IndexPath> path)
{
    // An empty path, from a press beside the items, clears the selection. Cells are told only when
    // their own state changes.
    selected_ = path;
    for (const auto& [cellPath, cell] : cells_) {
        if (cell->isSelected() != (cellPath == path))
            cell->setSelected(cellPath == path);
    }
}

bool CollectionView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != documentView())
        return WMXScrollView::eventFilter(watched, event);

    const auto position = [event] { return static_cast<QSinglePointEvent*>(event)->position().toPoint(); };
    const auto isLeft = [event] { return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton; };
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Event positions are in document coordinates, whereas `hover` expects them relative to
        // the viewport.
        hover(position() - QPoint(0, contentOffset()));
        return true; // a widget would repaint all of itself
    case QEvent::HoverLeave:
        hover(std::nullopt);
        return true;
    case QEvent::MouseButtonPress:
        if (isLeft())
            select(indexPathAt(position()));
        break;
    case QEvent::MouseButtonRelease:
        // A click counts only if the button is released over the item that the press selected;
        // dragging to another item reports nothing.
        if (isLeft() && selected_ && selected_ == indexPathAt(position()))
            Q_EMIT mouseUpInItem(*selected_);
        break;
    default:
        break;
    }
    return WMXScrollView::eventFilter(watched, event);
}

} // namespace zv
