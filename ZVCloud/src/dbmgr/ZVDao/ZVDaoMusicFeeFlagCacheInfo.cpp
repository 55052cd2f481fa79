/*
 * Caches fee flags per song and user, and keeps list-refresh rows in the same table under
 * kListRefreshUser. No constraint makes (rid, user) unique, so the newest-row reads pick one row
 * while updates by user change all that match. SetFee and SetFeeAndBought count first and then
 * update or insert, and need the caller's lock across both steps.
 */
#include "dbmgr/ZVDao/ZVDaoMusicFeeFlagCacheInfo.h"

#include "dbmgr/records/CPlayListInfo.h"

namespace zvsync {
namespace {

using Flag = CMusicFeeFlagInfo;

const zv::sqlite::Table<Flag> kFlags("MusicFeeFlagCacheInfo", {{"id", &Flag::id},
                                                               {"rid", &Flag::rid},
                                                               {"user", &Flag::user},
                                                               {"bought", &Flag::bought},
                                                               {"fee", &Flag::fee},
                                                               {"utm", &Flag::utm},
                                                               {"copyright", &Flag::copyright},
                                                               {"fpay", &Flag::fpay}});

const std::string kUpdateValues =
    "UPDATE MusicFeeFlagCacheInfo SET bought = ?, fee = ?, utm = ?, copyright = ?, fpay = ?";
// Equal times are settled by the higher id: of rows 4 and 7, both with utm 100, row 7 wins. SQLite
// sorts NULL lowest, so rows without a utm come last.
const std::string kNewest = " ORDER BY utm DESC, id DESC LIMIT 1";

} // namespace

bool ZVDaoMusicFeeFlagCacheInfo::CreateTable() const
{
    return db_.execute(
               "CREATE TABLE IF NOT EXISTS MusicFeeFlagCacheInfo (id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "rid INTEGER NOT NULL, user TEXT,bought INTEGER,fee INTEGER,utm INTEGER,copyright INTEGER default 0,"
               "fpay INTEGER default 0);") &&
           CreateSongIndex();
}

bool ZVDaoMusicFeeFlagCacheInfo::CreateSongIndex() const
{
    return db_.execute("CREATE INDEX IF NOT EXISTS idx_MusicFeeFlagCacheInfo ON MusicFeeFlagCacheInfo (rid, user)");
}

bool ZVDaoMusicFeeFlagCacheInfo::AddCopyrightColumn() const
{
    return db_.addColumn("MusicFeeFlagCacheInfo", "copyright", "INTEGER default 0");
}

bool ZVDaoMusicFeeFlagCacheInfo::AddFpayColumn() const
{
    return db_.addColumn("MusicFeeFlagCacheInfo", "fpay", "INTEGER default 0");
}

bool ZVDaoMusicFeeFlagCacheInfo::Insert(CMusicFeeFlagInfo flag) const
{
    // The record is a copy, so the row id it receives does not get back to the caller.
    return db_.insert(kFlags, flag);
}

bool ZVDaoMusicFeeFlagCacheInfo::UpdateById(const CMusicFeeFlagInfo& flag) const
{
    return db_.run(kUpdateValues + " WHERE id = ?", flag.bought, flag.fee, flag.utm, flag.copyright, flag.fpay,
                   flag.id);
}

bool ZVDaoMusicFeeFlagCacheInfo::UpdateByUser(const CMusicFeeFlagInfo& flag) const
{
    return db_.run(kUpdateValues + " WHERE rid = ? AND user = ?", flag.bought, flag.fee, flag.utm, flag.copyright,
                   flag.fpay, flag.rid, flag.user);
}

bool ZVDaoMusicFeeFlagCacheInfo::SetFeeAndTime(qint64 rid, qint64 fee, qint64 utm) const
{
    // A list-refresh row holds a list id in rid, which may equal a song id, so it is excluded. IS
    // NOT still matches rows whose user is NULL, which != would miss.
    return db_.run("UPDATE MusicFeeFlagCacheInfo SET fee = ?, utm = ? WHERE rid = ? AND user IS NOT ?", fee, utm, rid,
                   kListRefreshUser);
}

bool ZVDaoMusicFeeFlagCacheInfo::SetFee(const QString& user, qint64 rid, qint64 fee) const
{
    return db_.run(CountForUser(user, rid) > 0 ? "UPDATE MusicFeeFlagCacheInfo SET fee = ? WHERE rid = ? AND user = ?"
                                               : "INSERT INTO MusicFeeFlagCacheInfo (fee, rid, user) VALUES (?, ?, ?)",
                   fee, rid, user);
}

bool ZVDaoMusicFeeFlagCacheInfo::SetFeeAndBought(const QString& user, qint64 rid, qint64 fee, qint64 bought) const
{
    // Here too the order of the placeholders must stay the same in both statements.
    return db_.run(CountForUser(user, rid) > 0
                       ? "UPDATE MusicFeeFlagCacheInfo SET fee = ?, bought = ? WHERE rid = ? AND user = ?"
                       : "INSERT INTO MusicFeeFlagCacheInfo (fee, bought, rid, user) VALUES (?, ?, ?, ?)",
                   fee, bought, rid, user);
}

bool ZVDaoMusicFeeFlagCacheInfo::DeleteById(qint64 id) const
{
    return db_.run("DELETE FROM MusicFeeFlagCacheInfo WHERE id = ?", id);
}

bool ZVDaoMusicFeeFlagCacheInfo::DeleteByUser(const QString& user, qint64 rid) const
{
    return db_.run("DELETE FROM MusicFeeFlagCacheInfo WHERE rid = ? AND user = ?", rid, user);
}

bool ZVDaoMusicFeeFlagCacheInfo::DeleteNewerThan(qint64 utm) const
{
    // Rows with a NULL utm stay, as the comparison is not true for them.
    return db_.run("DELETE FROM MusicFeeFlagCacheInfo WHERE utm > ?", utm);
}

std::optional<CMusicFeeFlagInfo> ZVDaoMusicFeeFlagCacheInfo::GetById(qint64 id) const
{
    return db_.row(kFlags, kFlags.select() + " WHERE id = ?", id);
}

std::optional<CMusicFeeFlagInfo> ZVDaoMusicFeeFlagCacheInfo::GetOwnNewest(const QString& user, qint64 rid) const
{
    return db_.row(kFlags, kFlags.select() + " WHERE rid = ? AND user = ?" + kNewest, rid, user);
}

std::optional<CMusicFeeFlagInfo> ZVDaoMusicFeeFlagCacheInfo::GetNewest(const QString& user, qint64 rid) const
{
    // A signed-in user gets only their own rows, and nothing if there are none. For someone signed
    // out, another user's row with fee 5 and bought 1 still tells the fee, but comes back with
    // bought 0, since the purchase is not theirs.
    if (uidOrNoUser(user) != kNoUser)
        return GetOwnNewest(user, rid);
    auto flag = db_.row(kFlags, kFlags.select() + " WHERE rid = ? AND user IS NOT ?" + kNewest, rid, kListRefreshUser);
    if (flag)
        flag->bought = 0;
    return flag;
}

std::optional<qint64> ZVDaoMusicFeeFlagCacheInfo::GetFirstFee(qint64 rid) const
{
    // AUTOINCREMENT ids only grow, so the lowest id is the row added first, whatever its utm.
    return db_.value<qint64>(
        "SELECT fee FROM MusicFeeFlagCacheInfo WHERE rid = ? AND user IS NOT ? ORDER BY id LIMIT 1", rid,
        kListRefreshUser);
}

int ZVDaoMusicFeeFlagCacheInfo::CountForUser(const QString& user, qint64 rid) const
{
    // A failed count reads as 0, which sends SetFee and SetFeeAndBought to their INSERT.
    return db_.value<int>("SELECT COUNT(1) FROM MusicFeeFlagCacheInfo WHERE rid = ? AND user = ?", rid, user)
        .value_or(0);
}

} // namespace zvsync
