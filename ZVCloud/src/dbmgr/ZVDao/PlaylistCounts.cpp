/*
 * Counts the items of many playlists with one grouped query and writes the results back through a
 * map from list id to record. Lists of the other kind are left alone.
 */
#include "dbmgr/ZVDao/PlaylistCounts.h"

namespace zvsync {

bool fillCounts(zv::sqlite::Database& db, std::span<CPlayListInfo> lists, ListItems items)
{
    const bool stations = items == ListItems::Stations;
    std::map<qint64, CPlayListInfo*> listsById;
    std::vector<qint64> ids;
    for (CPlayListInfo& list : lists) {
        // A repeated id enters the map once, so only the first list with it gets the count.
        if ((list.type == PlaylistType::Radio) == stations && listsById.emplace(list.id, &list).second)
            ids.push_back(list.id);
    }
    const std::string table = stations ? "playlistRadios" : "playlistMusics";
    const auto counts =
        db.rows([](const zv::sqlite::Row& row) { return std::pair(row.get<qint64>(0), row.get<int>(1)); },
                "SELECT playlist_id, COUNT(1) FROM " + table +
                    " WHERE playlist_id IN (SELECT value FROM json_each(?)) GROUP BY playlist_id",
                ids);
    if (!counts)
        return false;
    for (const auto& [id, count] : *counts)
        listsById.at(id)->count = count;
    return true;
}

} // namespace zvsync
