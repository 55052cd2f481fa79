/*
 * Writes each change of a list to the database first and brings memory into line afterwards.
 * Changes of songs, and the insert, removal and replacement of stations, go through store(), which
 * works out the op to leave pending, runs the write in a transaction and takes the op only if that
 * succeeds. Songs and stations sit behind weak pointers, so they stay loaded as long as a caller
 * keeps what acquire() handed out, while count is kept up to date whether they are loaded or not.
 */
#include "sync/model/CSyncPlayListData.h"

#include "dbmgr/ZVDBService/ZVDBPlaylistService.h"

namespace zvsync {
namespace {

ZVDBPlaylistService& db()
{
    return ZVDBPlaylistService::GetInstance();
}

/// What `held` points to, read first when nobody holds it. `count` follows each reading.
template <class Items, class Read>
std::shared_ptr<Items> acquire(std::weak_ptr<Items>& held, int& count, Read read)
{
    if (auto items = held.lock())
        return items;
    std::optional<Items> stored = read();
    if (!stored)
        return nullptr;
    // Taken before the move below, which empties the rows out of `stored`.
    count = int(stored->size());
    auto items = std::make_shared<Items>(std::move(*stored));
    held = items;
    return items;
}

} // namespace

// The order of the tests matters: a list without an owner gives None even when forced, and a
// forced change of Recent gives InStep, not None.
SyncOp ComputeSyncOp(SyncOp action, bool forced, const CPlayListInfo& list)
{
    // By the owner and not by the user's status, which changes a moment before the lists are exchanged.
    if (list.uid == kNoUser)
        return SyncOp::None;
    if (forced)
        return SyncOp::InStep;
    if (list.type == PlaylistType::Recent)
        return SyncOp::None;
    if (list.pid != 0 || action == SyncOp::Add)
        return action;
    if (action == SyncOp::Delete)
        return SyncOp::None;
    const bool everyUserHasIt =
        list.type == PlaylistType::Default || list.type == PlaylistType::Favorite || list.type == PlaylistType::Radio;
    // With pid 0, a renamed General list still has to be added as a whole, so Rename becomes Add;
    // for a Favorite list it becomes Update.
    return everyUserHasIt ? SyncOp::Update : SyncOp::Add;
}

std::shared_ptr<const Songs> CSyncPlayListData::AcquireItems()
{
    return acquire(songs_, count, [this] {
        return type == PlaylistType::Recent ? db().GetPlaylistMusicsNewestFirst(id) : db().GetPlaylistMusics(id);
    });
}

// `index` may equal `count`, which appends. It places the songs in the loaded copy only; when
// nobody holds one, just the count moves on.
bool CSyncPlayListData::InsertItems(Songs& songs, int index, bool forced)
{
    if (songs.empty() || index < 0 || index > count ||
        !store(forced, [&](SyncOp pending) { return db().AddMusicToPlaylist(id, songs, pending); }))
        return false;
    if (const auto loaded = songs_.lock())
        loaded->insert(loaded->begin() + index, songs.begin(), songs.end());
    count += int(songs.size());
    return true;
}

bool CSyncPlayListData::RemoveAt(int index, int number, bool forced)
{
    const auto held = AcquireItems();
    // A subtraction, so that a huge `number` cannot overflow: with count 10 and index 8, number 3
    // is refused because 3 > 2.
    if (!held || index < 0 || number <= 0 || number > count - index)
        return false;
    // `held` keeps the songs alive, so this lock cannot come back null. They are erased only after
    // the write, because deleteRows reads their ids through `first`.
    const auto loaded = songs_.lock();
    const auto first = loaded->begin() + index;
    const auto deleteRows = [&](SyncOp pending) {
        return std::all_of(first, first + number, [&](const CMediaItemInfo& song) {
            return db().DeleteMusicFromPlaylist(id, song.id, pending);
        });
    };
    if (!store(forced, deleteRows))
        return false;
    loaded->erase(first, first + number);
    count -= number;
    return true;
}

bool CSyncPlayListData::Clear(bool forced)
{
    // ClearPlaylist alone spares the local songs, which would be back in a list that was announced as empty.
    if (!store(forced,
               [this](SyncOp pending) { return db().ClearPlaylist(id, pending) && db().ClearPlaylistMusics(id); }))
        return false;
    if (const auto loaded = songs_.lock())
        loaded->clear();
    count = 0;
    return true;
}

std::shared_ptr<const Songs> CSyncPlayListData::ReplaceItems(Songs songs)
{
    Rows<CMediaItemInfo> all;
    const auto replace = [&](SyncOp pending) {
        // Read between the clear and the insert, while only the local songs are left. Read after
        // the insert, `all` would already contain the new songs and the append below would double
        // them.
        return db().ClearPlaylist(id, pending) && (all = db().GetPlaylistMusics(id)) &&
               db().AddMusicToPlaylist(id, songs, pending);
    };
    if (!store(true, replace))
        return nullptr;
    all->insert(all->end(), std::move_iterator(songs.begin()), std::move_iterator(songs.end()));
    count = int(all->size());
    // If somebody holds the songs, the reader is not called, so `all` keeps its value and is moved
    // into the shared vector below. Otherwise the reader empties `all` into a new vector. With 2
    // local and 3 new songs, count is 5 either way.
    const auto loaded = acquire(songs_, count, [&] { return std::exchange(all, std::nullopt); });
    if (all)
        *loaded = std::move(*all);
    return loaded;
}

int CSyncPlayListData::Capacity() const
{
    switch (type) {
    case PlaylistType::Default:
    case PlaylistType::PCDefault:
        return 20'000;
    case PlaylistType::Recent:
        return 500;
    default:
        return 2'000;
    }
}

bool CSyncPlayListData::store(bool forced, const std::function<bool(SyncOp)>& write)
{
    const SyncOp pending = ComputeSyncOp(SyncOp::Update, forced, *this);
    if (!db().Transaction([&] { return write(pending); }))
        return false;
    op = pending;
    // Only raised here, so a forced change does not hide an earlier one by the listener.
    changedDuringSync |= !forced;
    return true;
}

std::shared_ptr<const Stations> CSyncRadioListData::AcquireRadios()
{
    return acquire(stations_, count, [this] { return db().GetPlaylistRadios(id); });
}

std::optional<int> CSyncRadioListData::IndexOfRadio(qint64 rid)
{
    const auto stations = AcquireRadios();
    if (!stations)
        return std::nullopt;
    const auto found = std::ranges::find(*stations, rid, &CRadioItemInfo::rid);
    return found == stations->end() ? std::nullopt : std::optional(int(found - stations->begin()));
}

bool CSyncRadioListData::InsertRadios(Stations& stations, bool forced)
{
    // Reading the stations back inside the transaction makes a failed read count as a failed
    // change.
    return !stations.empty() && store(forced, [&](SyncOp pending) {
        return db().AddRadiosToPlaylist(id, stations, pending) && ReloadRadios();
    });
}

bool CSyncRadioListData::RemoveRadio(qint64 rid, bool forced)
{
    return store(forced, [&](SyncOp pending) { return db().DeleteRadioByRid(id, rid, pending) && ReloadRadios(); });
}

bool CSyncRadioListData::ReplaceRadios(Stations& stations)
{
    return store(true, [&](SyncOp pending) {
        return db().ClearRadios(id, pending) && db().AddRadiosToPlaylist(id, stations, pending) && ReloadRadios();
    });
}

// Goes past store(), so op and changedDuringSync stay as they were.
std::optional<CRadioItemInfo> CSyncRadioListData::UpdateRadio(qint64 rid, CRadioItemInfo station)
{
    // Held to the end, so that IndexOfRadio searches this same vector and its index fits.
    const auto stations = AcquireRadios();
    const auto index = IndexOfRadio(rid);
    if (!stations || !index)
        return std::nullopt;
    station.id = stations->at(size_t(*index)).id;
    station.playlist_id = id;
    return db().UpdateRadio(station) && ReloadRadios() ? std::optional(station) : std::nullopt;
}

bool CSyncRadioListData::ReloadRadios()
{
    auto stored = db().GetPlaylistRadios(id);
    if (!stored)
        return false;
    count = int(stored->size());
    // Assigned into the vector that the holders share, so they see the new stations; iterators
    // into the old content become invalid.
    if (const auto loaded = stations_.lock())
        *loaded = std::move(*stored);
    return true;
}

} // namespace zvsync
