#include "dbmgr/ZVDao/ZVDaoPlaylistRadios.h"

#include "dbmgr/ZVDao/PlaylistCounts.h"

namespace zvsync {
namespace {

const zv::sqlite::Table<CRadioItemInfo> kStations("playlistRadios", {{"id", &CRadioItemInfo::id},
                                                                     {"playlist_id", &CRadioItemInfo::playlist_id},
                                                                     {"rid", &CRadioItemInfo::rid},
                                                                     {"title", &CRadioItemInfo::title},
                                                                     {"img", &CRadioItemInfo::img},
                                                                     {"desc", &CRadioItemInfo::desc},
                                                                     {"count", &CRadioItemInfo::count},
                                                                     {"digest", &CRadioItemInfo::digest}});

} // namespace

bool ZVDaoPlaylistRadios::CreateTable() const
{
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS playlistRadios (id INTEGER PRIMARY KEY AUTOINCREMENT, playlist_id INTEGER, "
        "rid INTEGER NOT NULL, title TEXT NOT NULL, img TEXT, desc TEXT, count INTEGER, digest TEXT, "
        "FOREIGN KEY (playlist_id) REFERENCES playlistsInfo (id));"
        "CREATE INDEX IF NOT EXISTS idx_playlistRadios1 ON playlistRadios (playlist_id);"
        "CREATE INDEX IF NOT EXISTS idx_playlistRadios2 ON playlistRadios (rid)");
}

bool ZVDaoPlaylistRadios::InsertRadio(qint64 list, CRadioItemInfo& station) const
{
    station.playlist_id = list;
    return db_.insert(kStations, station);
}

bool ZVDaoPlaylistRadios::InsertRadios(qint64 list, std::span<CRadioItemInfo> stations) const
{
    return std::ranges::all_of(stations, [&](CRadioItemInfo& station) { return InsertRadio(list, station); });
}

bool ZVDaoPlaylistRadios::DeleteRadio(qint64 list, qint64 id) const
{
    return db_.run("DELETE FROM playlistRadios WHERE id = ? AND playlist_id = ?", id, list);
}

bool ZVDaoPlaylistRadios::DeleteRadioByRid(qint64 list, qint64 rid) const
{
    return db_.run("DELETE FROM playlistRadios WHERE playlist_id = ? AND rid = ?", list, rid);
}

bool ZVDaoPlaylistRadios::DeleteAllRadios(qint64 list) const
{
    return db_.run("DELETE FROM playlistRadios WHERE playlist_id = ?", list);
}

bool ZVDaoPlaylistRadios::SetCount(qint64 id, qint64 count) const
{
    return db_.run("UPDATE playlistRadios SET count = ? WHERE id = ?", count, id);
}

bool ZVDaoPlaylistRadios::SetCountByRid(qint64 rid, qint64 count) const
{
    return db_.run("UPDATE playlistRadios SET count = ? WHERE rid = ?", count, rid);
}

bool ZVDaoPlaylistRadios::UpdateRadio(const CRadioItemInfo& station) const
{
    return db_.run("UPDATE playlistRadios SET title = ?, img = ?, desc = ?, count = ?, digest = ? WHERE rid = ?",
                   station.title, station.img, station.desc, station.count, station.digest, station.rid);
}

Rows<CRadioItemInfo> ZVDaoPlaylistRadios::GetRadios(qint64 list) const
{
    return db_.rows(kStations, kStations.select() + " WHERE playlist_id = ? ORDER BY id", list);
}

std::optional<int> ZVDaoPlaylistRadios::CountRadios(qint64 list) const
{
    return db_.value<int>("SELECT COUNT(1) FROM playlistRadios WHERE playlist_id = ?", list);
}

bool ZVDaoPlaylistRadios::FillRadioCounts(std::span<CPlayListInfo> lists) const
{
    return fillCounts(db_, lists, ListItems::Stations);
}

} // namespace zvsync
