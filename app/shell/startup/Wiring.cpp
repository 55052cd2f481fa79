/*
 * Links shared objects to one another at start-up. The player gets download paths and playable
 * songs through hooks, and its signals feed the recent songs and the play count; the image loader
 * gets its disk limit and address rule. `connectRooms` must run once: a second run would add the
 * connections again, and a play would be counted twice.
 */
#include "app/shell/startup/Wiring.h"

#include "app/account/ZVPlayTotalMgr.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/library/ZVDataManager.h"
#include "app/playback/PlaybackHooks.h"
#include "app/playback/ZVMusicPlayer.h"
#include "comm/network/ZVHttpsHelper.h"
#include "fee/SongRights.h"
#include "platform/image/ImageLoader.h"

namespace zv {
namespace {

void connectPlayback()
{
    ZVDataManager& lists = ZVDataManager::dataManager();
    PlaybackHooks& hooks = PlaybackHooks::shared();
    hooks.downloadedPath = [&lists](qint64 songId) { return lists.getLoacalPath(songId); };
    hooks.filterPlayable = [](const OnlineMediaItemList& songs) {
        ZVMusicFeeStatistical batch;
        // The braces fix the order: the filter runs before the count is read from `batch`.
        return PlaybackHooks::Playable{filterFeeMediaItems(songs, batch), batch.copyRightCount};
    };

    ZVMusicPlayer& player = ZVMusicPlayer::sharedZVMusicPlayer();
    QObject::connect(&player, &ZVMusicPlayer::recentSongPlayed, &lists, &ZVDataManager::addRecentMedia);
    QObject::connect(&player, &ZVMusicPlayer::playCounted, &ZVPlayTotalMgr::shareIns(),
                     &ZVPlayTotalMgr::currentUser_increasePlayTotal);
}

/// The listener's cache limit bounds the pictures, which are nearly all that the caches hold.
void connectCacheLimit()
{
    ZVLocalDefaultsConfig& settings = ZVLocalDefaultsConfig::defaultLocalDefaultsConfig();
    ImageLoader& pictures = ImageLoader::sharedImageLoader();
    // Megabytes to bytes: 500 becomes 524,288,000.
    const auto apply = [&pictures](qint64 megabytes) { pictures.setDiskLimit(megabytes << 20); };
    // The signal reports later changes alone, so the stored value is applied once here.
    apply(settings.cachesValuesInMBytes());
    QObject::connect(&settings, &ZVLocalDefaultsConfig::cachesValuesInMBytesChanged, &pictures, apply);
}

/// Pictures on the service's own hosts come over the scheme by which the listener reaches the service.
void connectPictureAddresses()
{
    ImageLoader::sharedImageLoader().setAddressRule(
        [](const QString& address) { return ZVHttpsHelper::zvHttpsImageUrlStringFromUrlString(address, false); });
}

} // namespace

void connectRooms()
{
    connectPlayback();
    connectCacheLimit();
    connectPictureAddresses();
}

} // namespace zv
