// The mirrored lists, and how they follow the model. The edits are in PlaylistEdits.cpp.

#include "sync/mirror/CPlaylistManager.h"

#include "platform/Dispatch.h"
#include "platform/Notifications.h"
#include "sync/mirror/Converters.h"
#include "sync/model/CSynPlaylistManager.h"

using namespace zvsync;

namespace {

// A receiver must take the value out as `QList<RadioItemPtr>`, the exact type stored here.
QVariant radioItemsOf(const Stations& stations)
{
    QList<RadioItemPtr> items;
    std::ranges::transform(stations, std::back_inserter(items), radioItemFromCoreRadio);
    return QVariant::fromValue(items);
}

QVariantMap stretch(int index, int count)
{
    return {{kPlaylistIndexKey, index}, {kPlaylistCountKey, count}};
}

} // namespace

CPlaylistManager::CPlaylistManager() : model_(CSynPlaylistManager::Instance())
{
    // Held across both steps, so that no change to the model can fall between registering and the
    // first copy.
    const auto lock = model_.Lock();
    model_.AddObserver(this);
    Reset();
}

// Only stops the updates; the lists mirrored so far stay readable.
void CPlaylistManager::shutDown()
{
    model_.RemoveObserver(this);
}

// Builds the new lists aside and swaps them in at the end, so readers see either the old set or
// the new one. The model's lock is taken before `mutex_`, and `mutex_` is held just for the swap.
// The old objects, then in `fresh`, are let go after `mutex_` is released.
void CPlaylistManager::Reset()
{
    const auto modelLock = model_.Lock();
    MediaPlaylistList fresh;
    for (const List& list : model_.GetAllPlaylists()) {
        if (list.type != PlaylistType::Radio)
            fresh.append(playlistDataFromCoreList(list));
        // `last()` is the list just appended, because a Recent list passes the Radio test above.
        // Its songs are loaded at once.
        if (list.type == PlaylistType::Recent)
            fresh.last()->loadContents();
    }
    readFavorites();
    const std::scoped_lock lock(mutex_);
    lists_.swap(fresh);
}

void CPlaylistManager::readFavorites()
{
    const auto favorites = model_.GetFavoritesPlaylist();
    // Read from the model before `mutex_` is taken, which keeps that mutex out of calls into the
    // model. Without a favorites list the set becomes empty.
    QSet<qint64> ids = favorites ? model_.GetRids(favorites->id) : QSet<qint64>();
    const std::scoped_lock lock(mutex_);
    favoriteIds_.swap(ids);
}

// The copy can be walked without the mutex while the mirror changes. It holds the same list
// objects, though, so later changes to their songs or titles show through.
MediaPlaylistList CPlaylistManager::lists() const
{
    const std::scoped_lock lock(mutex_);
    return lists_;
}

MediaPlaylistPtr CPlaylistManager::fixedList(PlaylistType type) const
{
    const MediaPlaylistList all = lists();
    const auto found = std::ranges::find(all, type, &MediaPlaylistData::playlistType);
    return found == all.end() ? nullptr : *found;
}

MediaPlaylistPtr CPlaylistManager::DefaultPlaylist()
{
    constexpr auto kType = PlaylistType::Default;
    const MediaPlaylistPtr list = fixedList(kType);
    return list ? list : std::make_shared<MediaPlaylistData>(fixedTitle(kType), kType, kPlaceholderId, 0);
}

MediaPlaylistList CPlaylistManager::CustomPlaylistInfos()
{
    MediaPlaylistList custom = lists();
    // Works on the copy from `lists()`; the mirror itself keeps its other kinds of list.
    custom.removeIf([](const MediaPlaylistPtr& list) { return list->playlistType() != PlaylistType::General; });
    return custom;
}

MediaPlaylistList CPlaylistManager::AllPlaylists()
{
    MediaPlaylistList all{DefaultPlaylist(), FavoritesPlaylist()};
    // Takes out the null left by a favorites list that does not exist, so callers need not test
    // the entries.
    all.removeAll(nullptr);
    return all + CustomPlaylistInfos();
}

MediaPlaylistPtr CPlaylistManager::PlaylistWithId(qint64 id)
{
    const MediaPlaylistList all = lists();
    const auto found = std::ranges::find(all, id, &MediaPlaylistData::playlistId);
    return found == all.end() ? nullptr : *found;
}

MediaPlaylistPtr CPlaylistManager::CustomPlaylistWithId(qint64 id)
{
    const MediaPlaylistPtr list = PlaylistWithId(id);
    return list && list->playlistType() == PlaylistType::General ? list : nullptr;
}

// Counts custom lists only: with the default list first and then custom lists 5 and 9, the id 9
// gives 1. An unknown id is looked up as null, which is not found, and gives no index.
std::optional<int> CPlaylistManager::IndexOfCustomPlaylist(qint64 id)
{
    const auto index = int(CustomPlaylistInfos().indexOf(PlaylistWithId(id)));
    return index < 0 ? std::nullopt : std::optional(index);
}

bool CPlaylistManager::IsPlaylistOfType(qint64 id, PlaylistType type) const
{
    const auto list = model_.FindPlaylist(id);
    return list && list->type == type;
}

bool CPlaylistManager::HasPlaylistNamed(const QString& title) const
{
    return model_.HasCustomPlaylistNamed(title);
}

QList<PlaylistInfoPtr> CPlaylistManager::PlaylistInfosForUser(const QString& uid) const
{
    QList<PlaylistInfoPtr> infos;
    for (const List& list : model_.GetUserPlaylists(uid))
        infos.append(std::make_shared<PlaylistInfo>(list.title, list.type, list.id, 1));
    return infos;
}

std::optional<MediaItemList> CPlaylistManager::LoadItems(qint64 id) const
{
    // Held until the songs have been converted, so they cannot change halfway. A list without
    // songs gives an empty result, which is not the same as `nullopt`, where the model had nothing
    // to return.
    const auto lock = model_.Lock();
    const auto songs = model_.GetPlaylistItems(id);
    return songs ? std::optional(mediaItemsFromCoreList(*songs)) : std::nullopt;
}

MediaItemPtr CPlaylistManager::FirstPlaylistItem(qint64 id) const
{
    const auto song = ZVDBPlaylistService::GetInstance().GetFirstPlaylistMusic(id);
    return song ? mediaItemFromCoreItem(*song) : nullptr;
}

bool CPlaylistManager::PlaylistContainsRid(qint64 id, qint64 rid) const
{
    return model_.HasRid(id, rid);
}

// Answers from the mirrored ids without taking the model's lock, so it does not wait for a long
// change to the model.
bool CPlaylistManager::IsFavorite(qint64 rid)
{
    const std::scoped_lock lock(mutex_);
    return favoriteIds_.contains(rid);
}

bool CPlaylistManager::HasFavoriteItem(const MediaItemInfo& song) const
{
    const auto favorites = model_.GetFavoritesPlaylist();
    return favorites && model_.HasItem(favorites->id, coreItemFromMediaItem(song));
}

/// The object of a list whose songs have changed; null for a list that is not mirrored.
MediaPlaylistPtr CPlaylistManager::changing(const List& list)
{
    // Done before the caller announces anything, so that a listener who asks `IsFavorite` gets the
    // new answer.
    if (list.type == PlaylistType::Favorite)
        readFavorites();
    return PlaylistWithId(list.id);
}

// The mirror has already changed when this is called, but listeners hear of it later, on the main
// thread, and may by then find newer changes too. Only the pointer `name` is captured, so it must
// point to text that outlives the call, such as a constant.
void CPlaylistManager::announce(const char* name, QVariantMap details)
{
    zv::postToMain(this, [name, details = std::move(details)] { zv::notifications::post(name, {}, details); });
}

void CPlaylistManager::announce(const char* name, const List& list, QVariantMap details)
{
    // The list's own id and type replace any that the caller put under these keys.
    details.insert(kPlaylistIdKey, list.id);
    details.insert(kPlaylistTypeKey, int(list.type));
    announce(name, std::move(details));
}

void CPlaylistManager::OnItemsInserted(const List& list, int index, const Songs& songs, bool)
{
    if (const auto data = changing(list)) {
        const MediaItemList items = mediaItemsFromCoreList(songs);
        data->insertItems(items, index);
        announce(ZVPlaylistItemAdded, list, {{kPlaylistItemsKey, QVariant::fromValue(items)}});
    }
}

void CPlaylistManager::OnItemsRemoved(const List& list, int index, int count, bool)
{
    if (const auto data = changing(list)) {
        data->removeItemAtIndex(index, count);
        announce(ZVPlaylistItemRemoved, list, stretch(index, count));
    }
}

void CPlaylistManager::OnItemsReplaced(const List& list, const Songs& songs, bool)
{
    if (const auto data = changing(list)) {
        const MediaItemList items = mediaItemsFromCoreList(songs);
        // The argument is evaluated first, so the new songs are in place before the removal is
        // announced, and the result of `replaceItems` serves as the removed count. Listeners get a
        // replacement as a removal from index 0 and then an insertion.
        announce(ZVPlaylistItemRemoved, list, stretch(0, data->replaceItems(items)));
        if (!items.isEmpty())
            announce(ZVPlaylistItemAdded, list, {{kPlaylistItemsKey, QVariant::fromValue(items)}});
    }
}

void CPlaylistManager::OnItemsRemovedByIds(const List& list, int count)
{
    // Removal by ids comes with a count but no positions, so the list is read again and handled as
    // a full replacement. A count of 0 changes nothing and is not announced.
    if (const auto songs = model_.GetPlaylistItems(list.id); songs && count > 0)
        OnItemsReplaced(list, *songs, false);
}

void CPlaylistManager::OnSmallIconChanged(const List& list, const QString& icon)
{
    if (const auto data = PlaylistWithId(list.id)) {
        data->setSmallIcon(icon);
        announce(ZVPlaylistSmallIconChanged, list, {{kPlaylistNewSmallIconKey, icon}});
    }
}

void CPlaylistManager::OnPlaylistRenamed(const List& list, const QString& title, bool)
{
    if (const auto data = PlaylistWithId(list.id)) {
        data->setPlaylistTitle(title);
        announce(ZVPlaylistRenamed, list, {{kPlaylistNewTitleKey, title}});
    }
}

void CPlaylistManager::OnPlaylistAdded(const List& list, bool)
{
    // The songs that it came with follow as an insertion.
    List empty = list;
    empty.count = 0;
    const MediaPlaylistPtr data = playlistDataFromCoreList(empty);
    // Radio lists are announced but not mirrored. The lock ends with this statement, before the
    // announcement.
    if (const std::scoped_lock lock(mutex_); list.type != PlaylistType::Radio)
        lists_.append(data);
    announce(ZVPlaylistAdded, QVariantMap{{kPlaylistInfoKey, QVariant::fromValue(data)}});
}

void CPlaylistManager::OnPlaylistRemoved(const List& list, bool)
{
    const MediaPlaylistPtr data = PlaylistWithId(list.id);
    // For a list that is not mirrored, `data` is null and nothing is removed, so nothing is
    // announced.
    if (const std::scoped_lock lock(mutex_); !lists_.removeOne(data))
        return;
    announce(ZVPlaylistReomved, list);
}

void CPlaylistManager::OnRadiosReplaced(const List& list, const Stations& stations, bool forced)
{
    // The number of old stations is not known here, so the removal carries the count -1. Listeners
    // must not use it as a length.
    OnRadiosRemoved(list, 0, -1, forced);
    OnRadiosInserted(list, 0, stations, forced);
}

void CPlaylistManager::OnRadiosRemoved(const List& list, int index, int count, bool)
{
    announce(ZVPlaylistItemRemoved, list, stretch(index, count));
}

void CPlaylistManager::OnRadiosInserted(const List& list, int, const Stations& stations, bool)
{
    // Stations are not mirrored, so the announcement is the only effect. It does not carry the
    // index at which they went in.
    announce(ZVPlaylistItemAdded, list, {{kPlaylistItemsKey, radioItemsOf(stations)}});
}

void CPlaylistManager::OnRadioUpdated(const List& list, const CRadioItemInfo& station)
{
    announce(ZVPlaylistItemUpdate, list, {{kPlaylistItemKey, QVariant::fromValue(radioItemFromCoreRadio(station))}});
}
