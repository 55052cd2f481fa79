#pragma once

#include "app/kit/collection/CollectionView.h"
#include "app/pages/tiles/ZVCollectionFooterCell.h"
#include "app/pages/tiles/ZVCollectionListViewCell.h"
#include "catalogue/items/SectionItemInfo.h"

#include <variant>

namespace zv {

/// A section's title and its one optional control.
struct Heading {
    QString title = {};                       ///< without one, the control stands at the left
    std::optional<SectionItemInfo> more = {}; ///< shows the "more" button, which opens this section
    std::optional<bool> isSelectHot = {};     ///< shows the hottest/newest switch at this side
};

/// The strip above or below a section's tiles: blank, a heading, the load-more footer, or a widget that the page keeps
/// (a carousel, a tab strip, a pager), which the grid adopts and gives its full width.
struct Band {
    int height = 0;
    std::variant<std::monostate, Heading, FooterState, QWidget*> content = {};
};

struct TileSection {
    OnlineItemList items = {};
    TileStyle style = TileStyle::Standard;
    Band header = {};
    Band footer = {};
    int rowHeight = 0; ///< rows are never lower than their tiles need
};

/// The grid of every catalogue page. The page says what is to be seen, as a list of sections; only the rows in view
/// exist.
///
///     grid.setSections({{.items = albums, .header = {50, tabs}, .footer = {60, pager}}});
class TileGrid : public CollectionView, private CollectionDataSource {
    Q_OBJECT

public:
    explicit TileGrid(QWidget* parent = nullptr);

    /// Keeps the scroll position as far as possible.
    void setSections(std::vector<TileSection> sections);
    [[nodiscard]] const std::vector<TileSection>& sections() const { return sections_; }

    /// The tiles in view, in reading order.
    [[nodiscard]] std::vector<TileCell*> visibleTiles() const;

Q_SIGNALS:
    void showDetail(const OnlineItemPtr& item);
    void showMoreDataWithSelction(const SectionItemInfo& section);
    void selectIsHotSongList(bool hot);
    void loadMoreItems();

private:
    [[nodiscard]] int numberOfSections() const override { return static_cast<int>(sections_.size()); }
    [[nodiscard]] int numberOfItemsInSection(int section) const override;
    [[nodiscard]] int heightForHeaderInSection(int section) const override { return sections_[section].header.height; }
    [[nodiscard]] int heightForFooterInSection(int section) const override { return sections_[section].footer.height; }
    [[nodiscard]] int heightForRowAtIndexPath(IndexPath path) const override;
    CollectionCell* cellForItemAtIndexPath(CollectionView& view, IndexPath path) override;
    QWidget* viewForSupplementaryView(CollectionView& view, SupplementaryKind kind, int section) override;

    [[nodiscard]] OnlineItemList itemsOfRow(IndexPath path) const;
    QWidget* viewFor(std::monostate) { return nullptr; }
    QWidget* viewFor(const Heading& heading);
    QWidget* viewFor(FooterState state);
    QWidget* viewFor(QWidget* own) { return own; }
    void hoverRow(IndexPath path, std::optional<QPoint> pointer);

    std::vector<TileSection> sections_;
};

/// A widget that holds `content` between the page margins, as a tab strip wants to be. It belongs to `owner`, and stays
/// hidden until a grid or layout shows it.
[[nodiscard]] QWidget* withPageMargins(QWidget* content, QWidget* owner);

} // namespace zv
