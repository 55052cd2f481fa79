/*
 * Loads a playlist in three steps: a background read of the songs with their cached flags, a query
 * for flags that need renewing, and a renewal of overdue quality records. Each step passes on the
 * same shared song records, which are filled in place, and the last one emits the finished list. A
 * failed query does not stop the chain.
 */
#include "app/pages/songlist/PlaylistLoader.h"

#include "catalogue/song/ZVMediaQualityUpdateMgr.h"
#include "dbmgr/ZVDBService/ZVDaoMusicFeeFlagService.h"
#include "fee/ZVMusicFeeConfig.h"
#include "fee/ZVMusicFeeNetDataSource.h"
#include "sync/mirror/CPlaylistManager.h"
#include "user/CUserInfoManager.h"

namespace {

using FlagCache = zvsync::ZVDaoMusicFeeFlagService;

// Result of the background read; idsToAskFor holds, in list order, the ids of those songs whose
// flags the service must be asked for.
struct StoredList {
    OnlineMediaItemList songs;
    QList<qint64> idsToAskFor;
};

// A list never refreshed counts as overdue. With a current time of 10000 and a limit of 3600, a
// refresh at 6399 is overdue and one at 6400 is not. Ids below 1 have no refresh time, so only the
// test for each song applies to them.
bool areFlagsOverdue(qint64 playlistId)
{
    if (playlistId < 1)
        return false;
    const auto& config = ZVMusicFeeConfig::shareConfig();
    const std::optional<qint64> refreshed = FlagCache::GetInstance().GetListRefreshTime(playlistId);
    return !refreshed || *refreshed < config.currentTimeStamp() - config.musicFeeFlagOverDueTime();
}

/// For a background thread. The records are new ones, which nobody else sees until they are handed over.
StoredList readWithCachedFlags(qint64 playlistId)
{
    StoredList list;
    list.songs = zv::wrapSongs(CPlaylistManager::Instance().LoadItems(playlistId).value_or(MediaItemList()));
    const bool refreshAll = areFlagsOverdue(playlistId);
    for (const OnlineMediaItemPtr& song : std::as_const(list.songs)) {
        const auto cached = FlagCache::GetInstance().GetFeeFlag(song->persistentId());
        if (cached) {
            ZVMusicFeeBoughtHistoryInfo flags;
            flags.copyright = cached->copyright;
            flags.payFlagNumber = cached->fee;
            flags.fpay = cached->fpay;
            flags.applyTo(*song->itemInfo);
        }
        if (refreshAll || !cached || cached->copyright != 0)
            list.idsToAskFor.append(song->persistentId());
    }
    return list;
}

} // namespace

void PlaylistLoader::load()
{
    zv::runInBackground(
        this, [id = playlistId_] { return readWithCachedFlags(id); }, loads_.only([this](const StoredList& list) {
            // Sent before any query, so a cover can appear without waiting for the service.
            Q_EMIT firstSongKnown(list.songs.isEmpty() ? nullptr : list.songs.first()->itemInfo);
            refreshMusicFeeFlag(list.songs, list.idsToAskFor);
        }));
}

void PlaylistLoader::refreshMusicFeeFlag(const OnlineMediaItemList& songs, const QList<qint64>& ids)
{
    if (ids.isEmpty())
        return refreshMediaQualityInfo(songs);

    const auto take = [this, songs](const ZVMFNetDS_querySongIsboughtOrfeeResult& result) {
        // A failure leaves the refresh time alone, so an overdue list stays overdue and the next
        // load asks for all of it again.
        if (result.success()) {
            if (playlistId_ > 0)
                FlagCache::GetInstance().SetListRefreshTime(playlistId_,
                                                            ZVMusicFeeConfig::shareConfig().currentTimeStamp());
            result.applyTo(songs);
        }
        refreshMediaQualityInfo(songs);
    };
    const auto& user = CUserInfoManager::Instance();
    ZVMusicFeeNetDataSource::shareIns().startQueryMusicsIsBoughtOrFee({this, loads_.also(take)}, user.GetUserId(),
                                                                      user.GetSessionId(), ids);
}

void PlaylistLoader::refreshMediaQualityInfo(const OnlineMediaItemList& songs)
{
    MediaItemList overdue = zv::unwrapSongs(songs);
    // Only the overdue records go to the update, but loaded carries the whole list, whether or not
    // the update succeeded.
    overdue.removeIf([](const MediaItemPtr& song) { return !song->mediaQualityInfo.dbOverDue; });
    ZVMediaQualityUpdateMgr::startUpdateQualityWithMediaItems(
        overdue, {this, loads_.also([this, songs](bool) { Q_EMIT loaded(songs); })});
}
