/*
 * Fills one grid row with tiles of a single class, chosen by the first item and the style. Setting
 * new items reuses the tiles when the class stays the same and replaces them when it changes; then
 * they are placed, bound and shown. Positions depend on the row's size, so a resize places them
 * again.
 */
#include "app/pages/tiles/ZVCollectionListViewCell.h"

#include "app/kit/Theme.h"
#include "app/pages/tiles/RoundTiles.h"
#include "app/pages/tiles/WideTiles.h"
#include "app/pages/tiles/ZVCollectionViewCell.h"
#include "catalogue/items/BillboardItems.h"
#include "catalogue/items/RadioItems.h"

using namespace zv;

namespace {

// Each tile class and column count has one constant object, so rows can compare kinds by address.
template <class Tile, int Columns>
constexpr ZVCollectionListViewCell::Kind kRowOf{
    &Tile::staticMetaObject, [](QWidget* parent) -> TileCell* { return new Tile(parent); }, Tile::kSize, Columns};

} // namespace

const ZVCollectionListViewCell::Kind& ZVCollectionListViewCell::kindFor(const OnlineItemInfo& first, TileStyle style)
{
    // The order of the tests matters: artists come before the item's type, and stations before the
    // standard style, so that they stay round in large rows too. Charts get their wide tile in
    // large rows alone.
    if (style == TileStyle::Artists)
        return kRowOf<ZVCollectCircleCell, 6>;
    if (dynamic_cast<const OnlineRadioItemInfoEx*>(&first))
        return kRowOf<ZVRadioCell, 5>;
    if (style == TileStyle::Standard)
        return kRowOf<ZVCollectionViewCell, 5>;
    if (dynamic_cast<const OnlineBillboardItemInfo*>(&first))
        return kRowOf<ZVRankViewCell, 2>;
    return kRowOf<ZVCollectionSquareCell, 2>;
}

void ZVCollectionListViewCell::setObjectItems(const OnlineItemList& items, TileStyle style)
{
    const Kind* kind = items.isEmpty() ? nullptr : &kindFor(*items.first(), style);
    // With the same kind, five tiles and three items, the first three tiles stay and two go. A
    // change of kind keeps none.
    keepTiles(std::exchange(kind_, kind) == kind ? items.size() : 0);
    while (std::ssize(tiles_) < items.size())
        connect(tiles_.emplace_back(kind->make(this)), &TileCell::showDetail, this,
                &ZVCollectionListViewCell::showDetail);

    placeTiles();
    for (qsizetype index = 0; index < items.size(); ++index) {
        tiles_[index]->setObjectItem(items[index]);
        tiles_[index]->show();
    }
}

void ZVCollectionListViewCell::keepTiles(std::size_t count)
{
    // Hides the tile at once, because the deletion waits for the event loop.
    for (; tiles_.size() > count; tiles_.pop_back()) {
        tiles_.back()->hide();
        tiles_.back()->deleteLater(); // it may be in the middle of its own click
    }
}

void ZVCollectionListViewCell::placeTiles()
{
    const QSize size = sizeForItemView();
    // With 940 between the margins and five tiles of 140, the travel is 800 and the tiles stand at
    // 0, 200, 400, 600 and 800 from the margin. Multiplying before dividing keeps rounding errors
    // from adding up, so the last column ends exactly at the right margin. An empty row has no
    // kind, but then the loop does not run.
    const int travel = width() - 2 * theme::kPageMargin - size.width();
    int column = 0;
    for (TileCell* tile : tiles_)
        tile->move(theme::kPageMargin + column++ * travel / (kind_->columns - 1), height() - size.height());
}

void ZVCollectionListViewCell::mouseIsEnteredOrExited(std::optional<QPoint> pointer)
{
    for (TileCell* tile : tiles_)
        tile->mouseIsEnteredOrExited(pointer ? std::optional(*pointer - tile->pos()) : std::nullopt);
}
