#pragma once

#include "dbmgr/ZVDBService/ZVDBService.h"
#include "dbmgr/ZVDao/ZVDaoMusicFeeFlagCacheInfo.h"

namespace zvsync {

/// The cache of what the paid-music service said about songs. Callers decide when a flag is too old. Operations that
/// take no user work for the one who is signed in.
class ZVDaoMusicFeeFlagService : public ZVDBService {
public:
    static ZVDaoMusicFeeFlagService& GetInstance();

    /// Updates the newest row of the record's own user and song, or adds one.
    bool SaveFeeFlag(CMusicFeeFlagInfo flag);
    /// Signed out, this is the newest row of any user, as not bought.
    [[nodiscard]] std::optional<CMusicFeeFlagInfo> GetFeeFlag(qint64 rid) const;
    bool SetFee(qint64 rid, qint64 fee);
    bool SetFeeAndBought(qint64 rid, qint64 fee, qint64 bought);

    /// When the flags of a whole playlist were last refreshed; nothing for never.
    [[nodiscard]] std::optional<qint64> GetListRefreshTime(qint64 list) const;
    bool SetListRefreshTime(qint64 list, qint64 utm);

    bool InsertFeeFlag(const CMusicFeeFlagInfo& flag) { return flags()->Insert(flag); }
    bool UpdateFeeFlag(const CMusicFeeFlagInfo& flag) { return flags()->UpdateById(flag); }
    bool UpdateFeeFlagOfUser(const CMusicFeeFlagInfo& flag) { return flags()->UpdateByUser(flag); }
    bool SetFeeAndTime(qint64 rid, qint64 fee, qint64 utm) { return flags()->SetFeeAndTime(rid, fee, utm); }
    bool DeleteFeeFlag(qint64 id) { return flags()->DeleteById(id); }
    bool DeleteFeeFlagOfUser(const QString& user, qint64 rid) { return flags()->DeleteByUser(user, rid); }
    bool DeleteFeeFlagsNewerThan(qint64 utm) { return flags()->DeleteNewerThan(utm); }
    [[nodiscard]] std::optional<CMusicFeeFlagInfo> GetFeeFlagById(qint64 id) const { return flags()->GetById(id); }
    [[nodiscard]] std::optional<CMusicFeeFlagInfo> GetFeeFlagOfUser(const QString& user, qint64 rid) const;
    [[nodiscard]] std::optional<qint64> GetFirstFee(qint64 rid) const { return flags()->GetFirstFee(rid); }

private:
    [[nodiscard]] Locked<ZVDaoMusicFeeFlagCacheInfo> flags() const { return table<ZVDaoMusicFeeFlagCacheInfo>(); }
};

} // namespace zvsync
