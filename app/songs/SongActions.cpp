#include "app/songs/SongActions.h"

#include "app/account/SignInPrompts.h"
#include "app/foundation/NotificationNames.h"
#include "app/kit/overlays/NetworkNotice.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/library/ZVDataManager.h"
#include "app/paid/Refusal.h"
#include "app/paid/ZVMusicFeeManager.h"
#include "app/playback/ZVCollectionMusicManager.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "app/playback/ZVRadioManager.h"
#include "app/playlists/PlaylistEdits.h"
#include "app/playlists/ZVPlaylistWindowController.h"
#include "app/storage/ZVXKDBManager.h"
#include "platform/Notifications.h"
#include "sync/mirror/CPlaylistManager.h"

#include <QWidget>

namespace zv::songs {
namespace {

using Hud = ZVHudAlert::Type;

constexpr char kLiked[] = "成功添加到'我喜欢听'列表中，请在'我的歌单'里面查看!";
constexpr char kFavoritesFull[] = "已超过喜欢听最多歌曲数，添加失败！";

void tell(QWidget* view, Hud type, const QString& message)
{
    ZVHudAlert::alertWithWindow(view, type, message);
}

void announceFavorites(QWidget* view, const QString& message)
{
    tell(view, Hud::Info, message);
    notifications::post(ZVNotificatonMyFavoriteState);
}

/// The songs that may play. When there are none, the listener has been told why.
OnlineMediaItemList playableOrRefuse(QWidget* view, const OnlineMediaItemList& songs)
{
    ZVMusicFeeStatistical batch;
    OnlineMediaItemList playable = filterFeeMediaItems(songs, batch);
    if (playable.isEmpty())
        showRefusal(view, batch);
    return playable;
}

/// A page that is opened again has new records for its songs. A downloaded copy is not the song that streams.
bool isSameSong(const OnlineMediaItemPtr& one, const OnlineMediaItemPtr& other)
{
    return one->mediaType() == other->mediaType() && one->itemInfo->isEqual(*other->itemInfo);
}

/// Comes before any change of the queue, which files new songs by the player's list type.
void takeQueueFromFeeders()
{
    ZVMusicPlayer::sharedZVMusicPlayer().setPlayListType(PlayListType::Ordinary);
    ZVRadioManager::sharedZVRadioManager().setCurrentRadioItemInfo(nullptr);
    ZVCollectionMusicManager::sharedCollectionMusicManager().setCurrentOnlineItemInfo(nullptr);
}

} // namespace

bool requireSignIn()
{
    return SignInPrompts::instance().requireSignIn("登录后喜欢的歌曲才能被记录哟！");
}

void toggleLike(QWidget* view, const OnlineMediaItemPtr& song)
{
    if (!requireNetwork(view) || !requireSignIn())
        return;
    if (!canPlayMediaItem(*song->itemInfo))
        return tell(view, Hud::Info, "添加失败，应版权方要求，该音乐需付费播放，您可以通过手机端Zeva音乐完成购买。");

    auto& lists = CPlaylistManager::Instance();
    if (lists.IsFavorite(song->persistentId())) {
        if (lists.RemoveFromFavorites(song->itemInfo))
            return announceFavorites(view, "取消喜欢成功!");
        return tell(view, Hud::Info, "取消喜欢失败!");
    }
    switch (lists.AddToFavorites(song->itemInfo)) {
    case FavoritesResult::Added:
        return announceFavorites(view, kLiked);
    case FavoritesResult::NoRoom:
        return tell(view, Hud::Warning, kFavoritesFull);
    case FavoritesResult::NotAdded:
        return tell(view, Hud::Info, "添加失败!");
    }
}

void like(QWidget* view, const OnlineMediaItemList& songs)
{
    if (!requireNetwork(view) || !requireSignIn())
        return;
    const OnlineMediaItemList playable = playableOrRefuse(view, songs);
    if (playable.isEmpty())
        return;

    auto& lists = CPlaylistManager::Instance();
    const MediaPlaylistPtr favorites = lists.FavoritesPlaylist();
    switch (favorites ? lists.AddItems(unwrapSongs(playable), favorites->playlistId()) : AddItemsResult::Refused) {
    case AddItemsResult::Added:
        return announceFavorites(view, kLiked);
    case AddItemsResult::NothingToAdd:
        return tell(view, Hud::Warning, "歌单中已经包含相关歌曲，不支持重复添加！");
    case AddItemsResult::NoRoom:
        return tell(view, Hud::Warning, kFavoritesFull);
    case AddItemsResult::Refused:
        return tell(view, Hud::Info, "添加歌曲到我喜欢听失败");
    }
}

void downloadMusicItems(QWidget* view, const OnlineMediaItemList& songs)
{
    if (!requireNetwork(view))
        return;
    OnlineMediaItemList wanted = songs;
    wanted.removeIf([&downloads = ZVDataManager::dataManager()](const OnlineMediaItemPtr& song) {
        return song->mediaType() == MediaType::ITunes || downloads.isDownLoadedOrDownLoading(song->persistentId());
    });
    if (wanted.isEmpty())
        tell(view, Hud::Info, "已加入下载列表!");
    else
        ZVMusicFeeManager::instance().downloadMediaInfos(wanted);
}

void addToPlaylist(QWidget* view, const OnlineMediaItemList& songs, qint64 playlistId)
{
    if (const OnlineMediaItemList playable = playableOrRefuse(view, songs); !playable.isEmpty())
        addItemsToPlaylist(playlistId, playable, view);
}

void addToNewPlaylist(QWidget* view, const OnlineMediaItemList& songs)
{
    const OnlineMediaItemList playable = playableOrRefuse(view, songs);
    if (playable.isEmpty())
        return;
    // The window outlives a page or popover that goes while the name is typed.
    QWidget* window = view->window();
    auto& picker = ZVPlaylistWindowController::shareWindowController();
    picker.setParentsWindow(window);
    const auto add = [=](const MediaPlaylistPtr& chosen, bool isNew, const QString& name) {
        addToChosenList(chosen, isNew, name, playable, window);
    };
    picker.setWindowShow(true, true, {window, add});
}

void playMusics(const OnlineMediaItemList& songs, int index)
{
    takeQueueFromFeeders();
    if (auto& queue = ZVPlayList::sharedZVPlayList();
        !std::ranges::equal(queue.getItemsListArray(), songs, isSameSong)) {
        ZVXKDBManager::sharedZVXKDBManager().replaceValueDB(songs);
        queue.setListArrayWithArray(songs);
    }
    ZVMusicPlayer::sharedZVMusicPlayer().playItemIndex(index, false);
}

void playMusics(QWidget* view, const OnlineMediaItemList& songs, int index, bool checkFee)
{
    if (!checkFee)
        return playMusics(songs, index);
    if (const OnlineMediaItemList playable = playableOrRefuse(view, songs); !playable.isEmpty())
        playMusics(playable, std::max(0, static_cast<int>(playable.indexOf(songs.value(index)))));
}

void menuPlayMusics(QWidget* view, const OnlineMediaItemList& songs, bool checkFee)
{
    const OnlineMediaItemList playable = checkFee ? playableOrRefuse(view, songs) : songs;
    if (playable.isEmpty())
        return;

    auto& queue = ZVPlayList::sharedZVPlayList();
    QSet<qint64> queued;
    for (const OnlineMediaItemPtr& song : queue.getItemsListArray())
        queued.insert(song->persistentId());
    OnlineMediaItemList missing = playable;
    missing.removeIf([&](const OnlineMediaItemPtr& song) { return queued.contains(song->persistentId()); });

    takeQueueFromFeeders();
    if (!missing.isEmpty()) {
        ZVXKDBManager::sharedZVXKDBManager().insertValueDB(missing);
        queue.addItems(missing);
    }
    const OnlineMediaItemList& items = queue.getItemsListArray();
    const auto first = std::ranges::find(items, playable.first()->persistentId(), &OnlineMediaItemInfo::persistentId);
    ZVMusicPlayer::sharedZVMusicPlayer().playItemIndex(static_cast<int>(first - items.begin()), false);
}

} // namespace zv::songs
