#pragma once

#include "app/kit/collection/CollectionDataSource.h"

#include <QRect>

#include <optional>
#include <vector>

namespace zv {

/// Where the items, headers and footers of a collection lie. Finding what is in view takes no longer for 10,000
/// items than for 100.
class CollectionLayout {
public:
    /// Rows as wide as the view, each of its own height.
    [[nodiscard]] static CollectionLayout list() { return {}; }
    /// Tiles of one size, as many to a row as fit with this margin, spread evenly between the page margins.
    [[nodiscard]] static CollectionLayout grid(qreal itemHorizontalMargin);

    void prepare(const CollectionDataSource* source, int width);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int numberOfSections() const { return static_cast<int>(sections_.size()); }

    /// Empty for a path that the collection does not have.
    [[nodiscard]] QRect itemRect(IndexPath path) const;
    [[nodiscard]] QRect supplementaryRect(SupplementaryKind kind, int section) const;
    /// The items that reach into the band from `top` to just above `bottom`, in order.
    [[nodiscard]] std::vector<IndexPath> itemsBetween(int top, int bottom) const;

private:
    struct Section {
        int headerHeight = 0;
        int footerHeight = 0;
        int itemCount = 0;
        std::vector<int> rowEdges; ///< the top of each row, then the bottom of the last
    };

    [[nodiscard]] int columnX(int column) const;

    std::optional<qreal> gridMargin_;
    std::vector<Section> sections_;
    int width_ = 0;
    int height_ = 0;
    int columns_ = 1;
    int itemWidth_ = 0;
};

} // namespace zv
