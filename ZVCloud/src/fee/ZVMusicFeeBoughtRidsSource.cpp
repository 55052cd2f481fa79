/*
 * Keeps the ids of the songs bought by the current user. A change of user swaps in the set
 * remembered for the new one; once managing has begun, the service is asked as well, and an answer
 * that differs replaces the set, is remembered and is announced.
 */
#include "fee/ZVMusicFeeBoughtRidsSource.h"

#include "fee/FeeFiles.h"
#include "fee/ZVMusicFeeNetDataSource.h"
#include "platform/Notifications.h"
#include "user/CUserInfoManager.h"
#include "user/UserNotifications.h"

namespace {

constexpr char kSubject[] = "bought";
constexpr std::chrono::hours kRefreshInterval(1);

} // namespace

void ZVMusicFeeBoughtRidsSource::startUp()
{
    zv::notifications::observe(zvNotificationFreshUserInfo, this, [this] { followUser(); });
    followUser();
}

void ZVMusicFeeBoughtRidsSource::startManageSource()
{
    isManaged_ = true;
    followUser();
}

void ZVMusicFeeBoughtRidsSource::followUser()
{
    const qint64 userId = CUserInfoManager::Instance().GetUserId();
    // A notification for the same user keeps the set. For another one, the query and the timer end
    // first, so that a late answer cannot bring back the former user's songs.
    if (std::exchange(userId_, userId) != userId) {
        queries_.cancel();
        hourly_.stop();
        ids_.clear();
        for (const QVariant& id : zv::pay::recall(kSubject, userId).toList())
            ids_.insert(id.toLongLong());
    }
    if (isManaged_ && userId != 0) {
        hourly_.startRepeating(kRefreshInterval, [this] { refresh(); });
        refresh();
    }
}

void ZVMusicFeeBoughtRidsSource::refresh()
{
    const auto take = [this](const ZVMusicFeeNetDataSource::SongsResult& result) {
        QSet<qint64> ids;
        for (const ZVMusicFeeBoughtHistoryInfo& row : result.resultList)
            ids.insert(row.rid);
        // A failed answer has an empty list, which must not pass for a user who has bought
        // nothing.
        if (!result.success() || ids == ids_)
            return;
        ids_ = ids;
        zv::pay::remember(kSubject, userId_, QVariantList(ids.begin(), ids.end()));
        zv::notifications::post(zvNotificationUserVipInfoChanged);
    };
    ZVMusicFeeNetDataSource::shareIns().startQueryBoughtMusics({this, queries_.only(take)}, userId_,
                                                               CUserInfoManager::Instance().GetSessionId());
}
