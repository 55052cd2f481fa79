/*
 * Lays sections of items out as rows of tiles and acts as its own data source. setSections
 * replaces everything and reloads; the view then asks for row counts, heights, rows and bands, all
 * worked out from sections_. Signals of rows, headers and footers are passed on as the grid's own.
 */
#include "app/pages/tiles/TileGrid.h"

#include "app/kit/Theme.h"
#include "app/pages/tiles/ZVCollectionHeaderCell.h"

#include <QHBoxLayout>

namespace zv {
namespace {

using Row = ZVCollectionListViewCell;

int columnsOf(const TileSection& section)
{
    // The first item decides for the whole section. An empty section counts as one column, which
    // avoids both reading a missing item and dividing by zero.
    return section.items.isEmpty() ? 1 : Row::kindFor(*section.items.first(), section.style).columns;
}

} // namespace

TileGrid::TileGrid(QWidget* parent) : CollectionView(parent)
{
    setObjectName("collectionView");
    setDataSource(this);
    connect(this, &TileGrid::mouseMovedInItem, this, [this](IndexPath path, QPoint at) { hoverRow(path, at); });
    connect(this, &TileGrid::mouseExitedInItem, this, [this](IndexPath path) { hoverRow(path, std::nullopt); });
}

void TileGrid::setSections(std::vector<TileSection> sections)
{
    sections_ = std::move(sections);
    reloadData();
}

std::vector<TileCell*> TileGrid::visibleTiles() const
{
    std::vector<TileCell*> tiles;
    // The cast holds because cellForItemAtIndexPath hands out nothing but rows.
    for (const CollectionCell* row : visibleCells())
        std::ranges::copy(static_cast<const Row*>(row)->arrSubViews(), std::back_inserter(tiles));
    return tiles;
}

int TileGrid::numberOfItemsInSection(int section) const
{
    const int columns = columnsOf(sections_[section]);
    // Rounds up: 11 items in 5 columns make 3 rows, and no items make none.
    return static_cast<int>((sections_[section].items.size() + columns - 1) / columns);
}

OnlineItemList TileGrid::itemsOfRow(IndexPath path) const
{
    const TileSection& section = sections_[path.section];
    const qsizetype columns = columnsOf(section);
    // mid stops at the end of the list, so row 2 of those 11 items gets just the one at index 10.
    return section.items.mid(path.item * columns, columns);
}

int TileGrid::heightForRowAtIndexPath(IndexPath path) const
{
    const TileSection& section = sections_[path.section];
    const OnlineItemInfo& first = *section.items[qsizetype{path.item} * columnsOf(section)];
    // The section can make a row taller than its kind needs, but not shorter.
    return std::max(section.rowHeight, Row::kindFor(first, section.style).rowHeight());
}

CollectionCell* TileGrid::cellForItemAtIndexPath(CollectionView&, IndexPath path)
{
    const OnlineItemList items = itemsOfRow(path);
    const TileStyle style = sections_[path.section].style;
    // Rows are reused for their own kind, so that scrolling makes no new tiles.
    const QString kind = Row::kindFor(*items.first(), style).tileClass->className();
    // Connected in the callback for a made row; connecting after the dequeue would add another
    // connection at each reuse, and one click would then be sent several times.
    Row* row = dequeue<Row>(kind, [this](Row& made) { connect(&made, &Row::showDetail, this, &TileGrid::showDetail); });
    row->setObjectItems(items, style);
    return row;
}

QWidget* TileGrid::viewForSupplementaryView(CollectionView&, SupplementaryKind kind, int section)
{
    const Band& band = kind == SupplementaryKind::Header ? sections_[section].header : sections_[section].footer;
    // The type held in the band selects the viewFor overload, so a new kind of content needs an
    // overload of its own.
    return std::visit([this](const auto& content) { return viewFor(content); }, band.content);
}

QWidget* TileGrid::viewFor(const Heading& heading)
{
    using Header = ZVCollectionHeaderCell;
    auto* header = dequeue<Header>({}, [this](Header& made) {
        connect(&made, &Header::showMoreDataWithSelction, this, &TileGrid::showMoreDataWithSelction);
        connect(&made, &Header::selectIsHotSongList, this, &TileGrid::selectIsHotSongList);
    });
    if (heading.more)
        header->setSectionItemInfo(*heading.more);
    header->setHeaderLabelText(heading.title);
    header->setHiddenLabel(heading.title.isEmpty());
    // Tests whether there is a choice at all, not its value: a heading that holds false still
    // shows the select view.
    if (heading.isSelectHot) {
        header->setHiddenSelectView(false);
        header->setIsSelectHot(*heading.isSelectHot);
    } else {
        header->setHiddenButton(!heading.more);
    }
    return header;
}

QWidget* TileGrid::viewFor(FooterState state)
{
    using Footer = ZVCollectionFooterCell;
    auto* footer = dequeue<Footer>(
        {}, [this](Footer& made) { connect(&made, &Footer::loadMoreItems, this, &TileGrid::loadMoreItems); });
    footer->setState(state);
    return footer;
}

void TileGrid::hoverRow(IndexPath path, std::optional<QPoint> pointer)
{
    // The qualified name reaches the base class's lookup of an existing cell, not the override
    // above that fills one. A row without a cell is skipped.
    if (auto* row = static_cast<Row*>(CollectionView::cellForItemAtIndexPath(path)))
        row->mouseIsEnteredOrExited(pointer);
}

QWidget* withPageMargins(QWidget* content, QWidget* owner)
{
    auto* holder = new QWidget(owner);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(theme::kPageMargin, 0, theme::kPageMargin, 0);
    // The layout makes the content a child of the holder, which the owner in turn deletes.
    row->addWidget(content);
    holder->hide();
    return holder;
}

} // namespace zv
