#pragma once

#include "app/pages/tiles/TileCell.h"

#include <vector>

/// Which tiles a row is made of. Stations get their round tiles, five to a row, in standard and large rows alike.
enum class TileStyle {
    Standard, ///< five covers over their titles
    Large,    ///< two wide tiles
    Artists,  ///< six portraits
};

/// One row of a catalogue grid: a tile for each item, all of the class that suits the first, spread between the page
/// margins. A short row leaves its right end empty.
class ZVCollectionListViewCell : public zv::CollectionCell {
    Q_OBJECT

public:
    /// One class of tile, and how it fills a row.
    struct Kind {
        const QMetaObject* tileClass;
        zv::TileCell* (*make)(QWidget* parent);
        QSize tileSize;
        int columns;

        /// The height of a row whose tiles stand clear of the row above.
        [[nodiscard]] int rowHeight() const { return tileSize.height() + 13; }
    };

    using CollectionCell::CollectionCell;

    /// The kind of the row that starts with this item.
    [[nodiscard]] static const Kind& kindFor(const OnlineItemInfo& first, TileStyle style);

    void setObjectItems(const OnlineItemList& items, TileStyle style);
    [[nodiscard]] const std::vector<zv::TileCell*>& arrSubViews() const { return tiles_; }
    /// Zero for a row without tiles.
    [[nodiscard]] QSize sizeForItemView() const { return tiles_.empty() ? QSize(0, 0) : kind_->tileSize; }

    /// Tells every tile where the pointer is, given in the row's coordinates.
    void mouseIsEnteredOrExited(std::optional<QPoint> pointer);

Q_SIGNALS:
    void showDetail(const OnlineItemPtr& item);

protected:
    void resizeEvent(QResizeEvent*) override { placeTiles(); }

private:
    void keepTiles(std::size_t count);
    void placeTiles();

    const Kind* kind_ = nullptr;
    std::vector<zv::TileCell*> tiles_;
};
