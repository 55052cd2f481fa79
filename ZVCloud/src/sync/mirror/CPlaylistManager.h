#pragma once

#include "platform/Shared.h"
#include "sync/PlaylistNotifications.h"
#include "sync/mirror/MediaPlaylistData.h"
#include "sync/model/CObserverPlayList.h"

#include <QObject>
#include <QSet>

namespace zvsync {
class CSynPlaylistManager;
}

enum class AddItemsResult : qint8 { Added = 0, Refused = -1, NoRoom = -2, NothingToAdd = -3 };
enum class FavoritesResult : qint8 { Added = 1, NotAdded = 0, NoRoom = -2 };

/// The application's mirror of the user's playlists. Edits go through the playlist model, whose callbacks bring the
/// mirrored objects up to date before the edit returns and post sync/PlaylistNotifications.h afterwards.
///
/// Edits are for the main thread; questions may come from any. Asking for a list's object or whether a
/// song is liked never waits for the model, whose lock a synchronisation holds while it stores a long list.
class CPlaylistManager : public QObject, private zvsync::CObserverPlayList {
public:
    /// The id of the stand-in that `DefaultPlaylist` gives while the model has no default list.
    static constexpr qint64 kPlaceholderId = 4294967295;

    static CPlaylistManager& Instance() { return zv::shared<CPlaylistManager>(); }

    CPlaylistManager();
    void shutDown();

    /// Mirrors the model afresh, in new objects, after a change of user.
    void Reset();

    // The lists. Null where the model has none, except for the default list.
    [[nodiscard]] MediaPlaylistPtr DefaultPlaylist();
    [[nodiscard]] MediaPlaylistPtr FavoritesPlaylist() { return fixedList(PlaylistType::Favorite); }
    [[nodiscard]] MediaPlaylistPtr PCDefaultPlaylist() { return fixedList(PlaylistType::PCDefault); }
    [[nodiscard]] MediaPlaylistPtr RecentPlaylist() { return fixedList(PlaylistType::Recent); }
    /// Oldest first. A list keeps its object until `Reset`.
    [[nodiscard]] MediaPlaylistList CustomPlaylistInfos();
    /// The default list, the favourites, then the custom lists.
    [[nodiscard]] MediaPlaylistList AllPlaylists();
    [[nodiscard]] MediaPlaylistPtr PlaylistWithId(qint64 id);
    [[nodiscard]] MediaPlaylistPtr CustomPlaylistWithId(qint64 id);
    [[nodiscard]] std::optional<int> IndexOfCustomPlaylist(qint64 id);
    [[nodiscard]] bool IsPlaylistOfType(qint64 id, PlaylistType type) const;
    /// Among the custom lists, by exact title.
    [[nodiscard]] bool HasPlaylistNamed(const QString& title) const;
    /// What is stored for any user.
    [[nodiscard]] QList<PlaylistInfoPtr> PlaylistInfosForUser(const QString& uid) const;

    // Their songs.
    /// New records, in list order; nothing when there is no such list. Nothing has to be released afterwards.
    [[nodiscard]] std::optional<MediaItemList> LoadItems(qint64 id) const;
    /// Null for an empty list.
    [[nodiscard]] MediaItemPtr FirstPlaylistItem(qint64 id) const;
    [[nodiscard]] bool PlaylistContainsRid(qint64 id, qint64 rid) const;
    [[nodiscard]] bool HasSameItems(const MediaItemList& songs, qint64 id) const;
    [[nodiscard]] MediaItemList ItemsNotInPlaylist(const MediaItemList& songs, qint64 id) const;
    /// The same, and the position in the list of the first of the songs that it does hold.
    [[nodiscard]] std::pair<MediaItemList, std::optional<int>>
    ItemsNotInPlaylistWithFirstIndex(const MediaItemList& songs, qint64 id) const;

    // Edits of lists.
    /// Null on failure. The title is not checked.
    MediaPlaylistPtr CreatePlaylist(const QString& title);
    /// The id of the list of this title, which is created when there is none.
    std::optional<qint64> PlaylistNamed(const QString& title);
    /// The list for songs of the service's promotions, created likewise.
    MediaPlaylistPtr EventPlaylist();
    /// Custom lists only.
    bool RenamePlaylist(qint64 id, const QString& title);
    bool DeletePlaylist(qint64 id);
    bool DeleteCustomPlaylist(qint64 id);

    // Edits of their songs.
    /// Appends those that the list does not hold yet: all of them or none.
    AddItemsResult AddItems(const MediaItemList& songs, qint64 id);
    AddItemsResult AddItem(const MediaItemPtr& song, qint64 id) { return AddItems({song}, id); }
    /// The position used, or the negative number of an AddItemsResult.
    int PutItemAt(int index, const MediaItemPtr& song, qint64 id);
    bool RemoveItemAt(qint64 id, int index);
    /// Removes these songs wherever they now stand in the list, and answers how many went.
    int RemoveItems(qint64 id, const MediaItemList& songs);
    bool RemoveSongFromAllPlaylists(qint64 rid);
    bool ClearPlaylist(qint64 id);

    // The favourites. Whoever changes them for the listener posts ZVNotificatonMyFavoriteState.
    /// Cheap enough to ask for every row that is painted.
    [[nodiscard]] bool IsFavorite(qint64 rid);
    [[nodiscard]] bool HasFavoriteItem(const MediaItemInfo& song) const;
    FavoritesResult AddToFavorites(const MediaItemPtr& song) { return AddItemsToFavorites({song}); }
    FavoritesResult AddItemsToFavorites(const MediaItemList& songs);
    bool RemoveFromFavorites(const MediaItemPtr& song);
    bool ClearFavorites();

    // The model's recent list.
    bool AddToRecent(const MediaItemPtr& song);
    bool RemoveFromRecent(const MediaItemPtr& song);
    bool ClearRecent();

    // The default list.
    /// The list's count before the addition, or the negative number of an AddItemsResult.
    int AddItemsToDefault(const MediaItemList& songs);
    void HideDefaultList();
    [[nodiscard]] bool IsDefaultListHidden() const;

private:
    void OnItemsInserted(const List& list, int index, const zvsync::Songs& songs, bool forced) override;
    void OnItemsRemoved(const List& list, int index, int count, bool forced) override;
    void OnSmallIconChanged(const List& list, const QString& icon) override;
    void OnPlaylistRenamed(const List& list, const QString& title, bool forced) override;
    void OnPlaylistAdded(const List& list, bool forced) override;
    void OnPlaylistRemoved(const List& list, bool forced) override;
    void OnItemsReplaced(const List& list, const zvsync::Songs& songs, bool forced) override;
    void OnRadiosReplaced(const List& list, const zvsync::Stations& stations, bool forced) override;
    void OnRadiosRemoved(const List& list, int index, int count, bool forced) override;
    void OnRadiosInserted(const List& list, int index, const zvsync::Stations& stations, bool forced) override;
    void OnRadioUpdated(const List& list, const zvsync::CRadioItemInfo& station) override;
    void OnItemsRemovedByIds(const List& list, int count) override;

    MediaPlaylistList lists() const;
    MediaPlaylistPtr fixedList(PlaylistType type) const;
    void readFavorites();
    MediaPlaylistPtr changing(const List& list);
    void announce(const char* name, QVariantMap details);
    void announce(const char* name, const List& list, QVariantMap details = {});

    zvsync::CSynPlaylistManager& model_;
    /// Guards the next two, and is held for nothing else.
    mutable std::mutex mutex_;
    /// Every mirrored list; the custom ones stand in the model's order.
    MediaPlaylistList lists_;
    QSet<qint64> favoriteIds_;
};
