#include "dbmgr/ZVDao/ZVDaoMusicResource.h"

#include "dbmgr/ZVDao/ZVDaoTask.h"

namespace zvsync {
namespace {

using namespace ResourceOwner;
using File = CMusicResources;

const zv::sqlite::Table<File> kFiles("musicResource", {{"id", &File::id},
                                                       {"type", &File::type},
                                                       {"rid", &File::rid},
                                                       {"title", &File::title},
                                                       {"artist", &File::artist},
                                                       {"album", &File::album},
                                                       {"duration", &File::duration},
                                                       {"source", &File::source},
                                                       {"genre", &File::genre},
                                                       {"year", &File::year},
                                                       {"comment", &File::comment},
                                                       {"has_mv", &File::has_mv},
                                                       {"mv_quality", &File::mv_quality},
                                                       {"file", &File::file},
                                                       {"format", &File::format},
                                                       {"bitrate", &File::bitrate},
                                                       {"sig", &File::sig},
                                                       {"sample_rate", &File::sample_rate},
                                                       {"total_size", &File::total_size},
                                                       {"channel_num", &File::channel_num},
                                                       {"track", &File::track},
                                                       {"owner", &File::owner},
                                                       {"dir", &File::dir},
                                                       {"is_completed", &File::is_completed},
                                                       {"start", &File::start},
                                                       {"end", &File::end},
                                                       {"last_play", &File::last_play},
                                                       {"charge_status", &File::charge_status},
                                                       {"pay_status", &File::pay_status},
                                                       {"isdownload", &File::isdownload},
                                                       {"isencrypt", &File::isencrypt},
                                                       {"ischeck", &File::ischeck},
                                                       {"fpay", &File::fpay},
                                                       {"rregionCode", &File::rregionCode}});

const std::string kSelect = kFiles.select() + " WHERE ";
const std::string kCount = "SELECT COUNT(1) FROM musicResource WHERE ";
// The row with a song's highest bit rate, once grouped by rid. The paid-music columns read as empty.
const std::string kSelectBestRate =
    "SELECT id, type, rid, title, artist, album, duration, source, genre, year, comment, has_mv, mv_quality, file, "
    "format, MAX(bitrate), sig, sample_rate, total_size, channel_num, track, owner, dir, is_completed, start, end, "
    "last_play, 0, 0, 0, 0, 0, 0, '' FROM musicResource WHERE ";

std::string completeAndHeldBy(int bits)
{
    return "(is_completed = 1 AND (owner & " + std::to_string(bits) + ") != 0)";
}

const std::string kLocal = "owner IN (" + std::to_string(kLibrary) + ", " + std::to_string(kWiFi) + ")";
const std::string kKeptRow = kLocal + " OR " + completeAndHeldBy(kKept | kDownload);
const std::string kKeptSong = completeAndHeldBy(kKept | kDownload | kOffline);
const std::string kDownloaded = completeAndHeldBy(kDownload | kOffline);
const std::string kFileRow = "rid <= 0 OR is_completed = 1";

/// The files from which a song of this kind can be played.
std::string playableAs(SongKind kind)
{
    if (kind == SongKind::LocalFile || kind == SongKind::Library)
        return "owner = " + std::to_string(kLibrary);
    if (kind == SongKind::WiFi)
        return "owner = " + std::to_string(kWiFi);
    return completeAndHeldBy(kKept | kDownload | kCache | kOffline);
}

const std::string kJoin = " FROM task JOIN musicResource ON task.fkey = musicResource.id WHERE ";
// These take the task type and a set of owner bits.
const std::string kHeldBy = "task.type = ? AND (owner & ?) != 0";
const std::string kNotHeldBy = "task.type = ? AND (owner & ?) = 0";
const std::string kFinished = kHeldBy + " AND progress = task.total_size AND task.total_size != 0";
const std::string kUnfinished = kHeldBy + " AND (progress != task.total_size OR task.total_size = 0)";

std::string selectTasks(const std::string& condition)
{
    return "SELECT " + taskTable().columns() + ", " + kFiles.columns() + kJoin + condition;
}

std::string countTasks(const std::string& condition)
{
    return "SELECT COUNT(1)" + kJoin + condition;
}

DownloadTaskRecord downloadFromRow(const zv::sqlite::Row& row)
{
    return {taskTable()(row), kFiles(row, taskTable().columnCount())};
}

} // namespace

bool ZVDaoMusicResource::CreateTable() const
{
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS musicResource (id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER NOT NULL, "
        "rid INTEGER NOT NULL, title TEXT NOT NULL, artist TEXT, album TEXT, duration TEXT, source TEXT, "
        "genre TEXT, year INTEGER, comment TEXT, has_mv INTEGER, mv_quality TEXT,file TEXT, format TEXT, "
        "bitrate INTEGER, sig TEXT, sample_rate INTEGER, total_size INTEGER, channel_num INTEGER, track TEXT, "
        "owner INTEGER, dir INTEGER, is_completed INTEGER, start TEXT, end TEXT, last_play TEXT,"
        "charge_status INTEGER,pay_status INTEGER,isdownload INTEGER,isencrypt INTEGER default 0,"
        "ischeck INTEGER default 0,fpay INTEGER default 0,rregionCode TEXT);");
}

bool ZVDaoMusicResource::AddResourceColumns() const
{
    const auto add = [this](const char* column, const char* type) {
        return db_.addColumn("musicResource", column, type);
    };
    return add("charge_status", "INTEGER") && add("pay_status", "INTEGER") &&
           db_.run("UPDATE musicResource SET charge_status = 0, pay_status = 0") &&
           add("isencrypt", "INTEGER default 0") && add("ischeck", "INTEGER default 0") &&
           add("fpay", "INTEGER default 0") && add("isdownload", "INTEGER") && add("rregionCode", "TEXT");
}

bool ZVDaoMusicResource::InsertResource(CMusicResources& resource) const
{
    return db_.insert(kFiles, resource);
}

bool ZVDaoMusicResource::InsertResources(std::span<CMusicResources> resources) const
{
    return db_.insertAll(kFiles, resources);
}

bool ZVDaoMusicResource::DeleteResourceById(qint64 id) const
{
    return db_.run("DELETE FROM musicResource WHERE id = ?", id);
}

bool ZVDaoMusicResource::DeleteOwner16Rows() const
{
    return db_.run("DELETE FROM musicResource WHERE owner = ?", kLibrary);
}

bool ZVDaoMusicResource::UpdateResourceRow(const CMusicResources& resource) const
{
    return db_.update(kFiles, resource);
}

bool ZVDaoMusicResource::UpdateResourceRows(std::span<const CMusicResources> resources) const
{
    return std::ranges::all_of(resources, [this](const File& file) { return UpdateResourceRow(file); });
}

bool ZVDaoMusicResource::UpdateResourceOwner(qint64 id, int owner) const
{
    return db_.run("UPDATE musicResource SET owner = ? WHERE id = ?", owner, id);
}

bool ZVDaoMusicResource::UpdateResourceDir(qint64 id, int dir) const
{
    return db_.run("UPDATE musicResource SET dir = ? WHERE id = ?", dir, id);
}

bool ZVDaoMusicResource::UpdateResourceCompleted(qint64 id, bool completed) const
{
    return db_.run("UPDATE musicResource SET is_completed = ? WHERE id = ?", completed, id);
}

bool ZVDaoMusicResource::UpdateResourceStart(qint64 id, const QString& start) const
{
    return db_.run("UPDATE musicResource SET start = ? WHERE id = ?", start, id);
}

bool ZVDaoMusicResource::UpdateResourceEnd(qint64 id, const QString& end) const
{
    return db_.run("UPDATE musicResource SET end = ? WHERE id = ?", end, id);
}

bool ZVDaoMusicResource::UpdateResourceLastPlay(qint64 id, const QString& lastPlay) const
{
    return db_.run("UPDATE musicResource SET last_play = ? WHERE id = ?", lastPlay, id);
}

bool ZVDaoMusicResource::SetRidToId(qint64 id) const
{
    return db_.run("UPDATE musicResource SET rid = id WHERE id = ?", id);
}

std::optional<CMusicResources> ZVDaoMusicResource::SelectResourceById(qint64 id) const
{
    return db_.row(kFiles, kSelect + "id = ?", id);
}

std::optional<CMusicResources> ZVDaoMusicResource::SelectResourceByFile(const QString& file) const
{
    return db_.row(kFiles, kSelect + "file = ?", file);
}

std::optional<CMusicResources> ZVDaoMusicResource::SelectPlayableResource(qint64 rid) const
{
    return db_.row(kFiles,
                   kSelect + "rid = ? AND ((is_completed = 1 AND owner != ?) OR owner = ?) ORDER BY bitrate DESC", rid,
                   kLibrary, kWiFi);
}

std::optional<CMusicResources> ZVDaoMusicResource::SelectResourceByText(qint64 rid, const QString& title,
                                                                        const QString& artist, SongKind kind) const
{
    return db_.row(kFiles, kSelect + "rid = ? AND title = ? AND artist = ? AND type = ?", rid, title, artist, kind);
}

std::optional<CMusicResources> ZVDaoMusicResource::SelectResourceWithOwnerBits(qint64 rid, int mask) const
{
    return db_.row(kFiles, kSelect + "rid = ? AND (owner & ?) != 0", rid, mask);
}

std::optional<CMusicResources> ZVDaoMusicResource::SelectBestFileOfSong(qint64 rid, SongKind kind) const
{
    return SelectFileOfSongAtRate(rid, 0, kind);
}

std::optional<CMusicResources> ZVDaoMusicResource::SelectFileOfSongAtRate(qint64 rid, int bitrate, SongKind kind) const
{
    return db_.row(kFiles,
                   kSelect + "rid = ? AND ? IN (0, bitrate) AND " + playableAs(kind) + " ORDER BY bitrate DESC, id",
                   rid, bitrate);
}

std::optional<CMusicResources> ZVDaoMusicResource::SelectLatestResourceOfSong(qint64 rid, int bitrate) const
{
    return rid == 0 ? std::nullopt
                    : db_.row(kFiles, kSelect + "rid = ? AND ? IN (0, bitrate) ORDER BY id DESC", rid, bitrate);
}

bool ZVDaoMusicResource::HasLocalFileRow(const QString& file) const
{
    return db_.exists("SELECT 1 FROM musicResource WHERE type = ? AND file = ?", SongKind::LocalFile, file);
}

Rows<CMusicResources> ZVDaoMusicResource::SelectResourcesByIds(const std::vector<qint64>& ids) const
{
    return db_.rows(kFiles, kSelect + "id IN (SELECT value FROM json_each(?))", ids);
}

Rows<CMusicResources> ZVDaoMusicResource::SelectResourcesOfSong(qint64 rid) const
{
    return db_.rows(kFiles, kSelect + "rid = ? ORDER BY bitrate DESC", rid);
}

Rows<CMusicResources> ZVDaoMusicResource::SelectCachedFilesOfSong(qint64 rid) const
{
    return db_.rows(kFiles,
                    kSelect + "rid = ? AND " + completeAndHeldBy(kCache | kPrefetch | kKept | kOffline) +
                        " ORDER BY bitrate DESC",
                    rid);
}

Rows<CMusicResources> ZVDaoMusicResource::SelectKeptRows() const
{
    return db_.rows(kFiles, kSelect + kKeptRow);
}

Rows<CMusicResources> ZVDaoMusicResource::SelectKeptSongsBestRate() const
{
    return db_.rows(kFiles, kSelectBestRate + kKeptSong + " GROUP BY rid UNION ALL " + kSelect + kLocal);
}

Rows<CMusicResources> ZVDaoMusicResource::SelectFileRows() const
{
    return db_.rows(kFiles, kSelect + kFileRow + " ORDER BY id DESC");
}

Rows<CMusicResources> ZVDaoMusicResource::SelectDownloadedSongs() const
{
    return db_.rows(kFiles, kSelect + kDownloaded + " GROUP BY rid ORDER BY id DESC");
}

Rows<CMusicResources> ZVDaoMusicResource::SelectDownloadedBestRate() const
{
    return db_.rows(kFiles, kSelectBestRate + completeAndHeldBy(kDownload) + " GROUP BY rid ORDER BY id DESC");
}

std::optional<int> ZVDaoMusicResource::CountKeptRows() const
{
    return db_.value<int>(kCount + kKeptRow);
}

std::optional<int> ZVDaoMusicResource::CountKeptSongs() const
{
    return db_.value<int>("SELECT (SELECT COUNT(DISTINCT rid) FROM musicResource WHERE " + kKeptSong + ") + (" +
                          kCount + kLocal + ")");
}

std::optional<int> ZVDaoMusicResource::CountFileRows() const
{
    return db_.value<int>(kCount + kFileRow);
}

std::optional<int> ZVDaoMusicResource::CountDownloadedSongs() const
{
    return db_.value<int>("SELECT COUNT(DISTINCT rid) FROM musicResource WHERE " + kDownloaded);
}

std::optional<DownloadTaskRecord> ZVDaoMusicResource::SelectDownloadOfSong(qint64 rid, int bitrate) const
{
    return db_.row(downloadFromRow, selectTasks("rid = ? AND bitrate = ?"), rid, bitrate);
}

Rows<DownloadTaskRecord> ZVDaoMusicResource::SelectFinishedDownloadTasks() const
{
    return db_.rows(downloadFromRow, selectTasks(kFinished), CTaskInfo::kDownload, kDownload);
}

Rows<DownloadTaskRecord> ZVDaoMusicResource::SelectUnfinishedDownloadTasks() const
{
    return db_.rows(downloadFromRow, selectTasks(kUnfinished), CTaskInfo::kDownload, kDownload);
}

std::optional<int> ZVDaoMusicResource::CountDownloadTasks() const
{
    return db_.value<int>(countTasks(kHeldBy), CTaskInfo::kDownload, kDownload);
}

std::optional<int> ZVDaoMusicResource::CountFinishedDownloadTasks() const
{
    return db_.value<int>(countTasks(kFinished), CTaskInfo::kDownload, kDownload);
}

std::optional<int> ZVDaoMusicResource::CountUnfinishedDownloadTasks() const
{
    return db_.value<int>(countTasks(kUnfinished), CTaskInfo::kDownload, kDownload);
}

Rows<DownloadTaskRecord> ZVDaoMusicResource::SelectOtherTasks() const
{
    return db_.rows(downloadFromRow, selectTasks(kNotHeldBy), CTaskInfo::kDownload, kDownload | kOffline);
}

Rows<DownloadTaskRecord> ZVDaoMusicResource::SelectOtherTasksUpTo(int limit) const
{
    return db_.rows(downloadFromRow, selectTasks(kNotHeldBy) + " LIMIT ?", CTaskInfo::kDownload, kDownload | kCache,
                    limit);
}

std::optional<int> ZVDaoMusicResource::CountOtherTasks() const
{
    return db_.value<int>(countTasks(kNotHeldBy), CTaskInfo::kDownload, kDownload | kCache);
}

} // namespace zvsync
