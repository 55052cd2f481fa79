/*
 * Turns sidebar clicks, detail requests and searches into pages, while a requested song is played
 * instead. Each new page goes through `push`, which records it in the history and ends in
 * `showCurrentEntry`. Back, forward and the two forgetting methods change the history first and
 * then end there too. That one method marks the sidebar row, swaps the content pane and tells the
 * listeners, so the three stay in step as long as a change to the history is followed by it.
 */
#include "app/shell/window/PageRouter.h"

#include "app/pages/artists/ZVArtistDetailViewController.h"
#include "app/pages/artists/ZVArtistListViewController.h"
#include "app/pages/base/ZVViewController.h"
#include "app/pages/collection/ZVMusicCollectionViewController.h"
#include "app/pages/mine/ZVLikeViewController.h"
#include "app/pages/mine/ZVPersonalViewController.h"
#include "app/pages/mine/ZVRecentViewController.h"
#include "app/pages/mine/ZViTunesViewController.h"
#include "app/pages/mine/downloads/ZVDownloadViewController.h"
#include "app/pages/more/ZVMoreDataViewController.h"
#include "app/pages/radio/ZVAnchorViewController.h"
#include "app/pages/radio/ZVRadioViewController.h"
#include "app/pages/rank/ZVRankListViewController.h"
#include "app/pages/recommend/ZVRecommendViewController.h"
#include "app/pages/search/ZVSearchViewController.h"
#include "app/pages/songlist/ZVSongListViewController.h"
#include "app/pages/square/ZVMusicListViewController.h"
#include "app/paid/Refusal.h"
#include "app/playback/ZVCollectionMusicManager.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "app/playback/ZVRadioManager.h"
#include "app/shell/sidebar/ZVSelectTableView.h"
#include "app/shell/window/ContentPane.h"
#include "app/storage/ZVXKDBManager.h"
#include "catalogue/items/ArtistItems.h"
#include "catalogue/items/CollectionItems.h"
#include "sync/mirror/CPlaylistManager.h"
#include "sync/sheets/ZVCollectSheetorMgr.h"

namespace {

using PagePtr = std::shared_ptr<ZVViewController>;

/// A page that lives as long as the process.
template <class Page>
PagePtr sharedPage()
{
    // An empty owner combined with a real address gives a pointer that tests as true but deletes
    // nothing. Dropping the history entry therefore leaves the shared page alone.
    return {PagePtr(), &Page::shareView()};
}

/// A page that lives as long as its history entry. It often loses that entry inside one of its own clicks.
template <class Page, class Object>
PagePtr newPage(Object object)
{
    // Adding to the history can drop the entry of the page that is still in the pane, as
    // `showCurrentEntry` swaps it only afterwards. `deleteLater` keeps the page alive until
    // control is back in the event loop, past both the swap and the click.
    const auto release = [](ZVViewController* page) { page->deleteLater(); };
    // This page comes from its own factory. Its result is released into the shared pointer so that
    // it gets the same deferred deletion as the others.
    if constexpr (std::is_same_v<Page, ZVSongListViewController>)
        return {Page::initWithObject(object).release(), release};
    else
        return {new Page(std::move(object)), release};
}

PagePtr pageOfFixedRow(int row)
{
    switch (row) {
    case SidebarRow::kRecommend:
        return sharedPage<ZVRecommendViewController>();
    case SidebarRow::kRankList:
        return sharedPage<ZVRankListViewController>();
    case SidebarRow::kArtists:
        return sharedPage<ZVArtistListViewController>();
    case SidebarRow::kSongLists:
        return sharedPage<ZVMusicListViewController>();
    case SidebarRow::kRadio:
        return sharedPage<ZVRadioViewController>();
    case SidebarRow::kITunes:
        return sharedPage<ZViTunesViewController>();
    case SidebarRow::kDownloads:
        return sharedPage<ZVDownloadViewController>();
    case SidebarRow::kRecent:
        return sharedPage<ZVRecentViewController>();
    case SidebarRow::kLiked:
        return sharedPage<ZVLikeViewController>();
    default:
        // A row without a fixed page yields null, which `push` ignores.
        return nullptr;
    }
}

PagePtr pageOfList(ListKey list)
{
    if (list.kind == ListKey::Kind::Playlist) {
        // The list is looked up at the time of the click. If it can no longer be found, the result
        // is null and the page on show stays, as it does for a collected sheet below.
        const MediaPlaylistPtr playlist = CPlaylistManager::Instance().PlaylistWithId(list.id);
        return playlist ? newPage<ZVSongListViewController>(playlist) : nullptr;
    }
    const QList<ZVSongSheetInfo> sheets = ZVCollectSheetorMgr::shareIns().loadCollectedSheetlist();
    const auto sheet = std::ranges::find(sheets, list.id, &ZVSongSheetInfo::id);
    return sheet != sheets.end() ? newPage<ZVSongListViewController>(*sheet) : nullptr;
}

} // namespace

PageRouter::PageRouter(ContentPane& mainBox, ZVSelectTableView& sidebar) : mainBox_(mainBox), sidebar_(sidebar)
{
    connect(&sidebar_, &ZVSelectTableView::rowSelected, this, &PageRouter::tableViewSelectionDidChange);
}

void PageRouter::tableViewSelectionDidChange(int row)
{
    // A row with `playlistInfo` stands for a list and is opened by its key; the others are told
    // apart by their number. The key goes into the entry as well, because a list can move to
    // another row later.
    const std::optional<ListKey> list = sidebar_.rows().at(row).playlistInfo;
    push({list ? pageOfList(*list) : pageOfFixedRow(row), row, list});
}

void PageRouter::showSongListDetail(const DetailTarget& target)
{
    if (const auto* item = std::get_if<OnlineItemPtr>(&target))
        showItem(*item);
    else if (const auto* section = std::get_if<SectionItemInfo>(&target))
        showSection(*section);
    else
        push({sharedPage<ZVPersonalViewController>(), ZVSelectModel::kDetail, std::nullopt});
}

void PageRouter::showItem(const OnlineItemPtr& item)
{
    // The run-time type picks the page. An item that matches none of the three casts opens as a
    // song list.
    if (const auto song = std::dynamic_pointer_cast<OnlineMediaItemInfo>(item))
        playSong(song);
    else if (const auto artist = std::dynamic_pointer_cast<OnlineArtistItemInfo>(item))
        push({newPage<ZVArtistDetailViewController>(artist), ZVSelectModel::kDetail, {}});
    else if (std::dynamic_pointer_cast<OnlineListItemInfo>(item))
        push({newPage<ZVMusicCollectionViewController>(item), ZVSelectModel::kDetail, {}});
    else
        push({newPage<ZVSongListViewController>(item), ZVSelectModel::kDetail, {}});
}

void PageRouter::showSection(const SectionItemInfo& section)
{
    // Sections are recognised by their label text, so a label worded differently ends up on the
    // general page below. The first one has a row of its own in the sidebar and is opened by
    // selecting that row.
    if (section.label == u"热门电台")
        sidebar_.selectRow(SidebarRow::kRadio);
    else if (section.label == u"主播电台")
        push({sharedPage<ZVAnchorViewController>(), ZVSelectModel::kDetail, {}});
    else
        push({newPage<ZVMoreDataViewController>(section), ZVSelectModel::kDetail, {}});
}

void PageRouter::showSearchViewByKey(const QString& keyword)
{
    // Searches share one id, so the history holds on to the first of a run and the latest: after
    // searches A and B, a search for C drops B and leaves A, C.
    push({newPage<ZVSearchViewController>(keyword), ZVSelectModel::kSearch, std::nullopt});
}

void PageRouter::playSong(const OnlineMediaItemPtr& song)
{
    // Checked before anything is touched, so a refused song leaves the station, the queue and the
    // database as they were.
    if (!zv::canPlayOrRefuse(&mainBox_, song))
        return;
    auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
    auto& queue = ZVPlayList::sharedZVPlayList();
    // While a station plays, the queue would add the song to the station's list.
    if (player.playListType() == PlayListType::Radio) {
        ZVRadioManager::sharedZVRadioManager().setCurrentRadioItemInfo(nullptr);
        player.setPlayListType(PlayListType::Ordinary);
    }
    queue.addItem(song);
    ZVXKDBManager::sharedZVXKDBManager().insertValueDB({song});
    // The index is looked up after the insertion, and from the end, so it is the song's last place
    // in the queue.
    player.playItemIndex(static_cast<int>(queue.getItemsListArray().lastIndexOf(song)), false);
}

void PageRouter::previousView()
{
    if (history_.previousView())
        showCurrentEntry();
}

void PageRouter::nextView()
{
    if (history_.nextView())
        showCurrentEntry();
}

void PageRouter::markCurrentRow()
{
    // A list's row is looked up afresh each time. Without a list, `modelID` is passed on as it is,
    // and that may be the negative `kDetail` or `kSearch`.
    if (const ZVSelectModel* entry = history_.current())
        sidebar_.markRow(entry->object ? sidebar_.rows().rowOf(*entry->object) : entry->modelID);
}

void PageRouter::bindCurrentPageTo(ListKey list)
{
    if (ZVSelectModel* entry = history_.current()) {
        // From here on the key decides which row is marked, so the row number the page was opened
        // from must not linger in `modelID`. Both are set before `markCurrentRow` reads them.
        entry->object = list;
        entry->modelID = ZVSelectModel::kDetail;
        markCurrentRow();
    }
}

void PageRouter::forgetPagesOf(ListKey list)
{
    // An entry without a list never equals a key, so details, searches and fixed rows stay.
    history_.removeIf([list](const ZVSelectModel& entry) { return entry.object == list; });
    showCurrentEntry();
}

void PageRouter::forgetUserPages()
{
    // Home is selected before the removal. What then goes are details and searches, whose ids are
    // negative, and the rows from `kLiked` on; rows from 0 up to the one before `kLiked` stay.
    sidebar_.selectRow(SidebarRow::kRecommend);
    history_.removeIf(
        [](const ZVSelectModel& entry) { return entry.modelID < 0 || entry.modelID >= SidebarRow::kLiked; });
    showCurrentEntry();
}

void PageRouter::push(ZVSelectModel entry)
{
    // Rejected before the history is touched, because adding an entry would already cut off the
    // pages ahead.
    if (!entry.viewController)
        return;
    // Shared pages come through here again on each visit. Without the unique connection, a page
    // opened twice would answer one click with two details. The connection has to precede the move
    // below, which empties `entry`.
    connect(entry.viewController.get(), &ZVViewController::detailRequested, this, &PageRouter::showSongListDetail,
            Qt::UniqueConnection);
    history_.addViewController2ViewArray(std::move(entry));
    showCurrentEntry();
}

void PageRouter::showCurrentEntry()
{
    const ZVSelectModel* entry = history_.current();
    if (!entry)
        return;
    markCurrentRow();
    // Neighbouring entries can share a page, and then `pageShown` is not sent. `historyChanged`
    // still is, since the ways back and forward may have changed.
    if (mainBox_.contentView() != entry->viewController.get()) {
        mainBox_.setContentView(entry->viewController.get());
        Q_EMIT pageShown();
    }
    Q_EMIT historyChanged();
}
