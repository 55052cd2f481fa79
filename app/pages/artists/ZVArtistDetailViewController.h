#pragma once

#include "app/pages/tabs/PagedTabsPage.h"
#include "catalogue/items/ArtistItems.h"

class ArtistTab;
class QStackedLayout;
struct OnCompleteParam;

/// One artist: songs, albums and introduction. It asks for the artist's details first, and then opens its tabs whatever
/// the answer. A tab's key is its `ArtistTab::Index`.
class ZVArtistDetailViewController : public PagedTabsPage {
    Q_OBJECT

public:
    explicit ZVArtistDetailViewController(std::shared_ptr<OnlineArtistItemInfo> artist);

private:
    void loadTabs() override;
    void loadTab(TabKey tab) override;
    void showContent(const ZVSelectedObject& content) override;

    void detailedCallBack(const OnCompleteParam& answer);
    void addTab(ArtistTab* tab);

    const std::shared_ptr<OnlineArtistItemInfo> zvObject_;
    QStackedLayout* const mianBox_;
    zv::Latest detailLoads_;
};
