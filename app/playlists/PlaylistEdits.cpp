/*
 * Adds songs to the listener's lists and removes them, reporting each attempt to add on the given
 * window. Adding first passes the network check and the paid-music filter, and only then reaches
 * CPlaylistManager, whose result picks the message. The chooser window leads into the same path
 * through a callback, and addToChosenList then posts the notifications. Removal goes straight to
 * the manager and returns a count.
 */
#include "app/playlists/PlaylistEdits.h"

#include "app/account/SignInPrompts.h"
#include "app/foundation/NotificationNames.h"
#include "app/kit/overlays/NetworkNotice.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/playlists/ZVPlaylistWindowController.h"
#include "fee/SongRights.h"
#include "platform/Notifications.h"
#include "sync/mirror/CPlaylistManager.h"

#include <QWidget>

namespace {

using Type = ZVHudAlert::Type;

constexpr auto kAddingFailed = "添加歌曲失败";

/// Empty, with the reason shown, when the edit cannot go ahead.
MediaItemList songsToAdd(const OnlineMediaItemList& items, QWidget* window)
{
    // The network comes first, so an offline listener is not also told about paid songs.
    return zv::requireNetwork(window) ? addableMediaItems(items, window) : MediaItemList();
}

// True only for Added. The caller picks how grave a refusal looks: an error for a list just
// created, a warning for an existing one.
bool addAndReport(const MediaItemList& songs, qint64 playlistId, QWidget* window, Type typeOfRefusal)
{
    const AddItemsResult result = CPlaylistManager::Instance().AddItems(songs, playlistId);
    switch (result) {
    case AddItemsResult::Added:
        ZVHudAlert::alertWithWindow(window, Type::Success, "添加歌曲成功");
        break;
    case AddItemsResult::Refused:
        ZVHudAlert::alertWithWindow(window, typeOfRefusal, kAddingFailed);
        break;
    case AddItemsResult::NoRoom:
        ZVHudAlert::alertWithWindow(window, Type::Warning, "已超过歌单最多歌曲数，添加失败！");
        break;
    case AddItemsResult::NothingToAdd:
        ZVHudAlert::alertWithWindow(window, Type::Warning, "歌单中已经包含相关歌曲，不支持重复添加！");
        break;
    }
    return result == AddItemsResult::Added;
}

} // namespace

MediaItemList addableMediaItems(const OnlineMediaItemList& items, QWidget* window)
{
    ZVMusicFeeStatistical batch;
    // Songs dropped by the filter go unmentioned as long as one is left: of five songs with two
    // kept, the two are added and no message about payment appears.
    const OnlineMediaItemList kept = filterFeeMediaItems(items, batch);
    if (kept.isEmpty())
        ZVHudAlert::alertWithWindow(window, Type::Info,
                                    "添加失败，应版权方要求，该音乐需付费播放，您可以通过手机端Zeva音乐完成购买。");
    return zv::unwrapSongs(kept);
}

MediaPlaylistPtr createPlaylistWithItems(const QString& name, const OnlineMediaItemList& items, QWidget* window)
{
    // Filtered before the list is created, so that songs which may not be added never bring an
    // empty list into being.
    const MediaItemList songs = songsToAdd(items, window);
    if (songs.isEmpty())
        return nullptr;

    auto& lists = CPlaylistManager::Instance();
    MediaPlaylistPtr list = lists.CreatePlaylist(name);
    if (!list) {
        ZVHudAlert::alertWithWindow(window, Type::Error, kAddingFailed);
        return nullptr;
    }
    if (addAndReport(songs, list->playlistId(), window, Type::Error))
        return list;
    // The list was made for these songs alone, so any result but Added takes it away again. The
    // reason has already been shown by addAndReport.
    lists.DeletePlaylist(list->playlistId());
    return nullptr;
}

bool addItemsToPlaylist(qint64 playlistId, const OnlineMediaItemList& items, QWidget* window)
{
    const MediaItemList songs = songsToAdd(items, window);
    return !songs.isEmpty() && addAndReport(songs, playlistId, window, Type::Warning);
}

void addToChosenList(const MediaPlaylistPtr& chosen, bool isNew, const QString& name, const OnlineMediaItemList& items,
                     QWidget* window)
{
    // For a new list only the name is used, and chosen may be null; otherwise chosen must be set
    // and the name is ignored.
    if (isNew) {
        if (const MediaPlaylistPtr list = createPlaylistWithItems(name, items, window))
            zv::notifications::post(ZVAddPlaylistSuccessNotification, QVariant::fromValue(list));
    } else if (addItemsToPlaylist(chosen->playlistId(), items, window) && chosen->isFavoritesPlaylist()) {
        zv::notifications::post(ZVNotificatonMyFavoriteState);
    }
}

void chooseListAndAdd(const OnlineMediaItemList& items, QWidget* window)
{
    // An empty selection ends here before the sign-in check, so nobody is asked to sign in for
    // nothing.
    if (items.isEmpty() || !SignInPrompts::instance().requireEditableLists())
        return;

    // Holds its own copy of the songs, because the listener may answer long after this function
    // has returned.
    const auto add = [items, window](const MediaPlaylistPtr& chosen, bool isNew, const QString& name) {
        addToChosenList(chosen, isNew, name, items, window);
    };
    auto& chooser = ZVPlaylistWindowController::shareWindowController();
    chooser.setParentsWindow(window);
    chooser.setWindowShow(true, false, {window, add});
}

int deleteItemsFromPlaylist(qint64 playlistId, QList<int> positions)
{
    // From the end, so that each removal leaves the other positions as they were.
    std::ranges::sort(positions, std::greater());
    // Needs the sorted order, as only neighbours are compared: 2, 5, 2 becomes 5, 2, 2 and then 5,
    // 2. A repeated 2 would otherwise remove the song that had just moved up into that place.
    positions.erase(std::ranges::unique(positions).begin(), positions.end());
    int removed = 0;
    for (const int position : std::as_const(positions))
        removed += CPlaylistManager::Instance().RemoveItemAt(playlistId, position) ? 1 : 0;
    return removed;
}

int deleteItemsFromPlaylist(qint64 playlistId, const OnlineMediaItemList& items)
{
    return CPlaylistManager::Instance().RemoveItems(playlistId, zv::unwrapSongs(items));
}
