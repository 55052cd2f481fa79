/*
 * Creates the tables of the app's database and brings older files up to version 3.0.0. creatTable
 * is the way in; upgrade reads the stored version and chains the steps from there. Each step
 * reports failure by returning false, which stops the chain and fails the surrounding transaction.
 */
#include "app/storage/AppSchema.h"

#include "app/storage/ZVSQLFormater.h"

namespace zv {
namespace {

constexpr std::array kTables{"PlayList", "LastIndex", "RecentList", "DownLoadList", "DBVersion", "Share"};
constexpr const char* kPayFlagType = "INTEGER DEFAULT(0)";

} // namespace

bool AppSchema::creatTable() const
{
    const auto create = [this](const char* table) {
        return db_.execute(ZVSQLFormater::createTableSQLStatement(table));
    };
    // The tables come first, since upgrade reads DBVersion. all_of stops at the first statement
    // that fails.
    return db_.transaction([&] { return std::ranges::all_of(kTables, create) && upgrade(); });
}

bool AppSchema::upgrade() const
{
    // A new file has no version row, so no comparison holds and initDBVersion(false) inserts one.
    const auto version = db_.value<QString>("SELECT Version FROM DBVersion WHERE Version IS NOT NULL");
    if (version == "1.0.0")
        return updateBDString1() && updateBDString2() && initDBVersion(true);
    if (version == "2.0.0")
        return updateBDString2() && initDBVersion(true);
    return version == "3.0.0" || initDBVersion(false);
}

bool AppSchema::updateBDString1() const
{
    return addColumn("PlayList", "PayFlag", kPayFlagType) && addColumn("RecentList", "PayFlag", kPayFlagType);
}

bool AppSchema::updateBDString2() const
{
    // MediaQualityInfo is added without a default, so older rows hold NULL there; songOf in
    // SongTable.cpp then reads their old quality columns.
    return deriveTypes("PlayList") && addColumn("PlayList", "MediaQualityInfo", "TEXT") &&
           db_.run("UPDATE DownLoadList SET Type = 1 WHERE DownloadFinish = 1") &&
           addColumn("DownLoadList", "PayFlag", kPayFlagType) &&
           addColumn("DownLoadList", "MediaQualityInfo", "TEXT") && deriveTypes("RecentList") &&
           addColumn("RecentList", "MediaQualityInfo", "TEXT");
}

bool AppSchema::initDBVersion(bool upgraded) const
{
    // Every row, whatever its id: an old version left behind would run the steps again and spoil the types.
    return db_.run(upgraded ? "UPDATE DBVersion SET Version = '3.0.0'"
                            : "INSERT OR IGNORE INTO DBVersion (ID, Version) VALUES (0, '3.0.0')");
}

bool AppSchema::addColumn(const char* table, const char* column, const char* type) const
{
    // SQLite refuses to add a column that exists, as it may in a table that was created only just
    // now.
    return db_.hasColumn(table, column) ||
           db_.execute(ZVSQLFormater::addTableSQLStatement(table, std::string(column) + ' ' + type));
}

/// Before 3.0.0 two flags told where a song came from, and `IsDownload` meant "downloaded".
bool AppSchema::deriveTypes(const std::string& table) const
{
    // Both assignments see the old values. A row with both flags set becomes type 1 with
    // IsDownload 0; a second run would turn it into type 0, so this must run once only.
    return db_.run(
        "UPDATE " + table +
        " SET Type = CASE WHEN IsDownload = 1 THEN 1 WHEN IsLocalMusic = 1 THEN 0 ELSE 2 END, IsDownload = 0");
}

} // namespace zv
