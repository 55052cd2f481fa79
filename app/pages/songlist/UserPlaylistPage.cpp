/*
 * Shows one playlist and keeps it current. Changes mark the page as out of date; a visible page
 * reloads at once, a hidden one when it next appears. A load goes through the loader, which first
 * reports the song for the cover and then the full list, and loadSongList turns that list into
 * rows, a count and a view state. While a synchronisation runs, single changes are ignored and its
 * end triggers the reload.
 */
#include "app/pages/songlist/UserPlaylistPage.h"

#include "app/foundation/Alert.h"
#include "app/foundation/NotificationNames.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/images/CoverImageView.h"
#include "app/kit/overlays/Notice.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/pages/songlist/SongListHeader.h"
#include "app/playlists/PlaylistCover.h"
#include "app/playlists/PlaylistEdits.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "platform/Notifications.h"
#include "sync/PlaylistNotifications.h"

namespace {

bool cloudIn()
{
    return ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().cloudIn();
}

} // namespace

// The id is read from list_, as the parameter has been moved from by then. This relies on list_
// being declared before loader_.
UserPlaylistPage::UserPlaylistPage(PlaylistInfoPtr list)
    : ZVSongListViewController("我的歌单", "CreateSongList"), list_(std::move(list)), loader_(list_->playlistId())
{
    setOverlayTop(SongListHeader::kHeight);
    setLoadingText("正在加载歌单…");
    emptyNotice().setText("歌单还是空的，遇到喜欢的歌就添加进来吧");
    songListView().setDeleteAction("从列表中删除", [this](const auto& songs) { deleteItemsFromPlayList(songs); });
    connect(&loader_, &PlaylistLoader::firstSongKnown, this, [this](const MediaItemPtr& song) {
        showPlaylistCover(header().iconImageView().picture(), *list_, song, coverRequest_);
    });
    connect(&loader_, &PlaylistLoader::loaded, this, &UserPlaylistPage::loadSongList);
    cloudPlaylistNotification();
}

void UserPlaylistPage::cloudPlaylistNotification()
{
    // A synchronisation changes a list many times over; its end brings one reload for all.
    const auto follow = [this](const char* name, auto react) {
        zv::notifications::observe(name, this, [this, react](const zv::Notification& news) {
            // News about other playlists is dropped here. A rename skipped during a
            // synchronisation is not lost, because the reload at its end sets the title again from
            // list_.
            if (!cloudIn() && news.userInfo.value(kPlaylistIdKey).toLongLong() == list_->playlistId())
                react(news.userInfo);
        });
    };
    for (const char* name : {ZVPlaylistItemAdded, ZVPlaylistItemRemoved})
        follow(name, [this](const QVariantMap&) { reloadWhenShown(); });
    follow(ZVPlaylistRenamed,
           [this](const QVariantMap& details) { header().setTitle(details.value(kPlaylistNewTitleKey).toString()); });
    zv::notifications::observe(kOnCloudSyncEnd, this, [this] { reloadWhenShown(); });
}

void UserPlaylistPage::reloadWhenShown()
{
    // The mark is set even when the page is hidden, so ten changes in the meantime cost one load
    // in viewWillAppear.
    isOutOfDate_ = true;
    if (isShowInWindow())
        load();
}

void UserPlaylistPage::viewWillAppear()
{
    if (isOutOfDate_)
        load();
}

void UserPlaylistPage::load()
{
    // Cleared before the load starts, so that a change arriving during it marks the page again.
    isOutOfDate_ = false;
    header().setTitle(list_->playlistTitle());
    // Rows that are on show stay, and keep their scroll position, until the new ones are ready.
    if (songListView().getDisplayItems().isEmpty())
        setViewState(ViewState::Loading);
    loader_.load();
}

void UserPlaylistPage::loadSongList(const OnlineMediaItemList& songs)
{
    setItems(songs);
    header().setFacts({QStringLiteral("%1首歌曲").arg(songs.size())});
    if (!songs.isEmpty())
        setViewState(ViewState::Content);
    else
        setViewState(cloudIn() ? ViewState::Loading : ViewState::Empty);
}

void UserPlaylistPage::deleteItemsFromPlayList(const OnlineMediaItemList& songs)
{
    // A synchronisation may remove the list, and this page with it, while the question stands.
    const QPointer alive(this);
    if (showAlert("删除歌曲", "是否将选中歌曲从歌单中删除？", "删除", "取消") != AlertResponse::FirstButton || !alive)
        return;
    // Zero means that nothing was deleted, so the rows stay as they are.
    if (deleteItemsFromPlaylist(list_->playlistId(), songs) == 0)
        return ZVHudAlert::alertWithWindow(this, ZVHudAlert::Type::Warning, "删除歌曲失败!");

    // Updates the rows on show without waiting for a reload. Rows are matched by id, so every row
    // of a deleted song goes. Passing the rest through loadSongList also renews the count, the
    // buttons and the empty state: 12 rows less 2 show 10首歌曲, and deleting the last row brings up
    // the empty notice.
    QSet<qint64> deleted;
    for (const OnlineMediaItemPtr& song : songs)
        deleted.insert(song->persistentId());
    OnlineMediaItemList left = songListView().getDisplayItems();
    left.removeIf([&](const OnlineMediaItemPtr& song) { return deleted.contains(song->persistentId()); });
    loadSongList(left);
    ZVHudAlert::alertWithWindow(this, ZVHudAlert::Type::Success, "删除歌曲成功!");
}
