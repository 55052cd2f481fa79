/*
 * Runs a collection's page in two steps: load() first asks for the details, if the kind has any,
 * and is called again by their callback to ask for the songs. Turning a page or reloading enters
 * at the same load(), which by then goes straight to the songs of currentPage_. The song count
 * from the first useful reply fixes the number of pages. States go through showState(), which
 * keeps the overlay and the buttons in step.
 */
#include "app/pages/songlist/CatalogueListPage.h"

#include "app/kit/images/CoverImageView.h"
#include "app/kit/navigation/ZVPageFlipView.h"
#include "app/kit/overlays/Notice.h"
#include "app/pages/base/PageReply.h"
#include "app/pages/songlist/CollectButton.h"
#include "app/pages/songlist/SongListHeader.h"
#include "app/pages/tiles/ZVRecDayMusicView.h"
#include "app/songs/share/ZVShareManager.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/source/CollectionLoads.h"
#include "catalogue/source/OnlineDataSource.h"

namespace {

using Kind = CatalogueList::Kind;

constexpr int kPagerHeight = 110;

} // namespace

// The base class reads the parameter before it is moved from, as bases are initialised first.
// After that only list_ may be asked, also for needRequestDetailInfo_, which is declared after it.
CatalogueListPage::CatalogueListPage(CatalogueList list)
    : ZVSongListViewController(list.kindName(), list.kind() == Kind::Sheet ? "CollectSongList" : ""),
      list_(std::move(list)), pageFilpView_(new ZVPageFlipView), needRequestDetailInfo_(list_.hasDetails())
{
    emptyNotice().setText("这里还没有歌曲");
    offerReloadWhenEmpty();
    pageFilpView_->setFixedHeight(kPagerHeight);
    pageFilpView_->hide();
    songListView().setFooterView(pageFilpView_);
    connect(pageFilpView_, &ZVPageFlipView::pageNumberChange, this, &CatalogueListPage::pageNumberChange);

    // For other kinds both button pointers stay null, and showState() has to make the same test
    // before it uses them.
    if (list_.hasDetails())
        addCollectAndShareButtons();
    if (list_.kind() == Kind::Daily) {
        auto* badge = new ZVRecDayMusicView(&header().iconImageView());
        badge->resize(header().iconImageView().size());
    }
}

void CatalogueListPage::addCollectAndShareButtons()
{
    btnCollect_ = new CollectButton(list_, songListView());
    btnShare_ = new ZVButtonCell("board_list_share", "分享");
    header().addButton(btnCollect_, "btnCollect");
    header().addButton(btnShare_, "btnShareList");
    connect(btnShare_, &ZVButtonCell::pressed, this, [this] {
        // The picker takes the mouse, so the button would never hear of the release.
        btnShare_->setDown(false);
        ZVShareManager::shareManager().showSharePicker(btnShare_, list_.getObjectInfo());
    });
}

void CatalogueListPage::load()
{
    // Returns without asking for songs; detailedCallBack() comes back here with the flag cleared.
    if (needRequestDetailInfo_)
        return rquestSongListDetailInfo();

    // Before the request, so that the header already shows what is known while the songs load.
    updateHeadViewInfo();
    const MusicLibLoadPara para = list_.loadOfPage(currentPage_);
    // There is nothing to ask the service for, so the page is empty without a request.
    if (para.type == CatalogueKind::None)
        return showState(ViewState::Empty);
    showState(ViewState::Loading);
    const OnlineDataSource::Completion done(this, requests_.only([this](const auto& answer) { loadCallback(answer); }));
    if (list_.kind() == Kind::Daily)
        OnlineDataSource::instance().getRecDayMusicPara(para, done);
    else
        OnlineDataSource::instance().loadMusicLibWithPara(para, done);
}

void CatalogueListPage::rquestSongListDetailInfo()
{
    showState(ViewState::Loading);
    OnlineDataSource::instance().getDetailedInfoPara(
        list_.detailRequest(), {this, requests_.only([this](const auto& answer) { detailedCallBack(answer); })});
}

void CatalogueListPage::detailedCallBack(const OnCompleteParam& answer)
{
    // Without its details the list still has its songs, and what its tile knew of it.
    std::ignore = zv::readReply(answer, [this](const QByteArray& reply) { return list_.takeDetails(reply); });
    // Cleared after a failure as well, or load() would ask for the details again and never reach
    // the songs.
    needRequestDetailInfo_ = false;
    load();
}

void CatalogueListPage::loadCallback(const OnCompleteParam& answer)
{
    const auto takeDaily = [this](const QByteArray& reply) {
        // This reply is the whole list, so its size is also the total.
        const OnlineMediaItemList songs = zv::dailySongs(reply);
        takeSongs(songs, songs.size());
        return true;
    };
    const auto takeSection = [this](const SectionItemList& sections) {
        // Only the first section is used. Its items are one page of songs, while its total counts
        // the songs of all pages.
        takeSongs(zv::itemsOfClass<OnlineMediaItemInfo>(sections.first().items), sections.first().total);
        return true;
    };
    const ViewState state =
        list_.kind() == Kind::Daily ? zv::readReply(answer, takeDaily) : zv::readSections(answer, takeSection);
    // Otherwise a reload could be answered with the same bad reply.
    if (state == ViewState::NetworkError)
        zv::discardCachedReply(answer);
    // Both handlers accept a reply without songs, so the rows decide: a section whose items are
    // all of another class also ends as Empty.
    const bool hasNoRows = songListView().getDisplayItems().isEmpty();
    showState(state == ViewState::Content && hasNoRows ? ViewState::Empty : state);
}

void CatalogueListPage::takeSongs(const OnlineMediaItemList& songs, qint64 total)
{
    // A total of 0 settles nothing, so the next reply may still set the count. Once it is above 0
    // the pager keeps its number of pages.
    if (songCount_ <= 0) {
        constexpr qint64 kPerPage = CatalogueList::kSongsPerPage;
        // Bounded by the range of int, so that the page count survives the cast below.
        songCount_ = std::clamp<qint64>(total, 0, std::numeric_limits<int>::max());
        // The daily recommendation comes whole, however long it is.
        const qint64 pages = list_.kind() == Kind::Daily ? 1 : (songCount_ + kPerPage - 1) / kPerPage;
        pageFilpView_->setNumberPages(static_cast<int>(pages));
        header().setFacts(list_.facts(songCount_));
    }
    pageFilpView_->setCurrentPage(currentPage_);
    // A list that fits on one page, or has no songs, gets no pager.
    pageFilpView_->setVisible(pageFilpView_->numberPages() > 1);
    setItems(songs);
}

void CatalogueListPage::pageNumberChange(int page)
{
    // Must be set before load(), which works out the range of songs from it.
    currentPage_ = page;
    // Until the page's songs come, the state overlay stands over the pager, where the keyboard and assistive
    // technology would still find it; it shows again with the songs, and after a failure "重新加载" brings them.
    pageFilpView_->hide();
    // Rows of the old page must not outlast a failed load, and loadCallback() judges by the rows
    // whether there is anything to show.
    setItems({});
    songListView().scrollToTop();
    load();
}

void CatalogueListPage::updateHeadViewInfo()
{
    header().setTitle(list_.title());
    header().setDescription(list_.description());
    // Runs again at each page turn, so it passes the count already known rather than dropping it
    // from the header.
    header().setFacts(list_.facts(songCount_));
    header().setCoverUrl(list_.coverUrl());
    if (const auto* album = dynamic_cast<const OnlineAlbumItemInfo*>(&list_.item()))
        header().setAlbumFacts(album->artist(), album->publish);
}

void CatalogueListPage::showState(ViewState state)
{
    // Until the details are answered the overlay covers the header too, since its text may still
    // change. Kinds without details are covered from the top each time.
    const bool hasHeader = list_.hasDetails() && !needRequestDetailInfo_;
    setOverlayTop(hasHeader ? SongListHeader::kHeight : 0);
    setViewState(state);
    if (list_.hasDetails()) {
        // Collecting and sharing are possible only while songs are in view, so both go off again
        // during each load.
        btnCollect_->setHasSongs(state == ViewState::Content);
        btnShare_->setEnabled(state == ViewState::Content);
    }
}
