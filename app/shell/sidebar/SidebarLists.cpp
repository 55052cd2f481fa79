/*
 * Mirrors two sources into the rows of the sidebar's model: the playlist manager and the manager
 * of collected sheets. Rows are matched by ListKey, so a rename keeps its row and nothing is
 * listed twice. Playlists are compared when updateUserLists() is called, and a newly added one
 * also arrives by notification. Collected sheets are followed through events, but only after a
 * delay that reloadMyCollectSheetlist() starts. When rows go or change, the router is told, so
 * that its pages keep up with the sidebar.
 */
#include "app/shell/sidebar/SidebarLists.h"

#include "app/foundation/InterfaceFlags.h"
#include "app/foundation/NotificationNames.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/shell/sidebar/ZVSelectTableView.h"
#include "app/shell/window/PageRouter.h"
#include "platform/Notifications.h"
#include "sync/mirror/CPlaylistManager.h"
#include "sync/sheets/ZVCollectSheetorMgr.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kCollectedDelay = 2s;

TabBarRowModel rowFor(const MediaPlaylistData& list)
{
    return TabBarRowModel::forList({ListKey::Kind::Playlist, list.playlistId()}, list.playlistTitle());
}

TabBarRowModel rowFor(const ZVSongSheetInfo& sheet)
{
    return TabBarRowModel::forList({ListKey::Kind::CollectedSheet, sheet.id}, sheet.name);
}

} // namespace

SidebarLists::SidebarLists(ZVSelectTableView& sidebar, PageRouter& router)
    : sidebar_(sidebar), rows_(sidebar.rows()), router_(router)
{
    zv::notifications::observe(ZVAddPlaylistSuccessNotification, this, [this](const zv::Notification& news) {
        if (const auto list = news.object.value<MediaPlaylistPtr>())
            addPlaylistSuccess(*list);
    });
}

void SidebarLists::updateUserLists()
{
    auto& manager = CPlaylistManager::Instance();
    // Runs from the bottom up, so that removing a row does not shift those still to be visited.
    for (int row = rows_.endOfUserLists() - 1; row >= SidebarRow::kFirstList; --row) {
        const std::optional<ListKey> key = rows_.at(row).playlistInfo;
        if (!key)
            continue; // a new list that is still being named
        if (const MediaPlaylistPtr list = manager.CustomPlaylistWithId(key->id)) {
            rows_.setTitle(row, list->playlistTitle());
        } else {
            rows_.remove(row, row + 1);
            router_.forgetPagesOf(*key);
        }
    }
    // The second pass adds what has no row yet, below the existing lists and in the manager's
    // order. The order of the rows already there is left alone.
    for (const MediaPlaylistPtr& list : manager.CustomPlaylistInfos()) {
        if (const TabBarRowModel row = rowFor(*list); rows_.rowOf(*row.playlistInfo) == SidebarRow::kNone)
            rows_.insert(rows_.endOfUserLists(), row);
    }
}

// Clears the whole block, including a new list that is still being named; an answer that
// PlaylistEditor awaits for it then finds its row gone.
void SidebarLists::removeUserLists()
{
    rows_.remove(SidebarRow::kFirstList, rows_.endOfUserLists());
}

void SidebarLists::addPlaylistSuccess(const MediaPlaylistData& list)
{
    // A new playlist goes to the top of the block, unless another path has already given it a row.
    if (const TabBarRowModel row = rowFor(list); rows_.rowOf(*row.playlistInfo) == SidebarRow::kNone)
        rows_.insert(SidebarRow::kFirstList, row);
}

void SidebarLists::reloadMyCollectSheetlist()
{
    // A repeated call destroys the former observer and restarts with a new one, under which follow
    // is registered when the delay has passed.
    collectedObserver_ = std::make_unique<QObject>();
    clearUI_CollectecSheetlist();

    using Event = ZVCollectSheetorMgr::Event;
    const auto follow = [this](Event event, const ZVSongSheetInfo& sheet) {
        switch (event) {
        case Event::UserChanged:
            return clearUI_CollectecSheetlist();
        case Event::Loaded:
            return reloadUI_CollectecSheetlist();
        case Event::Collected:
            return addUI_CollectecSheetlist(sheet);
        case Event::Uncollected:
            return removeUI_CollectecSheetlist(sheet);
        }
    };
    // Observing comes first and the reload second: the reload picks up whatever happened during
    // the two seconds in which no events were followed.
    collectedDelay_.startOnce(kCollectedDelay, [this, follow] {
        ZVCollectSheetorMgr::shareIns().observe(collectedObserver_.get(), follow);
        reloadUI_CollectecSheetlist();
    });
}

void SidebarLists::clearUI_CollectecSheetlist()
{
    // The collected block is the last one in the sidebar, so it reaches to the end of the model.
    rows_.remove(rows_.getCollectecIndex(), rows_.rowCount());
}

void SidebarLists::reloadUI_CollectecSheetlist()
{
    // The stored lists of a user whose automatic login is still under way, or could not get through, are not shown:
    // until the listener is signed in, the window looks signed out, and they would only come and go again.
    QList<TabBarRowModel> block;
    if (ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().logIn()) {
        for (const ZVSongSheetInfo& sheet : ZVCollectSheetorMgr::shareIns().loadCollectedSheetlist())
            block.append(rowFor(sheet));
    }

    // The rows that stay are written over, so that they do not flicker at every fetch.
    const int first = rows_.getCollectecIndex();
    // With the block at row 10, three old rows and two sheets, rows 10 and 11 are written over and
    // row 12 is removed below. With more sheets than rows, the rest are inserted at the end.
    for (int row = first; const TabBarRowModel& model : std::as_const(block)) {
        if (row < rows_.rowCount())
            rows_.replace(row, model);
        else
            rows_.insert(row, model);
        ++row;
    }
    // For an empty block this removes every collected row, which is how the lists disappear while
    // signed out.
    rows_.remove(first + int(block.size()), rows_.rowCount());
    router_.markCurrentRow();
}

void SidebarLists::addUI_CollectecSheetlist(const ZVSongSheetInfo& sheet)
{
    const TabBarRowModel row = rowFor(sheet);
    // A reload may have listed the sheet already, in which case the event has nothing to add.
    if (rows_.rowOf(*row.playlistInfo) != SidebarRow::kNone)
        return;
    rows_.insert(rows_.getCollectecIndex(), row);
    router_.bindCurrentPageTo(*row.playlistInfo);
}

void SidebarLists::removeUI_CollectecSheetlist(const ZVSongSheetInfo& sheet)
{
    const int row = rows_.rowOf(*rowFor(sheet).playlistInfo);
    if (row == SidebarRow::kNone)
        return;
    rows_.remove(row, row + 1);
    // Another row is chosen only if the removal left none selected and the listener asked for it
    // in the sidebar; otherwise the selection is not touched.
    if (sidebar_.selectedRow() != SidebarRow::kNone || gSheetUncollectOrigin != UncollectOrigin::Sidebar)
        return;

    // The next sheet has moved up into the gap and is selected. After the last sheet it is the one
    // above, or, if the block is now empty, the row above the heading: with the heading at 8,
    // removing the only sheet at 9 selects row 7.
    if (row < rows_.rowCount())
        sidebar_.selectRow(row);
    else
        sidebar_.selectRow(row == rows_.getCollectecIndex() ? row - 2 : row - 1);
}
