#pragma once

#include "app/kit/navigation/ZVTabView.h"
#include "app/pages/tabs/PagedTabsPage.h"
#include "app/pages/tiles/TileGrid.h"

class Pager;

/// A tab strip, the current tab's tiles and its pager, which all scroll together.
class TabbedGridPage : public PagedTabsPage {
    Q_OBJECT

protected:
    TabbedGridPage(QString displayType, ZVTabView::TabType strip, TileStyle tiles = TileStyle::Standard);

    [[nodiscard]] ZVTabView& tabView() const { return *tabView_; }

private:
    void showContent(const ZVSelectedObject& content) final;

    const TileStyle tiles_;
    zv::TileGrid& grid_;
    ZVTabView* const tabView_;
    QWidget* const header_;
    Pager* const pager_;
};
