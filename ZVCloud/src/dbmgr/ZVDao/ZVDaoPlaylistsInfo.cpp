#include "dbmgr/ZVDao/ZVDaoPlaylistsInfo.h"

namespace zvsync {
namespace {

const zv::sqlite::Table<CPlayListInfo> kLists("playlistsInfo", {{"id", &CPlayListInfo::id},
                                                                {"uid", &CPlayListInfo::uid},
                                                                {"title", &CPlayListInfo::title},
                                                                {"type", &CPlayListInfo::type},
                                                                {"pid", &CPlayListInfo::pid},
                                                                {"version", &CPlayListInfo::version},
                                                                {"op", &CPlayListInfo::op},
                                                                {"desc", &CPlayListInfo::desc},
                                                                {"sort_type", &CPlayListInfo::sort_type},
                                                                {"serial", &CPlayListInfo::serial},
                                                                {"sicon", &CPlayListInfo::sicon}});

CPlayListInfo listFromRow(const zv::sqlite::Row& row)
{
    CPlayListInfo list = kLists(row);
    list.uid = uidOrNoUser(list.uid);
    return list;
}

CPlayListInfo countedListFromRow(const zv::sqlite::Row& row)
{
    CPlayListInfo list = listFromRow(row);
    list.count = row.get<int>(kLists.columnCount());
    return list;
}

/// A user's lists that are not marked as deleted, each with its number of rows in `items`. Takes uid, op and type.
std::string selectCounted(const char* items, const char* typeTest)
{
    return "SELECT " + kLists.columns() + ", (SELECT COUNT(1) FROM " + items +
           " WHERE playlist_id = playlistsInfo.id) FROM playlistsInfo WHERE uid = ? AND op != ? AND " + typeTest +
           " ORDER BY id";
}

const std::string kSelectOfType = selectCounted("playlistMusics", "type = ?");
const std::string kSelectNotOfType = selectCounted("playlistMusics", "type != ?");
const std::string kSelectRadioList = selectCounted("playlistRadios", "type = ?");

} // namespace

bool ZVDaoPlaylistsInfo::CreateTable() const
{
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS playlistsInfo (id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL, "
        "title TEXT NOT NULL, type INTEGER NOT NULL, pid INTEGER, version INTEGER, op INTEGER, desc TEXT, "
        "sort_type INTEGER, serial INTEGER, sicon TEXT);"
        "CREATE INDEX IF NOT EXISTS idx_playlistInfo1 ON playlistsInfo (uid)");
}

bool ZVDaoPlaylistsInfo::AddSiconColumn() const
{
    return db_.addColumn("playlistsInfo", "sicon", "TEXT");
}

bool ZVDaoPlaylistsInfo::Insert(CPlayListInfo& list) const
{
    return db_.insert(kLists, list);
}

bool ZVDaoPlaylistsInfo::InsertList(std::span<CPlayListInfo> lists) const
{
    return db_.insertAll(kLists, lists);
}

bool ZVDaoPlaylistsInfo::InsertFixedList(PlaylistType type) const
{
    CPlayListInfo list{.title = fixedTitle(type), .type = type};
    return Insert(list);
}

bool ZVDaoPlaylistsInfo::Delete(qint64 id) const
{
    return db_.run("DELETE FROM playlistsInfo WHERE id = ?", id);
}

bool ZVDaoPlaylistsInfo::SetOp(qint64 id, SyncOp op) const
{
    return db_.run("UPDATE playlistsInfo SET op = ? WHERE id = ?", op, id);
}

bool ZVDaoPlaylistsInfo::SetOpForUser(const QString& uid, SyncOp op) const
{
    return db_.run("UPDATE playlistsInfo SET op = ? WHERE uid = ?", op, uid);
}

bool ZVDaoPlaylistsInfo::Rename(qint64 id, const QString& title, SyncOp op) const
{
    return db_.run("UPDATE playlistsInfo SET title = ?, op = ? WHERE id = ?", title, op, id);
}

bool ZVDaoPlaylistsInfo::SetIcon(qint64 id, const QString& icon) const
{
    return db_.run("UPDATE playlistsInfo SET sicon = ? WHERE id = ?", icon, id);
}

bool ZVDaoPlaylistsInfo::Update(const CPlayListInfo& list) const
{
    return db_.update(kLists, list);
}

std::optional<qint64> ZVDaoPlaylistsInfo::FindIdByTitle(const QString& title, const QString& uid) const
{
    return db_.value<qint64>("SELECT id FROM playlistsInfo WHERE title = ? AND uid = ?", title, uid);
}

bool ZVDaoPlaylistsInfo::HasTitleOfType(const QString& title, PlaylistType type) const
{
    return db_.exists("SELECT 1 FROM playlistsInfo WHERE title = ? AND type = ?", title, type);
}

qint64 ZVDaoPlaylistsInfo::GetTempPlaylistId() const
{
    constexpr auto kType = PlaylistType::StoredTemp;
    if (!HasTitleOfType(fixedTitle(kType), kType) && !InsertFixedList(kType))
        return 0;
    return db_.value<qint64>("SELECT id FROM playlistsInfo WHERE title = ? AND type = ?", fixedTitle(kType), kType)
        .value_or(0);
}

std::optional<CPlayListInfo> ZVDaoPlaylistsInfo::GetById(qint64 id) const
{
    return db_.row(listFromRow, kLists.select() + " WHERE id = ?", id);
}

Rows<CPlayListInfo> ZVDaoPlaylistsInfo::LoadDeleted(const QString& uid) const
{
    return db_.rows(listFromRow, kLists.select() + " WHERE uid = ? AND op = ? ORDER BY id", uid, SyncOp::Delete);
}

Rows<CPlayListInfo> ZVDaoPlaylistsInfo::LoadSongLists(const QString& uid) const
{
    return db_.rows(countedListFromRow, kSelectNotOfType, uid, SyncOp::Delete, PlaylistType::Radio);
}

Rows<CPlayListInfo> ZVDaoPlaylistsInfo::LoadGeneralLists(const QString& uid) const
{
    return db_.rows(countedListFromRow, kSelectOfType, uid, SyncOp::Delete, PlaylistType::General);
}

Rows<CPlayListInfo> ZVDaoPlaylistsInfo::LoadRadioList(const QString& uid) const
{
    return db_.rows(countedListFromRow, kSelectRadioList + " LIMIT 1", uid, SyncOp::Delete, PlaylistType::Radio);
}

std::optional<CPlayListInfo> ZVDaoPlaylistsInfo::GetByType(const QString& uid, PlaylistType type) const
{
    return db_.row(countedListFromRow, kSelectOfType, uid, SyncOp::Delete, type);
}

std::optional<CPlayListInfo> ZVDaoPlaylistsInfo::GetRadioList(const QString& uid) const
{
    return db_.row(countedListFromRow, kSelectRadioList, uid, SyncOp::Delete, PlaylistType::Radio);
}

} // namespace zvsync
