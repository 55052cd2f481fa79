/*
 * Carries the queue, the song and its position from one run to the next through the database, and
 * the volume and play mode through the settings. Restoring fills the queue first and hands the
 * stored song to the player last. Saving takes the song from the queue and the position from the
 * player.
 */
#include "app/playback/PlaybackSession.h"

#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "app/storage/ZVXKDBManager.h"

namespace zv {

void restorePlaybackSession()
{
    auto& database = ZVXKDBManager::sharedZVXKDBManager();
    auto& queue = ZVPlayList::sharedZVPlayList();
    queue.setListArrayWithArray(database.queryDB());
    // The stored index has to be matched against a list, so the queue must be filled before this
    // call.
    const LastPlay last =
        database.updatePlayingSongInfo(!queue.getItemsListArray().isEmpty(), [&](int index, const QString& playResID) {
            return queue.setCurrentIndex(index, playResID);
        });

    auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
    player.setPlayResID(last.playResID);
    player.setStoredSongPic(last.playSongPic);
    player.setTotalTime(last.totalTime);
    player.setCurrentTime(last.currentTime);
}

void savePlaybackSession()
{
    // Quitting must not create a player just to save its defaults over the stored values.
    const auto* player = sharedIfCreated<ZVMusicPlayer>();
    if (!player)
        return;
    auto& settings = ZVLocalDefaultsConfig::defaultLocalDefaultsConfig();
    settings.setPlayVolume(player->volume());
    settings.setPlayMode(static_cast<int>(player->playMode()));
    // A station's index would not fit the list that the next start reads back.
    if (player->playListType() == PlayListType::Radio)
        return;

    const auto& queue = ZVPlayList::sharedZVPlayList();
    const OnlineMediaItemPtr song = queue.currentMediaItem();
    // The current song, not the last one started: its address may still be on its way.
    ZVXKDBManager::sharedZVXKDBManager().updateLastPlay({
        .index = queue.currentRealIndex(),
        .playResID = song ? QString::number(static_cast<quint64>(song->persistentId())) : player->playResID(),
        .playSongPic = player->playSongPic(),
        .currentTime = player->currentTime(),
        .totalTime = player->totalTime(),
    });
}

} // namespace zv
