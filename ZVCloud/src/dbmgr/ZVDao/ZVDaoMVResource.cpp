/*
 * Keeps rows about music-video files and finds them by id, by rid and mv_quality, or by file_type.
 * Record reads and inserts map columns through kVideos. The usage columns download_time,
 * last_playtime and receive_size are in neither CreateTable nor kVideos: the methods that use them
 * call AddUsageColumn first, and their values do not reach a CMVInfo.
 */
#include "dbmgr/ZVDao/ZVDaoMVResource.h"

namespace zvsync {
namespace {

const zv::sqlite::Table<CMVInfo> kVideos("mvInfo", {{"id", &CMVInfo::id},
                                                    {"rid", &CMVInfo::rid},
                                                    {"name", &CMVInfo::name},
                                                    {"artist", &CMVInfo::artist},
                                                    {"album", &CMVInfo::album},
                                                    {"format", &CMVInfo::format},
                                                    {"bitrate", &CMVInfo::bitrate},
                                                    {"mv_quality", &CMVInfo::mv_quality},
                                                    {"file_name", &CMVInfo::file_name},
                                                    {"file_size", &CMVInfo::file_size},
                                                    {"file_type", &CMVInfo::file_type},
                                                    {"mv_pic", &CMVInfo::mv_pic}});

// Has two placeholders, so its users bind rid and then quality, after the values of their own SET
// clause.
const std::string kOfQuality = " WHERE rid = ? AND mv_quality = ?";

} // namespace

bool ZVDaoMVResource::CreateTable() const
{
    // The index is not unique, so several rows may share a rid and quality. Its leading rid also
    // serves the lookups by rid alone.
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS mvInfo (id INTEGER PRIMARY KEY AUTOINCREMENT, rid INTEGER, name TEXT NOT NULL, "
        "artist TEXT, album TEXT, format TEXT, bitrate INTEGER, mv_quality TEXT,file_name TEXT, file_size INTEGER, "
        "file_type INTEGER, mv_pic TEXT);"
        "CREATE INDEX IF NOT EXISTS idx_mvInfo ON mvInfo (rid,mv_quality)");
}

bool ZVDaoMVResource::InsertMV(CMVInfo& video) const
{
    return db_.insert(kVideos, video);
}

bool ZVDaoMVResource::InsertMVs(std::span<CMVInfo> videos) const
{
    return db_.insertAll(kVideos, videos);
}

bool ZVDaoMVResource::DeleteMVById(qint64 id) const
{
    return db_.run("DELETE FROM mvInfo WHERE id = ?", id);
}

bool ZVDaoMVResource::DeleteMVsByFileType(int fileType) const
{
    return db_.run("DELETE FROM mvInfo WHERE file_type = ?", fileType);
}

bool ZVDaoMVResource::UpdateMVFileSize(qint64 rid, const QString& quality, qint64 size) const
{
    return db_.run("UPDATE mvInfo SET file_size = ?" + kOfQuality, size, rid, quality);
}

bool ZVDaoMVResource::UpdateMVFileType(qint64 rid, const QString& quality, int fileType, qint64 downloadTime) const
{
    // The column must exist before the UPDATE is prepared, since SQLite rejects a statement that
    // names an unknown column. If adding it fails, file_type stays unchanged too.
    return AddUsageColumn("download_time") && db_.run("UPDATE mvInfo SET file_type = ?, download_time = ?" + kOfQuality,
                                                      fileType, downloadTime, rid, quality);
}

bool ZVDaoMVResource::UpdateMVPicture(qint64 rid, const QString& picture) const
{
    // Sets the picture for all qualities of the video, since the condition is on rid alone.
    return db_.run("UPDATE mvInfo SET mv_pic = ? WHERE rid = ?", picture, rid);
}

bool ZVDaoMVResource::UpdateMVLastPlayTime(qint64 rid, const QString& quality, qint64 time) const
{
    return AddUsageColumn("last_playtime") &&
           db_.run("UPDATE mvInfo SET last_playtime = ?" + kOfQuality, time, rid, quality);
}

bool ZVDaoMVResource::UpdateMVReceivedSize(qint64 rid, const QString& quality, qint64 size) const
{
    return AddUsageColumn("receive_size") &&
           db_.run("UPDATE mvInfo SET receive_size = ?" + kOfQuality, size, rid, quality);
}

std::optional<CMVInfo> ZVDaoMVResource::SelectMVById(qint64 id) const
{
    return db_.row(kVideos, kVideos.select() + " WHERE id = ?", id);
}

std::optional<CMVInfo> ZVDaoMVResource::SelectMVOfQuality(qint64 rid, const QString& quality) const
{
    return db_.row(kVideos, kVideos.select() + kOfQuality, rid, quality);
}

Rows<CMVInfo> ZVDaoMVResource::SelectAllMVs() const
{
    return db_.rows(kVideos, kVideos.select());
}

Rows<CMVInfo> ZVDaoMVResource::SelectMVsOfSong(qint64 rid) const
{
    return db_.rows(kVideos, kVideos.select() + " WHERE rid = ?", rid);
}

Rows<CMVInfo> ZVDaoMVResource::SelectMVsByFileType(int fileType) const
{
    return AddUsageColumn("download_time")
               ? db_.rows(kVideos, kVideos.select() + " WHERE file_type = ? ORDER BY download_time DESC", fileType)
               : std::nullopt;
}

Rows<CMVInfo> ZVDaoMVResource::SelectStaleMVs(qint64 time) const
{
    // A file with no recorded play has last_playtime 0, so it counts as stale for a positive time:
    // with a limit of 1000, cached rows at 0 and 999 are returned and one at 1000 is not.
    return AddUsageColumn("last_playtime")
               ? db_.rows(kVideos, kVideos.select() + " WHERE file_type = ? AND last_playtime < ?",
                          CMVInfo::kCachedFile, time)
               : std::nullopt;
}

int ZVDaoMVResource::CountMVsByFileType(int fileType) const
{
    // A failed query also gives 0, so the result cannot tell an error from no matches.
    return db_.value<int>("SELECT COUNT(1) FROM mvInfo WHERE file_type = ?", fileType).value_or(0);
}

std::optional<QString> ZVDaoMVResource::GetMVPicture(qint64 rid) const
{
    // A NULL mv_pic is left out too, because comparing NULL with != never yields true in SQL.
    return db_.value<QString>("SELECT mv_pic FROM mvInfo WHERE mv_pic != '' AND rid = ? AND file_type = ?", rid,
                              CMVInfo::kDownloadedFile);
}

bool ZVDaoMVResource::AddUsageColumn(const char* column) const
{
    // Runs on each use, so the callers depend on addColumn succeeding for a column that is already
    // there. The default gives older rows 0 instead of NULL, without which the last_playtime
    // comparison would skip them.
    return db_.addColumn("mvInfo", column, "INTEGER default 0");
}

} // namespace zvsync
