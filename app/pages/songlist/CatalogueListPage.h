#pragma once

#include "app/pages/songlist/CatalogueList.h"
#include "app/pages/songlist/ZVSongListViewController.h"
#include "platform/Latest.h"

class CollectButton;
class ZVPageFlipView;
struct OnCompleteParam;

/// The page of a collection of the catalogue. It asks for the details, where there are any, and then for one page of
/// songs at a time.
class CatalogueListPage : public ZVSongListViewController {
    Q_OBJECT

public:
    explicit CatalogueListPage(CatalogueList list);

protected:
    void load() override;

private:
    void addCollectAndShareButtons();
    void rquestSongListDetailInfo();
    void detailedCallBack(const OnCompleteParam& answer);
    void loadCallback(const OnCompleteParam& answer);
    void takeSongs(const OnlineMediaItemList& songs, qint64 total);
    void pageNumberChange(int page);
    void updateHeadViewInfo();
    void showState(ViewState state);

    CatalogueList list_;
    ZVPageFlipView* const pageFilpView_;
    CollectButton* btnCollect_ = nullptr;
    ZVButtonCell* btnShare_ = nullptr;
    bool needRequestDetailInfo_;
    qint64 songCount_ = 0; ///< 0 until a reply has said; later replies leave it alone
    int currentPage_ = 1;
    zv::Latest requests_;
};
