#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/CMusicFeeFlagInfo.h"

namespace zvsync {

/// The user of the rows that describe no song but tell when a list's flags were refreshed; their rid is the list's id.
inline const QString kListRefreshUser = QStringLiteral("-1");

/// "MusicFeeFlagCacheInfo": fee flags by song and user. What applies to "any user" never touches a list-refresh row.
class ZVDaoMusicFeeFlagCacheInfo : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;
    /// Every read and write names a song and a user: without it, each scans the table, and a long list's flags cost
    /// the square of its length.
    bool CreateSongIndex() const;
    bool AddCopyrightColumn() const;
    bool AddFpayColumn() const;

    bool Insert(CMusicFeeFlagInfo flag) const;
    /// Writes everything but `rid` and `user` to the row with the record's id.
    bool UpdateById(const CMusicFeeFlagInfo& flag) const;
    /// The same for every row with the record's `rid` and `user`.
    bool UpdateByUser(const CMusicFeeFlagInfo& flag) const;
    /// For any user.
    bool SetFeeAndTime(qint64 rid, qint64 fee, qint64 utm) const;
    bool SetFee(const QString& user, qint64 rid, qint64 fee) const;
    bool SetFeeAndBought(const QString& user, qint64 rid, qint64 fee, qint64 bought) const;

    bool DeleteById(qint64 id) const;
    bool DeleteByUser(const QString& user, qint64 rid) const;
    bool DeleteNewerThan(qint64 utm) const;

    [[nodiscard]] std::optional<CMusicFeeFlagInfo> GetById(qint64 id) const;
    /// The newest row that is this user's own.
    [[nodiscard]] std::optional<CMusicFeeFlagInfo> GetOwnNewest(const QString& user, qint64 rid) const;
    /// The same, but someone signed out reads the newest row of any user, as not bought.
    [[nodiscard]] std::optional<CMusicFeeFlagInfo> GetNewest(const QString& user, qint64 rid) const;
    /// The fee in the song's oldest row, of any user.
    [[nodiscard]] std::optional<qint64> GetFirstFee(qint64 rid) const;
    [[nodiscard]] int CountForUser(const QString& user, qint64 rid) const;
};

} // namespace zvsync
