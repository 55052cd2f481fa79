/*
 * Caches fee flags by user and song, and keeps the refresh times of whole playlists in the same
 * table. Such a time is a row under `kListRefreshUser`, with the list's id in place of the song's.
 * Calls without a user first ask who is signed in and then take the database lock.
 */
#include "dbmgr/ZVDBService/ZVDaoMusicFeeFlagService.h"

#include "comm/request/RequestIdentity.h"
#include "dbmgr/records/CPlayListInfo.h"
#include "platform/Shared.h"

namespace zvsync {
namespace {

/// To be asked before the database lock is taken, since the user manager has a lock of its own.
QString currentUser()
{
    return uidOrNoUser(RequestIdentity::shared().userId());
}

} // namespace

ZVDaoMusicFeeFlagService& ZVDaoMusicFeeFlagService::GetInstance()
{
    return zv::shared<ZVDaoMusicFeeFlagService>();
}

bool ZVDaoMusicFeeFlagService::SaveFeeFlag(CMusicFeeFlagInfo flag)
{
    flag.user = uidOrNoUser(flag.user);
    // Held until the return, so no other thread can add the same row between the lookup and the
    // write.
    const auto table = flags();
    const auto stored = table->GetOwnNewest(flag.user, flag.rid);
    if (!stored)
        return table->Insert(flag);
    flag.id = stored->id;
    return table->UpdateById(flag);
}

std::optional<CMusicFeeFlagInfo> ZVDaoMusicFeeFlagService::GetFeeFlag(qint64 rid) const
{
    return GetFeeFlagOfUser(currentUser(), rid);
}

bool ZVDaoMusicFeeFlagService::SetFee(qint64 rid, qint64 fee)
{
    // A statement of its own: written as an argument below, it would run with the database lock
    // already held.
    const QString user = currentUser();
    return flags()->SetFee(user, rid, fee);
}

bool ZVDaoMusicFeeFlagService::SetFeeAndBought(qint64 rid, qint64 fee, qint64 bought)
{
    const QString user = currentUser();
    return flags()->SetFeeAndBought(user, rid, fee, bought);
}

std::optional<qint64> ZVDaoMusicFeeFlagService::GetListRefreshTime(qint64 list) const
{
    const auto refresh = flags()->GetOwnNewest(kListRefreshUser, list);
    return refresh ? std::optional(refresh->utm) : std::nullopt;
}

bool ZVDaoMusicFeeFlagService::SetListRefreshTime(qint64 list, qint64 utm)
{
    // Saving list 7 twice rewrites the row with `rid` 7 instead of adding a second.
    return SaveFeeFlag({.rid = list, .user = kListRefreshUser, .utm = utm});
}

std::optional<CMusicFeeFlagInfo> ZVDaoMusicFeeFlagService::GetFeeFlagOfUser(const QString& user, qint64 rid) const
{
    return flags()->GetNewest(user, rid);
}

} // namespace zvsync
