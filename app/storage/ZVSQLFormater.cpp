/*
 * Builds the SQL text that creates, extends and drops tables, and runs none of it. Creation looks
 * the name up in a fixed map of column lists; the other two only join their arguments, unquoted
 * and unescaped, so callers must pass names that are valid SQL as they stand.
 */
#include "app/storage/ZVSQLFormater.h"

#include <map>

namespace {

// The three song tables share this layout except for one integer column, so
// songColumns("DownloadFinish") differs from songColumns("IsDownload") in that name alone.
std::string songColumns(const std::string& ownColumn)
{
    return "(ID INTEGER PRIMARY KEY AUTOINCREMENT,Type INTEGER,PersistentId INTEGER,Title TEXT,Artist TEXT,Album TEXT,"
           "Duration INTEGER,Source TEXT,HasMV INTEGER,MVQuality TEXT,PlayListId INTEGER,IsLocalMusic INTEGER," +
           ownColumn + " INTEGER,MusicQuality TEXT,PayFlag INTEGER,MediaQualityInfo TEXT);";
}

const std::map<std::string, std::string> kColumnsOfTable{
    {"PlayList", songColumns("IsDownload")},
    {"RecentList", songColumns("IsDownload")},
    {"DownLoadList", songColumns("DownloadFinish")},
    {"LastIndex", "(PlayID INTEGER,ImageUrl TEXT,CurrentTime TEXT,TotalTime INTEGER, PlayResID TEXT, StartPos INTEGER, "
                  "EndPos INTEGER);"},
    {"DBVersion", "(ID INTEGER PRIMARY KEY AUTOINCREMENT,Version TEXT);"},
    {"Share", "(k TEXT PRIMARY KEY , v TEXT);"},
};

} // namespace

std::string ZVSQLFormater::createTableSQLStatement(const std::string& table)
{
    const auto columns = kColumnsOfTable.find(table);
    return "CREATE TABLE IF NOT EXISTS " + table + (columns != kColumnsOfTable.end() ? columns->second : "");
}

std::string ZVSQLFormater::addTableSQLStatement(const std::string& table, const std::string& column)
{
    return "ALTER TABLE " + table + " ADD COLUMN " + column;
}

std::string ZVSQLFormater::deleteTableSQLStatement(const std::string& table)
{
    return "DROP TABLE " + table;
}
