#pragma once

#include "app/pages/base/TabbedPage.h"
#include "app/pages/radio/AnchorModels.h"
#include "platform/Shared.h"

class QRLFooterView;
class ZVTabView;

/// The programmes of the anchor radio by category, hottest or newest first; scrolling to the end loads more.
class ZVAnchorViewController : public TabbedPage {
    Q_OBJECT

public:
    static ZVAnchorViewController& shareView() { return zv::shared<ZVAnchorViewController>(); }
    ZVAnchorViewController();

    void selectIsHotSongList(bool hot);

private:
    void loadTabs() override;
    void loadTab(TabKey tab) override;
    void showTab() override;

    void takeCategories(const QJsonObject& reply);
    /// Asks for the next page of the tab's current list.
    void loadData(TabKey tab);
    /// Gives the tab the state of its current list.
    void showList(TabKey tab);

    zv::TileGrid& grid_;
    ZVTabView* const tabView_;
    QWidget* const header_;
    QRLFooterView* const footer_;
    std::vector<ZVAnchorSelectModel> models_; ///< a tab's key is its index here
    zv::Latest categoryLoads_;
};
