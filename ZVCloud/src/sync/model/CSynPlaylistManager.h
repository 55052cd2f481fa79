#pragma once

#include "dbmgr/ZVDBService/ZVDBPlaylistService.h"
#include "platform/Shared.h"
#include "sync/model/CSyncPlayListData.h"

#include <QSet>

#include <mutex>

namespace zvsync {

/// The playlists of one user, with the signed-out user's local songs. Every change asks the observers, is stored
/// together with the op that it leaves pending, and is then told to the observers. One that fails changes nothing.
///
/// Safe from any thread: lists are named by their ids and answered as copies. The model's lock also guards the
/// synchronisation and the mirror; the user manager's and the database's are taken inside it.
class CSynPlaylistManager {
public:
    using List = CPlayListInfo;
    using Lists = std::vector<List>;

    static CSynPlaylistManager& Instance() { return zv::shared<CSynPlaylistManager>(); }

    CSynPlaylistManager();

    /// For several operations that belong together, and for reading acquired songs or stations.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(mutex_); }

    void AddObserver(CObserverPlayList* observer);
    void RemoveObserver(CObserverPlayList* observer);
    void ClearObservers();

    // Exchanging the whole set. The observers are not told.
    /// Makes the lists that every user has where they are missing; `merge` copies the signed-out lists in.
    void LoadUser(const QString& uid, bool merge);
    /// Loads the lists of whoever is the current user now.
    void ReloadPlaylists();
    void MergeAnonymousPlaylists();
    /// Whose lists these are.
    [[nodiscard]] QString GetOwner() const;

    // The lists.
    [[nodiscard]] std::optional<List> GetDefaultPlaylist() const { return GetFixedPlaylist(PlaylistType::Default); }
    [[nodiscard]] std::optional<List> GetPCDefaultPlaylist() const { return GetFixedPlaylist(PlaylistType::PCDefault); }
    [[nodiscard]] std::optional<List> GetFavoritesPlaylist() const { return GetFixedPlaylist(PlaylistType::Favorite); }
    [[nodiscard]] std::optional<List> GetRecentPlaylist() const { return GetFixedPlaylist(PlaylistType::Recent); }
    [[nodiscard]] std::optional<List> GetRadioPlaylist() const { return GetFixedPlaylist(PlaylistType::Radio); }
    [[nodiscard]] std::optional<List> GetLocalSongsPlaylist() const
    {
        return GetFixedPlaylist(PlaylistType::LocalMusic);
    }
    [[nodiscard]] std::optional<List> GetFixedPlaylist(PlaylistType type) const { return copyOf(&List::type, type); }
    /// Oldest first.
    [[nodiscard]] Lists GetCustomPlaylists() const;
    /// The user's fixed lists, then the custom ones.
    [[nodiscard]] Lists GetAllPlaylists() const;
    /// Those that the user deleted and the server still has.
    [[nodiscard]] Lists GetDeletedPlaylists() const;
    /// What is stored for any user.
    [[nodiscard]] Lists GetUserPlaylists(const QString& uid) const;
    [[nodiscard]] std::optional<List> FindPlaylist(qint64 id) const { return copyOf(&List::id, id); }
    [[nodiscard]] std::optional<List> FindPlaylistByPid(qint64 pid) const { return copyOf(&List::pid, pid); }
    [[nodiscard]] std::optional<List> FindPlaylistByTitle(const QString& title) const
    {
        return copyOf(&List::title, title);
    }
    [[nodiscard]] bool HasCustomPlaylistNamed(const QString& title) const;
    /// The first of "name", "name(1)", "name(2)" and so on that no custom list has.
    [[nodiscard]] QString MakeUniqueName(const QString& name) const;
    [[nodiscard]] static QString MakeUniqueNameAmong(const QString& name, const Lists& lists);

    // Their content.
    /// The songs, kept current while the pointer lives; read them under the lock. Null without such a list.
    [[nodiscard]] std::shared_ptr<const Songs> GetPlaylistItems(qint64 id) const;
    [[nodiscard]] std::shared_ptr<const Stations> GetRadioItems() const;
    [[nodiscard]] std::optional<CMediaItemInfo> ItemAt(qint64 id, int index) const;
    [[nodiscard]] std::optional<int> IndexOfItem(qint64 id, const CMediaItemInfo& song) const;
    [[nodiscard]] std::optional<int> FindItemIndexByRid(qint64 id, qint64 rid) const;
    [[nodiscard]] std::optional<int> FindRadioIndex(qint64 rid) const;
    [[nodiscard]] bool HasItem(qint64 id, const CMediaItemInfo& song) const;
    [[nodiscard]] bool HasRid(qint64 id, qint64 rid) const { return db_.HasMusicRid(id, rid); }
    [[nodiscard]] QSet<qint64> GetRids(qint64 id) const;
    /// The ids that stand for the list's content at the server; nothing when they cannot be read.
    [[nodiscard]] Rows<qint64> GetServiceIds(const List& list) const;
    [[nodiscard]] Rows<qint64> GetPlaylistIdsOfRid(qint64 rid) const { return db_.GetPlaylistIdsByRid(rid); }
    [[nodiscard]] qint64 GetMaxMusicRowId(qint64 id) const { return db_.GetMaxMusicId(id); }
    [[nodiscard]] Rows<PLMediaItemInfo> GetPlaylistMusicsWithFiles(qint64 id) const
    {
        return db_.GetPlaylistMusicsWithFiles(id);
    }
    [[nodiscard]] Rows<PLMediaItemInfo> GetPlaylistMusicsWithFilesByRids(qint64 id,
                                                                         const std::vector<qint64>& rids) const
    {
        return db_.GetPlaylistMusicsWithFilesByRids(id, rids);
    }

    // Changes of lists. `forced` says that the synchronisation makes the change.
    /// The new list of the current owner with its first songs. A second list of a fixed kind is refused.
    std::optional<List> AddPlaylist(List list, bool forced, Songs songs = {});
    std::optional<List> CreatePlaylist(const QString& title, bool forced);
    /// Custom lists only, and the PC default list when the server has dropped it.
    bool DeletePlaylist(qint64 id, bool forced);
    /// A forced rename leaves the list's pending op alone.
    bool RenamePlaylist(qint64 id, const QString& title, bool forced);
    bool SetSmallIcon(qint64 id, const QString& icon);

    // Changes of songs.
    /// The recent list refuses a song that it has, and drops its oldest songs to make room.
    bool InsertItems(qint64 id, Songs songs, int index, bool forced);
    bool InsertItem(qint64 id, const CMediaItemInfo& song, int index, bool forced)
    {
        return InsertItems(id, {song}, index, forced);
    }
    bool AppendItems(qint64 id, Songs songs, bool forced);
    bool AppendItem(qint64 id, const CMediaItemInfo& song, bool forced) { return AppendItems(id, {song}, forced); }
    bool RemoveItemsAt(qint64 id, int index, int count, bool forced);
    bool RemoveItemAt(qint64 id, int index, bool forced) { return RemoveItemsAt(id, index, 1, forced); }
    bool RemoveItemByRowId(qint64 id, qint64 rowId);
    bool RemoveItemByRid(qint64 id, qint64 rid);
    /// Asks nobody. How many went; nothing without such a list.
    std::optional<int> RemoveItemsByRowIds(qint64 id, const std::vector<qint64>& rowIds);
    bool ClearPlaylist(qint64 id, bool forced);
    /// Moves the song to the head of the recent list.
    bool AddToRecent(const CMediaItemInfo& song, bool forced);

    // Changes of the radio list.
    bool InsertRadios(Stations stations, bool forced);
    bool InsertRadio(const CRadioItemInfo& station, bool forced) { return InsertRadios({station}, forced); }
    bool RemoveRadio(qint64 rid, bool forced);
    bool RemoveRadioAt(int index, bool forced);
    bool UpdateRadio(qint64 rid, const CRadioItemInfo& station);

    // For the synchronisation.
    /// The lists have just been sent as they are.
    void ForgetChangesDuringSync();
    [[nodiscard]] bool IsChangedDuringSync(qint64 id) const;
    bool ReplaceItems(qint64 id, Songs songs);
    bool ReplaceRadios(Stations stations);
    bool SetServerState(qint64 id, qint64 pid, qint64 version, SyncOp op);

private:
    void LoadAllPlaylists();
    void hold(List list);
    [[nodiscard]] CSyncRadioListData* radioList() const;
    [[nodiscard]] std::optional<int> indexWhere(qint64 id,
                                                const std::function<bool(const CMediaItemInfo&)>& test) const;

    template <class Value>
    [[nodiscard]] CSyncPlayListData* find(Value List::*field, const Value& value) const
    {
        const auto found = std::ranges::find_if(lists_, [&](const auto& list) { return (*list).*field == value; });
        return found == lists_.end() ? nullptr : found->get();
    }

    template <class Value>
    [[nodiscard]] std::optional<List> copyOf(Value List::*field, const Value& value) const
    {
        const auto lock = Lock();
        const List* list = find(field, value);
        return list ? std::optional(*list) : std::nullopt;
    }

    template <class Question, class... Arguments>
    [[nodiscard]] bool ask(Question question, const Arguments&... arguments) const
    {
        return std::ranges::all_of(std::vector(observers_),
                                   [&](auto* observer) { return (observer->*question)(arguments...); });
    }

    template <class News, class... Arguments>
    void tell(News news, const Arguments&... arguments) const
    {
        for (CObserverPlayList* observer : std::vector(observers_))
            (observer->*news)(arguments...);
    }

    ZVDBPlaylistService& db_;
    mutable std::recursive_mutex mutex_;
    std::vector<CObserverPlayList*> observers_;
    QString owner_ = kNoUser;
    /// At most one of each fixed kind, and the custom lists from the oldest on.
    std::vector<std::unique_ptr<CSyncPlayListData>> lists_;
};

} // namespace zvsync
