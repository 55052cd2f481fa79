/*
 * Keeps the page of favourites in step with the user's playlist. load first filters the rows it
 * already has, then starts a PlaylistLoader whose answer replaces them. Changes to that playlist,
 * the end of a cloud sync and a change of login invalidate the page. unlike edits the playlist and
 * does not touch the rows itself.
 */
#include "app/pages/mine/ZVLikeViewController.h"

#include "app/account/SignInPrompts.h"
#include "app/foundation/Alert.h"
#include "app/foundation/NotificationNames.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/pages/songlist/SongListHeader.h"
#include "app/playlists/PlaylistEdits.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "comm/CoreNotificationNames.h"
#include "platform/Notifications.h"
#include "sync/PlaylistNotifications.h"
#include "sync/mirror/CPlaylistManager.h"
#include "user/UserNotifications.h"

namespace {

/// It is another list for each user.
std::optional<qint64> favouritesId()
{
    const MediaPlaylistPtr list = CPlaylistManager::Instance().FavoritesPlaylist();
    return list ? std::optional(list->playlistId()) : std::nullopt;
}

} // namespace

ZVLikeViewController::ZVLikeViewController()
    : MySongsPage({.objectName = "likedPage",
                   .kind = "我的歌单",
                   .title = "我喜欢听",
                   .cover = "like_default",
                   .emptyText = "还没有喜欢的歌曲，点亮播放栏里的红心就能收进来",
                   .rows = SongRowKind::Like})
{
    header().setDescription("点过红心的歌曲都在这里，并随账号同步");
    songListView().setDeleteAction("从列表中删除", [this](const auto& songs) { unlike(songs); });

    for (const char* name : {ZVPlaylistItemAdded, ZVPlaylistItemRemoved}) {
        zv::notifications::observe(name, this, [this](const zv::Notification& news) {
            // The id is looked up for each notification, because it changes with the user. An
            // empty optional equals no number, so nothing matches while there is no favourites
            // list.
            if (news.userInfo.value(kPlaylistIdKey).toLongLong() == favouritesId())
                invalidate();
        });
    }
    invalidateOn({kOnCloudSyncEnd, zvNotificationLoginStateChanged});
}

void ZVLikeViewController::load()
{
    // Destroying the old loader also ends its connection, so a late answer cannot overwrite the
    // rows of this load.
    loader_.reset();
    const std::optional<qint64> id = favouritesId();
    if (!id)
        return showSongs({});

    // The rows on show stay until the new ones are ready, which may have to wait for the service.
    showFavourites(songListView().getDisplayItems());
    // The page may have no rows yet although the playlist has items, as on a first load; the
    // spinner then replaces the empty notice.
    if (viewState() == ViewState::Empty && CPlaylistManager::Instance().FirstPlaylistItem(*id))
        setViewState(ViewState::Loading);
    loader_ = std::make_unique<PlaylistLoader>(*id);
    connect(loader_.get(), &PlaylistLoader::loaded, this, [this](const OnlineMediaItemList& songs) {
        // The loader's order is turned round, so its last song becomes the first row.
        showFavourites({songs.rbegin(), songs.rend()});
    });
    loader_->load();
}

void ZVLikeViewController::showFavourites(OnlineMediaItemList songs)
{
    // Works on the function's own copy. It drops songs that stopped being favourites after the
    // rows were shown or while the loader was at work.
    songs.removeIf([](const auto& song) { return !CPlaylistManager::Instance().IsFavorite(song->persistentId()); });
    showSongs(songs);
    // showSongs has just set Empty here; while cloudIn() holds, the spinner takes the place of
    // that notice.
    if (songs.isEmpty() && ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().cloudIn())
        setViewState(ViewState::Loading);
}

void ZVLikeViewController::unlike(const OnlineMediaItemList& songs)
{
    // The question is asked only if the lists may be edited, and any answer but the first button
    // leaves them as they are.
    if (!SignInPrompts::instance().requireEditableLists() ||
        showAlert("删除歌曲", "是否将选中歌曲从“我喜欢听”中删除？", "删除", "取消") != AlertResponse::FirstButton)
        return;
    // The id is read after the alert has closed, so it belongs to whoever is the user then. The
    // notification goes out only if the deletion reports more than zero.
    if (const std::optional<qint64> id = favouritesId(); id && deleteItemsFromPlaylist(*id, songs) > 0)
        zv::notifications::post(ZVNotificatonMyFavoriteState);
}
