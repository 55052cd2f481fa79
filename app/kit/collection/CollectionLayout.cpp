/*
 * Turns the counts and heights of a data source into document coordinates for a list or a grid.
 * `prepare` walks the sections once and stores the edges of their rows; the other methods only
 * read what it stored, so their answers hold until the width or the data changes. A list is
 * treated as a grid of one column that is as wide as the view.
 */
#include "app/kit/collection/CollectionLayout.h"

#include "app/kit/Theme.h"

#include <algorithm>

namespace zv {

CollectionLayout CollectionLayout::grid(qreal itemHorizontalMargin)
{
    CollectionLayout layout;
    layout.gridMargin_ = itemHorizontalMargin;
    return layout;
}

void CollectionLayout::prepare(const CollectionDataSource* source, int width)
{
    width_ = width;
    height_ = 0;
    sections_.clear();
    if (!source)
        return;

    const QSize tile = gridMargin_ ? source->sizeForItem().expandedTo({1, 1}) : QSize();
    itemWidth_ = gridMargin_ ? tile.width() : width;
    // There is one margin more than there are tiles, hence the subtraction: a width of 800 with
    // tiles of 140 and a margin of 20 gives 780 / 160, so 4 columns. A view too narrow for one
    // tile still gets one column, which keeps the divisions by `columns_` valid.
    columns_ = gridMargin_ ? std::max(1, static_cast<int>((width - *gridMargin_) / (itemWidth_ + *gridMargin_))) : 1;

    int y = 0;
    for (int index = 0, count = source->numberOfSections(); index < count; ++index) {
        Section& section = sections_.emplace_back();
        section.headerHeight = source->heightForHeaderInSection(index);
        section.footerHeight = source->heightForFooterInSection(index);
        section.itemCount = source->numberOfItemsInSection(index);
        // Stored even for a section without items, so that `front()` and `back()` on the edges are
        // valid for each section.
        section.rowEdges.push_back(y += section.headerHeight);
        for (int row = 0; row * columns_ < section.itemCount; ++row) {
            // Row heights never go below zero, so the edges stay sorted for the binary searches in
            // `itemsBetween`.
            y += gridMargin_ ? tile.height() : std::max(0, source->heightForRowAtIndexPath({index, row}));
            section.rowEdges.push_back(y);
        }
        y += section.footerHeight;
    }
    height_ = std::max(0, y);
}

int CollectionLayout::columnX(int column) const
{
    if (columns_ == 1)
        return (width_ - itemWidth_) / 2;
    // The outer tiles line up with the section titles.
    const int inset = std::min(theme::kPageMargin, (width_ - columns_ * itemWidth_) / 2);
    // Multiplying before dividing puts the last tile exactly at the right inset: with a width of
    // 800, 4 tiles of 140 and an inset of 30, column 3 starts at 30 + 3 * 600 / 3 = 630 and ends
    // at 770.
    return inset + column * (width_ - 2 * inset - itemWidth_) / (columns_ - 1);
}

QRect CollectionLayout::itemRect(IndexPath path) const
{
    if (path.section < 0 || path.section >= numberOfSections())
        return {};
    const Section& section = sections_[path.section];
    if (path.item < 0 || path.item >= section.itemCount)
        return {};
    const int row = path.item / columns_;
    const int top = section.rowEdges[row];
    return {columnX(path.item % columns_), top, itemWidth_, section.rowEdges[row + 1] - top};
}

QRect CollectionLayout::supplementaryRect(SupplementaryKind kind, int section) const
{
    if (section < 0 || section >= numberOfSections())
        return {};
    const Section& found = sections_[section];
    if (kind == SupplementaryKind::Header)
        return {0, found.rowEdges.front() - found.headerHeight, width_, std::max(0, found.headerHeight)};
    return {0, found.rowEdges.back(), width_, std::max(0, found.footerHeight)};
}

std::vector<IndexPath> CollectionLayout::itemsBetween(int top, int bottom) const
{
    std::vector<IndexPath> paths;
    for (int index = 0; index < numberOfSections(); ++index) {
        const Section& section = sections_[index];
        const auto& edges = section.rowEdges;
        // With edges 40, 235, 430 and a band from 235 to 300, the first row is 1 and the end row
        // 2, so only row 1 is taken. A section wholly above the band starts past its last item and
        // adds nothing.
        const int firstRow = std::max(0, static_cast<int>(std::ranges::upper_bound(edges, top) - edges.begin()) - 1);
        const int endRow = static_cast<int>(std::ranges::lower_bound(edges, bottom) - edges.begin());
        for (int item = firstRow * columns_; item < std::min(section.itemCount, endRow * columns_); ++item)
            paths.push_back({index, item});
    }
    return paths;
}

} // namespace zv
