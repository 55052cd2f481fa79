// The changes of CSynPlaylistManager. Each asks, stores and tells, in this order and under the model's lock.

#include "sync/model/CSynPlaylistManager.h"

namespace zvsync {

using Observer = CObserverPlayList;

// Whatever uid, count and op the caller filled in are overwritten; pid is kept. The uid has to be
// set before ComputeSyncOp, which answers None for a list without an owner. A type other than
// General can be held once only, so a second Favorite list is refused.
std::optional<CPlayListInfo> CSynPlaylistManager::AddPlaylist(List list, bool forced, Songs songs)
{
    const auto lock = Lock();
    list.uid = owner_;
    list.count = 0;
    list.op = ComputeSyncOp(SyncOp::Add, forced, list);
    if ((list.type != PlaylistType::General && find(&List::type, list.type)) ||
        !ask(&Observer::MayAddPlaylist, list, forced) ||
        (!songs.empty() && !ask(&Observer::MayInsertItems, list, 0, songs, forced)))
        return std::nullopt;
    // Together: stored without its songs, a list of the server would be sent back empty with the next edit.
    if (!db_.Transaction([&] { return db_.AddPlaylist(list) && db_.AddMusicToPlaylist(list.id, songs, list.op); }))
        return std::nullopt;

    // Set only now, so that the list is held with the number of songs that were stored with it.
    list.count = int(songs.size());
    hold(list);
    lists_.back()->changedDuringSync = !forced;
    tell(&Observer::OnPlaylistAdded, list, forced);
    if (!songs.empty())
        tell(&Observer::OnItemsInserted, list, 0, songs, forced);
    return list;
}

std::optional<CPlayListInfo> CSynPlaylistManager::CreatePlaylist(const QString& title, bool forced)
{
    return AddPlaylist({.title = title, .type = PlaylistType::General}, forced);
}

bool CSynPlaylistManager::DeletePlaylist(qint64 id, bool forced)
{
    const auto lock = Lock();
    // A General list can be deleted by anybody, a PCDefault list only by the synchronisation, and
    // the other types not at all.
    auto list = FindPlaylist(id);
    const bool deletable =
        list && (list->type == PlaylistType::General || (forced && list->type == PlaylistType::PCDefault));
    if (!deletable || !ask(&Observer::MayRemovePlaylist, *list, forced))
        return false;
    // A list with pid 0 leaves None, as the server has nothing to delete; with pid 42 the
    // listener's deletion leaves Delete, and a forced one InStep.
    list->op = ComputeSyncOp(SyncOp::Delete, forced, *list);
    if (!db_.Transaction([&] { return db_.DeletePlaylist(id, list->op); }))
        return false;
    // The observers hear of the removal while the list is still among lists_; it is erased last,
    // and only once the database has let it go.
    tell(&Observer::OnPlaylistRemoved, *list, forced);
    std::erase_if(lists_, [id](const auto& held) { return held->id == id; });
    return true;
}

bool CSynPlaylistManager::RenamePlaylist(qint64 id, const QString& title, bool forced)
{
    const auto lock = Lock();
    CSyncPlayListData* list = find(&List::id, id);
    if (!list || !ask(&Observer::MayRenamePlaylist, *list, title, forced))
        return false;
    // A forced rename keeps the op that the list already has. ComputeSyncOp would answer InStep,
    // and a change of the songs that is still pending would be forgotten. For the listener's
    // rename of a General list with pid 0 the answer stays Add.
    const SyncOp pending = forced ? list->op : ComputeSyncOp(SyncOp::Rename, false, *list);
    if (!db_.RenamePlaylist(id, title, pending))
        return false;
    list->title = title;
    list->op = pending;
    list->changedDuringSync |= !forced;
    tell(&Observer::OnPlaylistRenamed, *list, title, forced);
    return true;
}

// The observers are told but not asked, and op and changedDuringSync stay untouched, so a new icon
// leaves nothing pending. The database gets an empty string in place of a null one, while the list
// keeps the icon as passed.
bool CSynPlaylistManager::SetSmallIcon(qint64 id, const QString& icon)
{
    const auto lock = Lock();
    CSyncPlayListData* list = find(&List::id, id);
    if (!list || !db_.SetPlaylistIcon(id, icon.isNull() ? QString("") : icon))
        return false;
    list->sicon = icon;
    tell(&Observer::OnSmallIconChanged, *list, icon);
    return true;
}

bool CSynPlaylistManager::InsertItems(qint64 id, Songs songs, int index, bool forced)
{
    const auto lock = Lock();
    CSyncPlayListData* list = find(&List::id, id);
    if (!list || songs.empty() || list->type == PlaylistType::Radio)
        return false;

    const bool isRecent = list->type == PlaylistType::Recent;
    // Holding the songs until the method returns lets the lookup, the insert and the trimming
    // below work on one loaded copy.
    const auto recentSongs = isRecent ? list->AcquireItems() : nullptr;
    if (isRecent) {
        const CMediaItemInfo& first = songs.front();
        // Recent refuses a song it already has, which is why AddToRecent removes the old entry
        // first. A WiFi song is looked up with IndexOfItem, the others by their rid alone.
        if (first.type == SongKind::WiFi ? IndexOfItem(id, first) : FindItemIndexByRid(id, first.rid))
            return false;
        index = 0; // It is read back newest first, wherever the caller puts a song.
    }
    if (!ask(&Observer::MayInsertItems, *list, index, songs, forced) || !list->InsertItems(songs, index, forced))
        return false;
    // By now list->InsertItems has filled in the row ids, so the observers receive songs they can
    // later name by id.
    tell(&Observer::OnItemsInserted, *list, index, songs, forced);
    // With 500 songs held and 3 put in front, count is 503 and the 3 at positions 500 to 502, the
    // oldest, are removed. The insert counts as done whatever becomes of the trimming.
    if (isRecent && list->count > list->Capacity())
        RemoveItemsAt(id, list->Capacity(), list->count - list->Capacity(), false);
    return true;
}

bool CSynPlaylistManager::AppendItems(qint64 id, Songs songs, bool forced)
{
    const auto lock = Lock();
    const List* list = find(&List::id, id);
    // The lock is held from reading count to the insert, so the position is still the end of the
    // list. InsertItems takes the lock again, as other methods here do when they call each other,
    // so Lock() has to be re-entrant.
    return list && InsertItems(id, std::move(songs), list->count, forced);
}

bool CSynPlaylistManager::RemoveItemsAt(qint64 id, int index, int count, bool forced)
{
    const auto lock = Lock();
    // Keeps the songs loaded until the observers have been told. A null also has to stand for an
    // unknown id, because `list` is used below without a check of its own.
    const auto songs = GetPlaylistItems(id);
    CSyncPlayListData* list = find(&List::id, id);
    if (!songs || !ask(&Observer::MayRemoveItems, *list, index, count, forced) || !list->RemoveAt(index, count, forced))
        return false;
    tell(&Observer::OnItemsRemoved, *list, index, count, forced);
    return true;
}

bool CSynPlaylistManager::RemoveItemByRowId(qint64 id, qint64 rowId)
{
    const auto lock = Lock();
    // Not read here, but holding it keeps the songs in memory, so that the index found and the
    // removal refer to the same loaded copy.
    const auto songs = GetPlaylistItems(id);
    const auto index = indexWhere(id, [rowId](const CMediaItemInfo& song) { return song.id == rowId; });
    return index && RemoveItemAt(id, *index, false);
}

bool CSynPlaylistManager::RemoveItemByRid(qint64 id, qint64 rid)
{
    const auto lock = Lock();
    const auto songs = GetPlaylistItems(id);
    const auto index = FindItemIndexByRid(id, rid);
    return index && RemoveItemAt(id, *index, false);
}

std::optional<int> CSynPlaylistManager::RemoveItemsByRowIds(qint64 id, const std::vector<qint64>& rowIds)
{
    const auto lock = Lock();
    const auto songs = GetPlaylistItems(id);
    if (!songs)
        return std::nullopt;
    CSyncPlayListData* list = find(&List::id, id);
    int removed = 0;
    for (const qint64 rowId : rowIds) {
        // Looked up afresh for each id, because every removal moves the songs behind it: with rows
        // 7, 8 and 9, removing 7 puts 9 at position 1 instead of 2. An id that is not found, or
        // whose removal fails, adds 0 and the loop goes on.
        const auto index = indexWhere(id, [rowId](const CMediaItemInfo& song) { return song.id == rowId; });
        removed += index && list->RemoveAt(*index, 1, false);
    }
    // Told once for the whole batch, even when nothing was removed. Unlike the other removals,
    // this one does not ask the observers first.
    tell(&Observer::OnItemsRemovedByIds, *list, removed);
    return removed;
}

bool CSynPlaylistManager::ClearPlaylist(qint64 id, bool forced)
{
    const auto lock = Lock();
    CSyncPlayListData* list = find(&List::id, id);
    if (!list || list->type == PlaylistType::Radio)
        return false;
    // Remembered for the observers, as Clear sets the list's count to 0.
    const int count = list->count;
    if (!ask(&Observer::MayRemoveItems, *list, 0, count, forced) || !list->Clear(forced))
        return false;
    tell(&Observer::OnItemsRemoved, *list, 0, count, forced);
    return true;
}

bool CSynPlaylistManager::AddToRecent(const CMediaItemInfo& song, bool forced)
{
    const auto lock = Lock();
    const auto recent = GetRecentPlaylist();
    if (!recent)
        return false;
    const auto songs = GetPlaylistItems(recent->id);
    // Playing a song again moves it to the front: the old entry goes, then the song is inserted at
    // 0. The insert is unforced, so Recent ends with op None even if a forced removal has just
    // left InStep.
    if (const auto index = IndexOfItem(recent->id, song))
        RemoveItemAt(recent->id, *index, forced);
    return InsertItem(recent->id, song, 0, false);
}

bool CSynPlaylistManager::InsertRadios(Stations stations, bool forced)
{
    const auto lock = Lock();
    CSyncRadioListData* list = radioList();
    if (!list)
        return false;
    // Taken before the insert, as the position of the first new station: with 4 stations held, 2
    // more are announced at index 4.
    const int index = list->count;
    if (!ask(&Observer::MayInsertRadios, *list, index, stations, forced) || !list->InsertRadios(stations, forced))
        return false;
    tell(&Observer::OnRadiosInserted, *list, index, stations, forced);
    return true;
}

bool CSynPlaylistManager::RemoveRadio(qint64 rid, bool forced)
{
    const auto lock = Lock();
    CSyncRadioListData* list = radioList();
    // Found before the removal, because the observers need the position the station had. No index
    // also has to mean no radio list, since `list` is not checked separately.
    const auto index = FindRadioIndex(rid);
    if (!index || !ask(&Observer::MayRemoveRadios, *list, *index, 1, forced) || !list->RemoveRadio(rid, forced))
        return false;
    tell(&Observer::OnRadiosRemoved, *list, *index, 1, forced);
    return true;
}

bool CSynPlaylistManager::RemoveRadioAt(int index, bool forced)
{
    const auto lock = Lock();
    const auto stations = GetRadioItems();
    // The cast turns a negative index into a huge one, so a single comparison refuses both ends:
    // -1 fails like an index past the last station.
    return stations && size_t(index) < stations->size() && RemoveRadio(stations->at(size_t(index)).rid, forced);
}

bool CSynPlaylistManager::UpdateRadio(qint64 rid, const CRadioItemInfo& station)
{
    const auto lock = Lock();
    CSyncRadioListData* list = radioList();
    if (!list || !ask(&Observer::MayUpdateRadio, *list, station))
        return false;
    const auto updated = list->UpdateRadio(rid, station);
    // The observers get the station as stored, with its row id, and not the caller's copy.
    if (updated)
        tell(&Observer::OnRadioUpdated, *list, *updated);
    return updated.has_value();
}

bool CSynPlaylistManager::ReplaceItems(qint64 id, Songs songs)
{
    const auto lock = Lock();
    CSyncPlayListData* list = find(&List::id, id);
    if (!list || !ask(&Observer::MayReplaceItems, *list, songs, true))
        return false;
    const auto all = list->ReplaceItems(std::move(songs));
    // The observers were asked about the server's songs alone but are told the whole content,
    // including the local songs that survived.
    if (all)
        tell(&Observer::OnItemsReplaced, *list, *all, true);
    return all != nullptr;
}

bool CSynPlaylistManager::ReplaceRadios(Stations stations)
{
    const auto lock = Lock();
    CSyncRadioListData* list = radioList();
    if (!list || !ask(&Observer::MayReplaceRadios, *list, stations, true) || !list->ReplaceRadios(stations))
        return false;
    tell(&Observer::OnRadiosReplaced, *list, stations, true);
    return true;
}

bool CSynPlaylistManager::SetServerState(qint64 id, qint64 pid, qint64 version, SyncOp op)
{
    const auto lock = Lock();
    List* list = find(&List::id, id);
    if (!list)
        return false;
    // Worked on as a copy, so a failed write leaves the held list as it was, and an unchanged
    // state costs no write. Assigning it back touches only the CPlayListInfo part; loaded songs
    // and changedDuringSync remain. No observer is asked or told.
    List changed = *list;
    changed.pid = pid;
    changed.version = version;
    changed.op = op;
    if (changed != *list && !db_.UpdatePlaylist(changed))
        return false;
    *list = changed;
    return true;
}

} // namespace zvsync
