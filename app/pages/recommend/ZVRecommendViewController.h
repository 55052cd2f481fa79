#pragma once

#include "app/pages/base/ZVViewController.h"
#include "app/pages/tiles/PageModels.h"
#include "app/pages/tiles/ZVCollectionFooterCell.h"
#include "platform/Latest.h"
#include "platform/Shared.h"

#include <array>

class ZVCoverFlowView;
struct MusicLibLoadPara;
struct OnCompleteParam;

/// The home page: the banner carousel, three short sections, and a growing list of the hottest or newest song lists.
///
/// Its contents come from a batch of four requests, and are shown only when all four have answered well. They are
/// always those of one batch, and so of one user.
class ZVRecommendViewController : public ZVViewController {
    Q_OBJECT

public:
    static ZVRecommendViewController& shareView() { return zv::shared<ZVRecommendViewController>(); }
    ZVRecommendViewController();

    /// A forced batch runs unless the page has, or is getting, this user's contents, or the automatic login has yet to
    /// say who that is. An unforced one runs only after a network error.
    void sendAllNetworkRequest(bool force);

    void selectIsHotSongList(bool hot);
    void loadMoreItems();

protected:
    void load() override { sendAllNetworkRequest(!isNetworkError()); }
    void viewWillAppear() override { sendAllNetworkRequest(true); }

private:
    enum Section { kBanners, kPersonal, kHotRadio, kAnchorRadio, kSongLists, kSectionCount };
    enum SubList { kHottest, kNewest, kSubListCount };

    void sendNetworkRequestBanner();
    void sendNetworkRequestNewRecommend();
    void sendNetworkRequestTagList();
    void sendNetworkRequestPersonalSections();
    void loadForBatch(const MusicLibLoadPara& para, std::function<void(SectionItemList, const QString& path)> take);
    void observeSemaphoreChange(ViewState outcome);

    void takeSection(Section index, SectionItemInfo record, qsizetype most);
    void takeSongLists(SubList list, const SectionItemInfo& page);
    void loadCallbackMoreTagList(SubList list, const OnCompleteParam& answer);
    void clearSections();
    void showSections();

    [[nodiscard]] SubList shownList() const { return isSelectHot_ ? kHottest : kNewest; }
    [[nodiscard]] OnlineItemList& itemsOf(SubList list);

    zv::TileGrid& grid_;
    ZVCoverFlowView* const coverFlowView_;
    std::array<ZVSectionItemInfo, kSectionCount> sectionItems_;
    std::array<FooterState, kSubListCount> moreDataStates_{};
    std::optional<qint64> myUserId_;
    bool isSelectHot_ = false;

    zv::Latest batch_; ///< also the loads of more song lists that follow it
    ViewState requestViewState_ = ViewState::Content;
    int semaphoreNum_ = 0;
};
