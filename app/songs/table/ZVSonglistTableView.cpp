/*
 * Ties a song model, a cell delegate and the pointer together into a table that acts on its songs.
 * A left press on a control inside a row is kept from the base class and acts on release over the
 * same control; other presses select as usual. Commands read the selection through selectedSongs,
 * so whatever opens a menu or plays must set the selection first. Row numbers count all items,
 * while the song lists leave out albums and the like, so an index into one does not fit the other.
 * After rows move, followPointer has to run again, since the pointer may rest on another control
 * without having moved.
 */
#include "app/songs/table/ZVSonglistTableView.h"

#include "app/kit/scrolling/Forwarding.h"
#include "app/paid/Refusal.h"
#include "app/songs/SongActions.h"
#include "app/songs/row/SongColumns.h"
#include "app/songs/row/SongListModel.h"
#include "app/songs/row/SongRowView.h"
#include "app/songs/row/ZVTableCellView.h"
#include "app/songs/table/SongCaptions.h"
#include "app/songs/table/SongMenu.h"

#include <QMouseEvent>

ZVSonglistTableView::ZVSonglistTableView(SongRowKind kind, QWidget* parent)
    : HeadedTableView(SongColumns::rowHeight(kind), parent), kind_(kind), model_(new SongListModel(this)),
      cell_(new ZVTableCellView(kind, *model_, *this)), doubleAction_([this] { playSongList(); })
{
    setObjectName("songListView");
    setAccessibleName(kind == SongRowKind::BuyAlbum ? "专辑列表" : "歌曲列表");
    setModel(model_);
    setItemDelegate(cell_);
    setSelectionMode(ExtendedSelection);
    // Queue kinds get no caption view, so rowsTop counts only the header for them.
    if (!SongColumns::isQueue(kind))
        setCaptionView(new SongCaptions(kind));
    if (kind == SongRowKind::Mini) {
        QPalette colours = palette();
        colours.setColor(QPalette::Base, SongRowView::kBackground);
        setPalette(colours);
    }

    connect(this, &ZVTableView::menuRequested, this, [this](const QPoint& position, const QModelIndex& index) {
        if (index.isValid())
            popUpMenu(position);
    });
    connect(this, &ZVTableView::keyDownEvent, this, [this](const QKeyEvent* event) {
        // scrollForKey has the first claim on a key; one that it declines deletes the selected
        // songs.
        if (!zv::scrollForKey(*this, *event))
            deleteSelectedSongs();
    });
}

void ZVSonglistTableView::setDisplayItems(const OnlineMediaItemList& songs)
{
    setDisplayItems(OnlineItemList(songs.begin(), songs.end()));
}

void ZVSonglistTableView::setDisplayItems(const OnlineItemList& items)
{
    // Comes before the early return: equal lists hold the same records, but the contents of those
    // may have changed and need painting.
    viewport()->update();
    if (items == model_->items())
        return;

    // The pressed target is a row number, which after the replacement could stand for another
    // item. Clearing it makes the coming release do nothing.
    cell_->setPressed({});
    replaceRows(*model_, items);
    // Another row may now lie under the resting pointer.
    followPointer(pointer_);
}

OnlineMediaItemList ZVSonglistTableView::getDisplayItems() const
{
    return zv::itemsOfClass<OnlineMediaItemInfo>(model_->items());
}

OnlineMediaItemList ZVSonglistTableView::selectedSongs() const
{
    OnlineItemList items;
    for (const int row : selectedRows())
        items.append(model_->items().at(row));
    return zv::itemsOfClass<OnlineMediaItemInfo>(items);
}

QList<int> ZVSonglistTableView::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    // The selection model lists indexes by selection range, not by row: after a click on row 5 and
    // a Ctrl click on row 2 the result must still be 2, 5.
    std::ranges::sort(rows);
    return rows;
}

void ZVSonglistTableView::selectRow(int row)
{
    // Making the row current does not scroll to it, as HeadedTableView overrides scrollTo with an
    // empty body.
    selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
}

void ZVSonglistTableView::setIsShowFeeIcon(bool shown)
{
    cell_->setIsShowFeeIcon(shown);
}

void ZVSonglistTableView::setDeleteAction(const QString& title, SongsAction action)
{
    deleteTitle_ = title;
    deleteAction_ = std::move(action);
}

void ZVSonglistTableView::playAllMusic()
{
    zv::songs::playMusics(this, getDisplayItems(), 0);
}

void ZVSonglistTableView::downloadAllMusic()
{
    zv::songs::downloadMusicItems(this, getDisplayItems());
}

void ZVSonglistTableView::playSongList()
{
    const OnlineMediaItemList selected = selectedSongs();
    // The first selected song decides alone: if it is refused, the queue stays as it was.
    if (selected.isEmpty() || !zv::canPlayOrRefuse(this, selected.first()))
        return;
    const OnlineMediaItemList songs = getDisplayItems();
    // The place is looked up among the songs, because the row would be wrong with other items
    // before it. In a table of one album and songs A and B, B is row 2 but song 1.
    zv::songs::playMusics(this, songs, static_cast<int>(songs.indexOf(selected.first())));
}

void ZVSonglistTableView::playMusic()
{
    if (const OnlineMediaItemList songs = selectedSongs(); !songs.isEmpty())
        zv::songs::menuPlayMusics(this, songs);
}

QMenu* ZVSonglistTableView::makeMenu()
{
    auto* menu = new SongMenu(selectedSongs(), *this);
    const bool isLocal = kind_ == SongRowKind::Local;
    // The wording, play or pause, is settled when the menu is made, whereas playMusic reads the
    // selection when the entry is triggered.
    menu->addPlayEntry(selectionModel()->hasSelection(), playMusicPauses(), [this] { playMusic(); });
    if (!isLocal)
        menu->addKeepingEntries(newListWindow_);
    if (deleteAction_)
        menu->addDeleteEntry(deleteTitle_, deleteAction_);
    if (!isLocal)
        menu->addShareEntries();
    return menu;
}

void ZVSonglistTableView::popUpMenu(const QPoint& screenPosition)
{
    if (kind_ == SongRowKind::BuyAlbum)
        return;
    QMenu* menu = makeMenu();
    // The menu is a child of the table; without this each closed one would stay alive as long as
    // the table.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(screenPosition);
}

void ZVSonglistTableView::deleteSelectedSongs()
{
    // Keeps the promise of SongsAction that it is never given an empty list, also when a key
    // triggers it.
    if (const OnlineMediaItemList songs = selectedSongs(); deleteAction_ && !songs.isEmpty())
        deleteAction_(songs);
}

void ZVSonglistTableView::followPointer(std::optional<QPoint> point)
{
    // The point is remembered so that scrolling and new rows can repeat the test without a mouse
    // event; it is empty once the pointer has left.
    pointer_ = point;
    const auto target = point ? cell_->targetAt(*point) : ZVTableCellView::Target{};
    cell_->setHovered(target);
    // A target counts as true only on a control. Over the rest of a row its row number is set, yet
    // it is false.
    if (target)
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
}

void ZVSonglistTableView::mousePressEvent(QMouseEvent* event)
{
    followPointer(event->pos());
    // A press of another button clears the target, so a right click on a control reaches the base
    // class.
    cell_->setPressed(event->button() == Qt::LeftButton ? cell_->targetAt(event->pos()) : ZVTableCellView::Target{});
    if (!cell_->pressed())
        HeadedTableView::mousePressEvent(event);
}

void ZVSonglistTableView::mouseMoveEvent(QMouseEvent* event)
{
    followPointer(event->pos());
    // While a control is held the base class sees no movement, so dragging off a button selects no
    // rows.
    if (!cell_->pressed())
        HeadedTableView::mouseMoveEvent(event);
}

void ZVSonglistTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const ZVTableCellView::Target pressed = cell_->pressed();
    // Cleared before acting, because the action may replace the rows or open a menu.
    cell_->setPressed({});
    if (!pressed)
        return HeadedTableView::mouseReleaseEvent(event);
    // Row and control must both match; letting go elsewhere cancels the click.
    if (pressed != cell_->targetAt(event->pos()))
        return;

    const OnlineItemPtr item = model_->items().at(pressed.row);
    // Null for a row that is not a song, which is why Link passes on `item` instead.
    const auto song = std::dynamic_pointer_cast<OnlineMediaItemInfo>(item);
    switch (pressed.control) {
    case SongRow::Control::Like:
        return zv::songs::toggleLike(this, song);
    case SongRow::Control::Download:
        return zv::songs::downloadMusicItems(this, {song});
    case SongRow::Control::More:
        // makeMenu works on the selection, so the row has to be selected before the menu opens.
        selectRow(pressed.row);
        return popUpMenu(viewport()->mapToGlobal(cell_->contentsOf(pressed.row).btnMore.rect.bottomLeft()));
    case SongRow::Control::Link:
        Q_EMIT linkWithObject(item);
        return;
    case SongRow::Control::None:
        return;
    }
}

void ZVSonglistTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second click on a button is dropped: un-liking removes the row, and another song slides under the pointer.
    const ZVTableCellView::Target target = cell_->targetAt(event->pos());
    if (event->button() != Qt::LeftButton || target.row < 0 || target)
        return;
    // The action works on the selection, and a Ctrl click may just have taken this row out of it.
    if (!selectionModel()->isSelected(model_->index(target.row)))
        selectRow(target.row);
    doubleAction_();
}

void ZVSonglistTableView::scrollContentsBy(int dx, int dy)
{
    HeadedTableView::scrollContentsBy(dx, dy);
    // The rows have moved under a resting pointer, so the hovered control and the cursor are
    // determined again.
    followPointer(pointer_);
}

bool ZVSonglistTableView::viewportEvent(QEvent* event)
{
    // Hover events keep the highlight right while no button is held. Leaving or hiding forgets the
    // point, so no control stays lit.
    if (event->type() == QEvent::HoverMove)
        followPointer(static_cast<QHoverEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
        followPointer(std::nullopt);
    return HeadedTableView::viewportEvent(event);
}
