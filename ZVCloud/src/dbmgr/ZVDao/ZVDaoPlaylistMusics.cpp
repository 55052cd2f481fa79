#include "dbmgr/ZVDao/ZVDaoPlaylistMusics.h"

#include "dbmgr/ZVDao/PlaylistCounts.h"
#include "platform/Clock.h"

#include <limits>

namespace zvsync {
namespace {

using Song = CMediaItemInfo;

const zv::sqlite::Table<Song> kSongs("playlistMusics", {{"id", &Song::id},
                                                        {"type", &Song::type},
                                                        {"rid", &Song::rid},
                                                        {"title", &Song::title},
                                                        {"artist", &Song::artist},
                                                        {"album", &Song::album},
                                                        {"duration", &Song::duration},
                                                        {"source", &Song::source},
                                                        {"genre", &Song::genre},
                                                        {"year", &Song::year},
                                                        {"comment", &Song::comment},
                                                        {"serial", &Song::serial},
                                                        {"has_mv", &Song::has_mv},
                                                        {"mv_quality", &Song::mv_quality},
                                                        {"res_key", &Song::res_key},
                                                        {"playlist_id", &Song::playlist_id},
                                                        {"charge_status", &Song::charge_status},
                                                        {"pay_status", &Song::pay_status},
                                                        {"isdownload", &Song::isdownload},
                                                        {"isencrypt", &Song::isencrypt},
                                                        {"ischeck", &Song::ischeck},
                                                        {"fpay", &Song::fpay},
                                                        {"quality", &Song::quality},
                                                        {"qualityMTM", &Song::qualityMTM},
                                                        {"rregionCode", &Song::rregionCode}});

// Beside MAX(), SQLite takes the other columns from the row that has the maximum.
const std::string kSelectWithFiles =
    "SELECT " + kSongs.columns() +
    ", dm.id, dm.file, dm.bitrate, dm.owner, dm.dir, dm.is_completed FROM playlistMusics "
    "LEFT JOIN (SELECT musicResource.id, rid, owner, dir, MAX(bitrate) AS bitrate, file, is_completed "
    "FROM task JOIN musicResource ON fkey = musicResource.id WHERE is_completed = 1 AND task.type = 0 GROUP BY rid) "
    "AS dm ON playlistMusics.rid = dm.rid WHERE playlist_id = ?";

PLMediaItemInfo songWithFileFromRow(const zv::sqlite::Row& row)
{
    const int file = kSongs.columnCount();
    return {kSongs(row),
            row.get<qint64>(file),
            row.get<QString>(file + 1),
            row.get<int>(file + 2),
            row.get<int>(file + 3),
            row.get<int>(file + 4),
            row.get<bool>(file + 5)};
}

std::vector<qint64> idsOf(std::span<const Song> songs, qint64 Song::*id)
{
    std::vector<qint64> ids;
    for (const Song& song : songs)
        ids.push_back(song.*id);
    return ids;
}

void numberFrom(int serial, std::span<Song> songs)
{
    for (Song& song : songs)
        song.serial = serial++;
}

/// Bit 63, which tells a stamp from the 0 of a quality that was never refreshed.
constexpr qint64 kStampMark = std::numeric_limits<qint64>::min();

} // namespace

bool ZVDaoPlaylistMusics::CreateTable() const
{
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS playlistMusics (id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER NOT NULL, "
        "rid INTEGER NOT NULL, title TEXT NOT NULL, artist TEXT, album TEXT, duration INTEGER, source TEXT, "
        "genre TEXT, year INTEGER, comment TEXT, serial INTEGER, has_mv INTEGER, mv_quality TEXT,res_key INTEGER, "
        "playlist_id INTEGER,charge_status INTEGER,pay_status INTEGER,isdownload INTEGER,"
        "isencrypt INTEGER default 0,ischeck INTEGER default 0,fpay INTEGER default 0,quality TEXT,"
        "qualityMTM INTEGER default 0,rregionCode TEXT,FOREIGN KEY (playlist_id) REFERENCES playlistsInfo (id));"
        "CREATE INDEX IF NOT EXISTS idx_playlistMusics1 ON playlistMusics (playlist_id);"
        "CREATE INDEX IF NOT EXISTS idx_playlistMusics2 ON playlistMusics (playlist_id, serial)");
}

bool ZVDaoPlaylistMusics::AddColumns() const
{
    const auto add = [this](const char* column, const char* type) {
        return db_.addColumn("playlistMusics", column, type);
    };
    return add("pay_status", "INTEGER") && db_.run("update playlistMusics set pay_status=0") &&
           add("isdownload", "INTEGER") && add("isencrypt", "INTEGER default 0") &&
           add("ischeck", "INTEGER default 0") && add("fpay", "INTEGER default 0") && add("quality", "TEXT") &&
           add("qualityMTM", "INTEGER default 0") && add("rregionCode", "TEXT");
}

bool ZVDaoPlaylistMusics::AppendSongs(qint64 list, std::span<CMediaItemInfo> songs) const
{
    for (Song& song : songs)
        song.playlist_id = list;
    return db_.insertAll(kSongs, songs);
}

bool ZVDaoPlaylistMusics::InsertSongAt(qint64 list, CMediaItemInfo& song, int position) const
{
    return InsertSongsAt(list, {&song, 1}, position);
}

bool ZVDaoPlaylistMusics::InsertSongsAt(qint64 list, std::span<CMediaItemInfo> songs, int position) const
{
    position = std::max(position, 0);
    numberFrom(position, songs);
    return !songs.empty() &&
           db_.run("UPDATE playlistMusics SET serial = serial + ? WHERE playlist_id = ? AND serial >= ?", songs.size(),
                   list, position) &&
           AppendSongs(list, songs);
}

bool ZVDaoPlaylistMusics::CopySongs(qint64 source, qint64 target) const
{
    auto songs = GetSongsBySerial(source);
    if (!songs)
        return false;
    numberFrom(0, *songs);
    return AppendSongs(target, *songs);
}

bool ZVDaoPlaylistMusics::UpdateQuality(const QString& quality, const std::vector<qint64>& rids) const
{
    return db_.run("UPDATE playlistMusics SET quality = ?, qualityMTM = ? WHERE rid IN (SELECT value FROM "
                   "json_each(?)) AND type NOT IN (?, ?, ?)",
                   quality, zv::Clock::secondsSinceEpoch() | kStampMark, rids, SongKind::LocalFile, SongKind::Library,
                   SongKind::WiFi);
}

bool ZVDaoPlaylistMusics::DeleteBySerial(qint64 list, int position) const
{
    return db_.run("DELETE FROM playlistMusics WHERE serial = ? AND playlist_id = ?", position, list);
}

bool ZVDaoPlaylistMusics::DeleteById(qint64 list, qint64 id) const
{
    return db_.run("DELETE FROM playlistMusics WHERE id = ? AND playlist_id = ?", id, list);
}

bool ZVDaoPlaylistMusics::DeleteByIds(const std::vector<qint64>& ids) const
{
    return db_.run("DELETE FROM playlistMusics WHERE id IN (SELECT value FROM json_each(?))", ids);
}

bool ZVDaoPlaylistMusics::DeleteSongs(std::span<const CMediaItemInfo> songs) const
{
    return DeleteByIds(idsOf(songs, &Song::id));
}

bool ZVDaoPlaylistMusics::DeleteAll(qint64 list) const
{
    return db_.run("DELETE FROM playlistMusics WHERE playlist_id = ?", list);
}

bool ZVDaoPlaylistMusics::DeleteAllButLocal(qint64 list) const
{
    return db_.run("DELETE FROM playlistMusics WHERE playlist_id = ? AND type NOT IN (?, ?)", list, SongKind::Library,
                   SongKind::WiFi);
}

bool ZVDaoPlaylistMusics::DeleteRidsFromId(qint64 list, qint64 firstId, std::span<const CMediaItemInfo> songs) const
{
    return db_.run(
        "DELETE FROM playlistMusics WHERE rid IN (SELECT value FROM json_each(?)) AND playlist_id = ? AND id >= ?",
        idsOf(songs, &Song::rid), list, firstId);
}

std::optional<CMediaItemInfo> ZVDaoPlaylistMusics::GetFirst(qint64 list) const
{
    return db_.row(kSongs, kSongs.select() + " WHERE playlist_id = ? ORDER BY id LIMIT 1", list);
}

std::optional<CMediaItemInfo> ZVDaoPlaylistMusics::GetSongById(qint64 id) const
{
    return db_.row(kSongs, kSongs.select() + " WHERE id = ?", id);
}

Rows<CMediaItemInfo> ZVDaoPlaylistMusics::GetSongs(qint64 list) const
{
    return db_.rows(kSongs, kSongs.select() + " WHERE playlist_id = ? ORDER BY id", list);
}

Rows<CMediaItemInfo> ZVDaoPlaylistMusics::GetSongsNewestFirst(qint64 list) const
{
    return db_.rows(kSongs, kSongs.select() + " WHERE playlist_id = ? ORDER BY id DESC", list);
}

Rows<CMediaItemInfo> ZVDaoPlaylistMusics::GetSongsBySerial(qint64 list) const
{
    return db_.rows(kSongs, kSongs.select() + " WHERE playlist_id = ? ORDER BY serial, id", list);
}

Rows<CMediaItemInfo> ZVDaoPlaylistMusics::GetSongsByRid(qint64 rid) const
{
    return db_.rows(kSongs, kSongs.select() + " WHERE rid = ? ORDER BY id", rid);
}

Rows<PLMediaItemInfo> ZVDaoPlaylistMusics::GetSongsWithFiles(qint64 list) const
{
    return db_.rows(songWithFileFromRow, kSelectWithFiles + " ORDER BY playlistMusics.id", list);
}

Rows<PLMediaItemInfo> ZVDaoPlaylistMusics::GetSongsWithFilesByRids(qint64 list, const std::vector<qint64>& rids) const
{
    return db_.rows(songWithFileFromRow,
                    kSelectWithFiles +
                        " AND playlistMusics.rid IN (SELECT value FROM json_each(?)) ORDER BY playlistMusics.id",
                    list, rids);
}

std::optional<int> ZVDaoPlaylistMusics::CountSongs(qint64 list) const
{
    return db_.value<int>("SELECT COUNT(1) FROM playlistMusics WHERE playlist_id = ?", list);
}

bool ZVDaoPlaylistMusics::FillSongCounts(std::span<CPlayListInfo> lists) const
{
    return fillCounts(db_, lists, ListItems::Songs);
}

bool ZVDaoPlaylistMusics::HasSameSong(qint64 list, SongKind kind, qint64 rid, const QString& title,
                                      const QString& artist) const
{
    return db_.exists(
        "SELECT 1 FROM playlistMusics WHERE playlist_id = ? AND type = ? AND rid = ? AND title = ? AND artist = ?",
        list, kind, rid, title, artist);
}

bool ZVDaoPlaylistMusics::HasRid(qint64 list, qint64 rid) const
{
    return db_.exists("SELECT 1 FROM playlistMusics WHERE playlist_id = ? AND rid = ?", list, rid);
}

Rows<qint64> ZVDaoPlaylistMusics::GetPlaylistIdsByResKey(qint64 resKey) const
{
    return db_.rows(zv::sqlite::firstColumn<qint64>,
                    "SELECT playlist_id FROM playlistMusics WHERE res_key = ? GROUP BY playlist_id", resKey);
}

Rows<qint64> ZVDaoPlaylistMusics::GetPlaylistIdsByRid(qint64 rid) const
{
    return db_.rows(zv::sqlite::firstColumn<qint64>, "SELECT playlist_id FROM playlistMusics WHERE rid = ? ORDER BY id",
                    rid);
}

Rows<qint64> ZVDaoPlaylistMusics::GetRids(qint64 list) const
{
    return db_.rows(zv::sqlite::firstColumn<qint64>, "SELECT rid FROM playlistMusics WHERE playlist_id = ?", list);
}

Rows<qint64> ZVDaoPlaylistMusics::GetServiceRids(qint64 list) const
{
    return db_.rows(
        zv::sqlite::firstColumn<qint64>,
        "SELECT rid FROM playlistMusics WHERE playlist_id = ? AND rid != -1 AND type NOT IN (?, ?, ?) ORDER BY id",
        list, SongKind::LocalFile, SongKind::Library, SongKind::WiFi);
}

qint64 ZVDaoPlaylistMusics::GetMaxId(qint64 list) const
{
    return db_.value<qint64>("SELECT MAX(id) FROM playlistMusics WHERE playlist_id = ?", list).value_or(0);
}

} // namespace zvsync
