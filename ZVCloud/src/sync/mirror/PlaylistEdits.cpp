// The edits of CPlaylistManager. Each goes through the model, and holds its lock from the check to the change.

#include "comm/statistics/LogManager.h"
#include "platform/UserDefaults.h"
#include "sync/mirror/CPlaylistManager.h"
#include "sync/mirror/Converters.h"
#include "sync/model/CSynPlaylistManager.h"

#include <set>

using namespace zvsync;

namespace {

constexpr char kFavoriteClicksKey[] = "click_favorites_count";
// EventPlaylist finds its list by this title alone, so changing the text would start a second list
// beside the existing one.
constexpr char kEventListTitle[] = "活动歌单";

QString hiddenDefaultKey(const CSynPlaylistManager& model)
{
    // The owner is part of the key, so hiding the list for one user leaves the others' setting
    // alone.
    return "D_D_P_L_" + model.GetOwner();
}

void logSong(StatisticsAct act, const MediaItemInfo& song)
{
    // The cast prints a negative id as a large unsigned number: -1 becomes 18446744073709551615.
    LogManager::GetInstance().LogRealtimeWhenOnline(act, "|RID:" + QString::number(quint64(song.persistentId)));
}

/// Whether a stored song is this one, at whatever bit rate it is being played.
bool isStoredAs(const MediaItemInfo& song, const CMediaItemInfo& stored)
{
    // The cheap comparison of ids comes first and spares building a record for every other song.
    if (song.persistentId != stored.rid)
        return false;
    const MediaItemPtr item = mediaItemFromCoreItemBasic(stored);
    item->bitRate = song.bitRate;
    return item->isEqual(song);
}

/// Where these songs stand, last first. Of a song that the list holds twice, the very row counts while it exists.
std::set<int, std::greater<>> positionsOf(const MediaItemList& songs, const Songs& stored)
{
    // One id may stand at several positions. Equal keys keep their order of insertion, so a search
    // among them begins at the lowest position.
    std::multimap<qint64, int> byRid;
    for (int position = 0; const CMediaItemInfo& song : stored)
        byRid.emplace(song.rid, position++);

    std::set<int, std::greater<>> positions;
    for (const MediaItemPtr& song : songs) {
        const auto [first, last] = byRid.equal_range(song->persistentId);
        auto found = std::find_if(first, last,
                                  [&](const auto& entry) { return stored[size_t(entry.second)].id == song->cacheID; });
        if (found == last)
            found = std::find_if(first, last,
                                 [&](const auto& entry) { return isStoredAs(*song, stored[size_t(entry.second)]); });
        if (found != last)
            positions.insert(byRid.extract(found).mapped());
    }
    return positions;
}

} // namespace

bool CPlaylistManager::HasSameItems(const MediaItemList& songs, qint64 id) const
{
    // Order counts, and so does length. No songs at all is never a match, even for an empty list.
    return !songs.isEmpty() && std::ranges::equal(songs, LoadItems(id).value_or(MediaItemList()),
                                                  [](const auto& a, const auto& b) { return a->isEqual(*b); });
}

// Null songs are dropped. Songs are compared with the list and not with one another, so one that
// is given twice and not held comes back twice.
MediaItemList CPlaylistManager::ItemsNotInPlaylist(const MediaItemList& songs, qint64 id) const
{
    const auto lock = model_.Lock();
    const QSet<qint64> rids = model_.GetRids(id);
    std::shared_ptr<const Songs> loaded;
    MediaItemList missing = songs;
    missing.removeIf([&](const MediaItemPtr& song) {
        if (!song || !song->isWifiLocalMediaItem())
            return !song || rids.contains(song->persistentId);
        // Copied songs may share an id, so only their whole records tell them apart.
        loaded = model_.GetPlaylistItems(id);
        return model_.IndexOfItem(id, coreItemFromMediaItem(*song)).has_value();
    });
    return missing;
}

std::pair<MediaItemList, std::optional<int>>
CPlaylistManager::ItemsNotInPlaylistWithFirstIndex(const MediaItemList& songs, qint64 id) const
{
    const auto lock = model_.Lock();
    const MediaItemList missing = ItemsNotInPlaylist(songs, id);
    // The missing songs keep their order, so the first difference marks the first song left out.
    // For A, B, C with B in the list, missing is A, C and the two part at B. If that first song is
    // null, no position is given, even when a later one is held.
    const auto firstHeld = std::ranges::mismatch(songs, missing).in1;
    if (firstHeld == songs.end() || !*firstHeld)
        return {missing, std::nullopt};
    return {missing, model_.IndexOfItem(id, coreItemFromMediaItem(**firstHeld))};
}

MediaPlaylistPtr CPlaylistManager::CreatePlaylist(const QString& title)
{
    const auto list = model_.CreatePlaylist(title, false);
    // The lookup relies on the model's callback having mirrored the new list before the call
    // returns.
    return list ? PlaylistWithId(list->id) : nullptr;
}

std::optional<qint64> CPlaylistManager::PlaylistNamed(const QString& title)
{
    // The lock spans search and creation, so two callers with the same title cannot both create a
    // list.
    const auto lock = model_.Lock();
    const MediaPlaylistList all = AllPlaylists();
    // The search covers the default list and the favourites as well as the custom lists, and the
    // first exact match wins.
    const auto found = std::ranges::find(all, title, &MediaPlaylistData::playlistTitle);
    const MediaPlaylistPtr list = found == all.end() ? CreatePlaylist(title) : *found;
    return list ? std::optional(list->playlistId()) : std::nullopt;
}

MediaPlaylistPtr CPlaylistManager::EventPlaylist()
{
    const auto id = PlaylistNamed(kEventListTitle);
    return id ? PlaylistWithId(*id) : nullptr;
}

bool CPlaylistManager::RenamePlaylist(qint64 id, const QString& title)
{
    return IsPlaylistOfType(id, PlaylistType::General) && model_.RenamePlaylist(id, title, false);
}

bool CPlaylistManager::DeletePlaylist(qint64 id)
{
    // The type is not checked here; DeleteCustomPlaylist is the variant that lets through only
    // general lists.
    return model_.DeletePlaylist(id, false);
}

bool CPlaylistManager::DeleteCustomPlaylist(qint64 id)
{
    return IsPlaylistOfType(id, PlaylistType::General) && DeletePlaylist(id);
}

AddItemsResult CPlaylistManager::AddItems(const MediaItemList& songs, qint64 id)
{
    const auto lock = model_.Lock();
    const MediaPlaylistPtr list = PlaylistWithId(id);
    if (!list)
        return AddItemsResult::Refused;
    const MediaItemList missing = ItemsNotInPlaylist(songs, id);
    if (missing.isEmpty())
        return AddItemsResult::NothingToAdd;
    // Only the missing songs need room: with 2 places left, 5 songs of which 3 are already held
    // still fit.
    if (missing.size() > list->capacityAvailable())
        return AddItemsResult::NoRoom;
    return model_.AppendItems(id, coreListFromMediaItems(missing), false) ? AddItemsResult::Added
                                                                          : AddItemsResult::Refused;
}

int CPlaylistManager::PutItemAt(int index, const MediaItemPtr& song, qint64 id)
{
    const auto lock = model_.Lock();
    const MediaPlaylistPtr list = PlaylistWithId(id);
    if (!list || !song)
        return int(AddItemsResult::Refused);
    if (list->capacityAvailable() == 0)
        return int(AddItemsResult::NoRoom);
    // An index equal to the count appends. The clamped value is also the answer, so 99 in a list
    // of 10 gives 10. Duplicates are not looked for, unlike in AddItems.
    index = std::clamp(index, 0, list->itemCount());
    return model_.InsertItem(id, coreItemFromMediaItem(*song), index, false) ? index : int(AddItemsResult::Refused);
}

bool CPlaylistManager::RemoveItemAt(qint64 id, int index)
{
    return model_.RemoveItemAt(id, index, false);
}

int CPlaylistManager::RemoveItems(qint64 id, const MediaItemList& songs)
{
    const auto lock = model_.Lock();
    const auto stored = model_.GetPlaylistItems(id);
    if (!stored)
        return 0;

    // Neighbours go together, as one change and one notification.
    const auto positions = positionsOf(songs, *stored);
    int removed = 0;
    int run = 0;
    // Positions run downwards, so a removal never shifts those still to come. For 7, 6, 3 the loop
    // passes over 7 because 6 follows, removes two rows at 6, then one at 3.
    for (const int position : positions) {
        ++run;
        if (positions.contains(position - 1))
            continue;
        // A run that the model refuses adds nothing to the answer, and the loop goes on with the
        // next.
        removed += model_.RemoveItemsAt(id, position, run, false) ? run : 0;
        run = 0;
    }
    return removed;
}

bool CPlaylistManager::RemoveSongFromAllPlaylists(qint64 rid)
{
    const auto lock = model_.Lock();
    const auto ids = model_.GetPlaylistIdsOfRid(rid);
    // Other users' lists are among them, which the model does not hold.
    return ids && std::ranges::all_of(
                      *ids, [&](qint64 id) { return !model_.FindPlaylist(id) || model_.RemoveItemByRid(id, rid); });
}

bool CPlaylistManager::ClearPlaylist(qint64 id)
{
    return model_.ClearPlaylist(id, false);
}

FavoritesResult CPlaylistManager::AddItemsToFavorites(const MediaItemList& songs)
{
    const auto lock = model_.Lock();
    const MediaPlaylistPtr favorites = FavoritesPlaylist();
    if (!favorites)
        return FavoritesResult::NotAdded;
    // AddItems filters again under the same lock, but the songs are needed here too, so that only
    // those really added are logged. When all are already held, the answer is NotAdded.
    const MediaItemList missing = ItemsNotInPlaylist(songs, favorites->playlistId());
    const AddItemsResult result = AddItems(missing, favorites->playlistId());
    if (result != AddItemsResult::Added)
        return result == AddItemsResult::NoRoom ? FavoritesResult::NoRoom : FavoritesResult::NotAdded;

    for (const MediaItemPtr& song : missing)
        logSong(StatisticsAct::FavorMusic, *song);
    // The stored value goes from 0 to 1 at the first successful addition, so the notification is
    // posted only then. The key names no owner, so the users share it.
    if (auto& defaults = zv::UserDefaults::standard(); defaults.value(kFavoriteClicksKey).toInt() == 0) {
        announce(ZVFavoritesItemAdded, QVariantMap());
        defaults.setValue(kFavoriteClicksKey, 1);
    }
    return FavoritesResult::Added;
}

bool CPlaylistManager::RemoveFromFavorites(const MediaItemPtr& song)
{
    const MediaPlaylistPtr favorites = FavoritesPlaylist();
    // The removal happens inside this condition, so only a song that really went is logged.
    if (!favorites || !song || RemoveItems(favorites->playlistId(), {song}) == 0)
        return false;
    logSong(StatisticsAct::UnfavorMusic, *song);
    return true;
}

bool CPlaylistManager::ClearFavorites()
{
    const MediaPlaylistPtr favorites = FavoritesPlaylist();
    return favorites && ClearPlaylist(favorites->playlistId());
}

bool CPlaylistManager::AddToRecent(const MediaItemPtr& song)
{
    return song && model_.AddToRecent(coreItemFromMediaItem(*song), false);
}

bool CPlaylistManager::RemoveFromRecent(const MediaItemPtr& song)
{
    const MediaPlaylistPtr recent = RecentPlaylist();
    return recent && song && RemoveItems(recent->playlistId(), {song}) > 0;
}

bool CPlaylistManager::ClearRecent()
{
    const MediaPlaylistPtr recent = RecentPlaylist();
    return recent && ClearPlaylist(recent->playlistId());
}

int CPlaylistManager::AddItemsToDefault(const MediaItemList& songs)
{
    const auto lock = model_.Lock();
    const MediaPlaylistPtr list = DefaultPlaylist();
    // Read before the addition, the count is also the position of the first new song: 3 songs
    // added to 12 answer 12.
    const int countBefore = list->itemCount();
    const AddItemsResult result = IsDefaultListHidden() ? AddItemsResult::Refused : AddItems(songs, list->playlistId());
    if (result == AddItemsResult::Added)
        return countBefore;
    // NothingToAdd is folded into Refused, so callers see only -1 or -2 as failures.
    return int(result == AddItemsResult::NoRoom ? result : AddItemsResult::Refused);
}

void CPlaylistManager::HideDefaultList()
{
    // Only the setting changes; the list and its songs stay in the model, while AddItemsToDefault
    // refuses further songs.
    zv::UserDefaults::standard().setValue(hiddenDefaultKey(model_), true);
}

bool CPlaylistManager::IsDefaultListHidden() const
{
    // A setting that was never stored reads as false, so the list starts out visible.
    return zv::UserDefaults::standard().value(hiddenDefaultKey(model_)).toBool();
}
