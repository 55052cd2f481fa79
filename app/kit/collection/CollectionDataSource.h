#pragma once

#include <QSize>

#include <compare>

class QWidget;

namespace zv {

class CollectionCell;
class CollectionView;

struct IndexPath {
    int section = 0;
    int item = 0;

    friend auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

enum class SupplementaryKind { Header, Footer };

/// What a collection view asks of its page. Counts and sizes are read at `reloadData`; cells are asked for as they
/// scroll into view, so reload whenever the data changes.
class CollectionDataSource {
public:
    virtual ~CollectionDataSource() = default;

    [[nodiscard]] virtual int numberOfSections() const { return 1; }
    /// Tiles in a grid layout, rows in a list layout.
    [[nodiscard]] virtual int numberOfItemsInSection(int section) const = 0;

    /// A cell from `view.dequeue<Cell>()`, filled for the item.
    virtual CollectionCell* cellForItemAtIndexPath(CollectionView& view, IndexPath path) = 0;

    /// A view from `view.dequeue<View>()`, a widget that the page keeps itself (a tab strip, a pager, the carousel),
    /// or null for empty space. It is given the full width. Asked at each reload for every header and footer that has a
    /// positive height.
    virtual QWidget* viewForSupplementaryView(CollectionView&, SupplementaryKind, int /*section*/) { return nullptr; }

    /// A negative height pulls what follows upward.
    [[nodiscard]] virtual int heightForHeaderInSection(int /*section*/) const { return 0; }
    [[nodiscard]] virtual int heightForFooterInSection(int /*section*/) const { return 0; }

    /// Grid layout only.
    [[nodiscard]] virtual QSize sizeForItem() const { return kTileSize; }
    /// List layout only.
    [[nodiscard]] virtual int heightForRowAtIndexPath(IndexPath) const { return kTileSize.height(); }

    static constexpr QSize kTileSize{140, 195};
};

} // namespace zv
