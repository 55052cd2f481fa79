/*
 * Takes a batch of songs to the download list in two steps. The first drops batches with nothing
 * on offer and, when fees are on, asks the service about the user's rights; the second filters the
 * songs, queues the allowed ones and tells the outcome in one message. The second step may run
 * later, from the query's callback, so several batches can be under way at once.
 */
#include "app/paid/ZVMusicFeeManager.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/library/ZVDataManager.h"
#include "fee/ZVMusicFeeAuthAdapter.h"
#include "fee/ZVMusicFeeConfig.h"
#include "fee/ZVMusicFeeNetDataSource.h"
#include "platform/Notifications.h"
#include "user/CUserInfoManager.h"

namespace {

constexpr char kNotOffered[] = "该歌曲暂不支持下载，试试其他歌曲吧。";
constexpr char kHasToBePaid[] = "应版权方要求，该音乐需付费下载，您可以通过手机端Zeva音乐完成购买。";
constexpr char kQueued[] = "已加入下载列表!";
constexpr char kNotKept[] = "磁盘已满或无法写入，未能加入下载列表。";

bool isOffered(const OnlineMediaItemPtr& song)
{
    const MediaItemInfo& record = *song->itemInfo;
    return !record.isIPodMediaItem() && !record.isWifiLocalMediaItem() && record.isDownload == 0 &&
           record.copyrightFlag == 0;
}

// Reads the song's record as it is now, so query results have to be applied before this is asked.
bool mayDownload(const OnlineMediaItemPtr& song)
{
    return isOffered(song) && ZVMusicFeeAuthAdapter::currentUserHasAuth(*song->itemInfo, MusicRight::Download,
                                                                        ZVDataManager::dataManager().downloadQuality());
}

void tell(const QString& message, ZVHudAlert::Type type = ZVHudAlert::Type::Info)
{
    ZVHudAlert::alertWithMessage(message, type);
}

} // namespace

void ZVMusicFeeManager::downloadMediaInfos(const OnlineMediaItemList& songs)
{
    if (songs.isEmpty())
        return;
    QList<qint64> ids;
    for (const OnlineMediaItemPtr& song : songs) {
        // The query names just the songs on offer, but the full list travels on, so that the final
        // message can count the others as refused.
        if (isOffered(song))
            ids.append(song->persistentId());
    }
    if (ids.isEmpty())
        return tell(kNotOffered);

    // The tip is shared by overlapping batches: the first one in shows it, and the last one out
    // hides it. Past this point every path has to reach finishBatch, or the count never returns to
    // zero.
    if (++batchesInCheck_ == 1)
        zv::notifications::post(ZVShowDownloadTipsNotification, true);
    if (!ZVMusicFeeConfig::shareConfig().isMusicFeeOn())
        return finishBatch(songs);

    // When the query fails the songs' own flags decide; the service still has the last word on each address.
    const auto check = [this, songs](const ZVMusicFeeNetDataSource::SongsResult& result) {
        // The answer has to be in the songs before the batch is filtered, since the filter reads
        // their records.
        result.applyTo(songs);
        finishBatch(songs);
    };
    const CUserInfoManager& user = CUserInfoManager::Instance();
    ZVMusicFeeNetDataSource::shareIns().startQueryMusicsIsBoughtOrFee({this, check}, user.GetUserId(),
                                                                      user.GetSessionId(), ids);
}

void ZVMusicFeeManager::finishBatch(const OnlineMediaItemList& songs)
{
    OnlineMediaItemList allowed;
    std::ranges::copy_if(songs, std::back_inserter(allowed), mayDownload);
    const bool isKept = ZVDataManager::dataManager().addDownloads(allowed);
    if (--batchesInCheck_ == 0)
        zv::notifications::post(ZVShowDownloadTipsNotification, false);

    // A failed write comes first, as the counts below would otherwise report songs as queued.
    if (!isKept)
        tell(kNotKept, ZVHudAlert::Type::Error);
    else if (allowed.isEmpty())
        tell(std::ranges::any_of(songs, isOffered) ? kHasToBePaid : kNotOffered);
    else if (const qsizetype refused = songs.size() - allowed.size(); refused > 0)
        tell(QString("%1首已加入下载列表，%2首因版权或付费暂不能下载。").arg(allowed.size()).arg(refused));
    else
        tell(kQueued);
}
