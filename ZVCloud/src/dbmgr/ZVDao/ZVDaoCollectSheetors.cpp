/*
 * Keeps the collected sheets of users with (sid, cid) as the key, so a sheet collected by two
 * users has two rows. Save stamps mtm from the clock, but kSheets does not map that column, so
 * loaded records come without it.
 */
#include "dbmgr/ZVDao/ZVDaoCollectSheetors.h"

#include "platform/Clock.h"

namespace zvsync {
namespace {

using Sheet = CCollectSheetorInfo;

const zv::sqlite::Table<Sheet> kSheets("collectSheetors", {{"sid", &Sheet::sid},
                                                           {"sname", &Sheet::sname},
                                                           {"sicon", &Sheet::sicon},
                                                           {"sdesc", &Sheet::sdesc},
                                                           {"cid", &Sheet::cid},
                                                           {"songCount", &Sheet::songCount}});

} // namespace

bool ZVDaoCollectSheetors::CreateTable() const
{
    // cid is a TEXT column, yet the methods bind integers to it. SQLite's column affinity turns a
    // bound 7 into '7' both when storing and when comparing, so the conditions still match.
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS collectSheetors (sid INTEGER, sname TEXT,sicon TEXT, sdesc TEXT,cid TEXT,"
        "mtm INTEGER,songCount INTEGER,PRIMARY KEY (sid,cid));");
}

bool ZVDaoCollectSheetors::RecreateTable() const
{
    // SQLite ignores case in table names, so this drops the same table that CreateTable makes.
    return db_.execute("DROP TABLE IF EXISTS CollectSheetors") && CreateTable();
}

bool ZVDaoCollectSheetors::Save(const CCollectSheetorInfo& sheet) const
{
    // REPLACE deletes the row with the same sid and cid and inserts a new one, so saving a sheet
    // again moves it to the end of LoadForUser's rowid order.
    return sheet.sid > 0 && sheet.cid > 0 &&
           db_.run("INSERT OR REPLACE INTO collectSheetors (sid, sname, sicon, sdesc, cid, mtm, songCount) VALUES (?, "
                   "?, ?, ?, ?, ?, ?)",
                   sheet.sid, sheet.sname, sheet.sicon, sheet.sdesc, sheet.cid, zv::Clock::secondsSinceEpoch(),
                   sheet.songCount);
}

bool ZVDaoCollectSheetors::Delete(qint64 cid, qint64 sid) const
{
    return db_.run("DELETE FROM collectSheetors WHERE sid = ? AND cid = ?", sid, cid);
}

bool ZVDaoCollectSheetors::DeleteForUser(qint64 cid) const
{
    return db_.run("DELETE FROM collectSheetors WHERE cid = ?", cid);
}

std::optional<CCollectSheetorInfo> ZVDaoCollectSheetors::Get(qint64 cid, qint64 sid) const
{
    return db_.row(kSheets, kSheets.select() + " WHERE sid = ? AND cid = ?", sid, cid);
}

Rows<CCollectSheetorInfo> ZVDaoCollectSheetors::LoadForUser(qint64 cid) const
{
    return db_.rows(kSheets, kSheets.select() + " WHERE cid = ? ORDER BY rowid", cid);
}

std::optional<qint64> ZVDaoCollectSheetors::CountForUser(qint64 cid) const
{
    return db_.value<qint64>("SELECT COUNT(1) FROM collectSheetors WHERE cid = ?", cid);
}

} // namespace zvsync
