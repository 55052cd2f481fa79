#pragma once

#include "dbmgr/ZVDBService/ZVDBService.h"
#include "dbmgr/ZVDao/ZVDaoARMusic.h"
#include "dbmgr/ZVDao/ZVDaoPlaylistMusics.h"
#include "dbmgr/ZVDao/ZVDaoPlaylistRadios.h"
#include "dbmgr/ZVDao/ZVDaoPlaylistsInfo.h"

#include <QStringList>

namespace zvsync {

/// The users' playlists with their songs and stations. An empty uid stands for nobody signed in; inserted records
/// receive their row ids.
///
/// A change of songs or stations takes the op that it leaves pending for the list. SyncOp::None leaves the list's op
/// alone; InStep and Update are stored first and stay even if the change then fails. Add is stored too by the four
/// operations that say so. Any other op is refused, and nothing is written.
class ZVDBPlaylistService : public ZVDBService {
public:
    static ZVDBPlaylistService& GetInstance();

    // Lists.
    bool AddPlaylist(CPlayListInfo& list) { return lists()->Insert(list); }
    /// None and InStep remove the list; Delete leaves its row as a marker for the synchronisation. Its songs go either
    /// way.
    bool DeletePlaylist(qint64 list, SyncOp op);
    bool RenamePlaylist(qint64 list, const QString& title, SyncOp op) { return lists()->Rename(list, title, op); }
    /// False for a null text; an empty one removes the icon.
    bool SetPlaylistIcon(qint64 list, const QString& icon) { return !icon.isNull() && lists()->SetIcon(list, icon); }
    bool UpdatePlaylist(const CPlayListInfo& list) { return lists()->Update(list); }
    bool SetPlaylistOp(qint64 list, SyncOp op) { return lists()->SetOp(list, op); }
    bool SetOpForUser(const QString& uid, SyncOp op) { return lists()->SetOpForUser(uidOrNoUser(uid), op); }

    /// The song lists, then the radio list, with their counts and without the deleted ones.
    [[nodiscard]] Rows<CPlayListInfo> LoadUserPlaylists(const QString& uid) const;
    /// The lists marked with SyncOp::Delete; nothing for an empty uid.
    [[nodiscard]] Rows<CPlayListInfo> GetPlaylistsByOp(const QString& uid) const;
    [[nodiscard]] Rows<CPlayListInfo> GetGeneralPlaylists(const QString& uid) const;
    [[nodiscard]] std::optional<CPlayListInfo> GetDefaultPlaylist(const QString& uid) const;
    [[nodiscard]] std::optional<CPlayListInfo> GetRecentPlaylist(const QString& uid) const;
    [[nodiscard]] std::optional<CPlayListInfo> GetFavoritePlaylist(const QString& uid) const;
    [[nodiscard]] std::optional<CPlayListInfo> GetPCDefaultPlaylist(const QString& uid) const;
    [[nodiscard]] std::optional<CPlayListInfo> GetLocalMusicPlaylist(const QString& uid) const;
    [[nodiscard]] std::optional<CPlayListInfo> GetRadioPlaylist(const QString& uid) const;
    [[nodiscard]] std::optional<CPlayListInfo> GetPlaylistWithCount(qint64 id) const;
    [[nodiscard]] std::optional<qint64> FindPlaylistIdByTitle(const QString& title, const QString& uid) const;
    [[nodiscard]] qint64 GetTempPlaylistId() { return lists()->GetTempPlaylistId(); }

    // Songs. The first four accept SyncOp::Add.
    bool AddMusicToPlaylist(qint64 list, std::span<CMediaItemInfo> songs, SyncOp op);
    /// Also copies each song to "music" and sets its `res_key`. False without songs.
    bool AddMusicsToPlaylist(qint64 list, std::span<CMediaItemInfo> songs, SyncOp op);
    bool DeleteMusicFromPlaylist(qint64 list, qint64 id, SyncOp op);
    /// With an op other than None the local songs stay, since the server could not bring them back.
    bool ClearPlaylist(qint64 list, SyncOp op);
    bool DeleteMusicsByIds(qint64 list, const std::vector<qint64>& ids, SyncOp op);
    bool DeleteMusics(qint64 list, std::span<const CMediaItemInfo> songs, SyncOp op);
    /// Stores the op and changes no song.
    bool CheckPlaylistMusics(qint64 list, SyncOp op);
    bool ClearPlaylistMusics(qint64 list) { return musics()->DeleteAll(list); }
    bool DeleteMusicBySerial(qint64 list, int position) { return musics()->DeleteBySerial(list, position); }
    bool DeleteRidsFromId(qint64 list, qint64 firstId, std::span<const CMediaItemInfo> songs);
    bool InsertMusicAt(qint64 list, CMediaItemInfo& song, int position);
    bool InsertMusicsAt(qint64 list, std::span<CMediaItemInfo> songs, int position);
    bool CopyPlaylistMusics(qint64 source, qint64 target);
    /// Stamps the n-th text on the n-th song in every list. False when the two are empty or differ in length.
    bool UpdateMusicQualities(const QStringList& qualities, const std::vector<qint64>& rids);

    /// In the order they were added.
    [[nodiscard]] Rows<CMediaItemInfo> GetPlaylistMusics(qint64 list) const { return musics()->GetSongs(list); }
    [[nodiscard]] Rows<CMediaItemInfo> GetPlaylistMusicsNewestFirst(qint64 list) const;
    [[nodiscard]] Rows<CMediaItemInfo> GetPlaylistMusicsBySerial(qint64 list) const;
    [[nodiscard]] Rows<CMediaItemInfo> GetMusicsByRid(qint64 rid) const { return musics()->GetSongsByRid(rid); }
    [[nodiscard]] Rows<PLMediaItemInfo> GetPlaylistMusicsWithFiles(qint64 list) const;
    [[nodiscard]] Rows<PLMediaItemInfo> GetPlaylistMusicsWithFilesByRids(qint64 list,
                                                                         const std::vector<qint64>& rids) const;
    /// Nothing for an empty list.
    [[nodiscard]] std::optional<CMediaItemInfo> GetFirstPlaylistMusic(qint64 list) const;
    [[nodiscard]] std::optional<CMediaItemInfo> GetPlaylistMusic(qint64 id) const { return musics()->GetSongById(id); }
    /// Title and artist are taken as they are; nothing needs quoting.
    [[nodiscard]] bool HasSameMusic(qint64 list, SongKind kind, qint64 rid, const QString& title,
                                    const QString& artist) const;
    [[nodiscard]] bool HasMusicRid(qint64 list, qint64 rid) const { return musics()->HasRid(list, rid); }
    /// The ids of all the list's songs, in no particular order.
    [[nodiscard]] Rows<qint64> GetPlaylistRids(qint64 list) const { return musics()->GetRids(list); }
    /// The ids of those that the service knows, in list order.
    [[nodiscard]] Rows<qint64> GetPlaylistServiceRids(qint64 list) const { return musics()->GetServiceRids(list); }
    [[nodiscard]] Rows<qint64> GetPlaylistIdsByRid(qint64 rid) const { return musics()->GetPlaylistIdsByRid(rid); }
    [[nodiscard]] Rows<qint64> GetPlaylistIdsByResKey(qint64 resKey) const;
    [[nodiscard]] qint64 GetMaxMusicId(qint64 list) const { return musics()->GetMaxId(list); }

    // Stations.
    bool AddRadioToPlaylist(qint64 list, CRadioItemInfo& station, SyncOp op);
    bool AddRadiosToPlaylist(qint64 list, std::span<CRadioItemInfo> stations, SyncOp op);
    bool DeleteRadioFromPlaylist(qint64 list, qint64 id, SyncOp op);
    bool DeleteRadioByRid(qint64 list, qint64 rid, SyncOp op);
    bool ClearRadios(qint64 list, SyncOp op);
    bool SetRadioCount(qint64 id, qint64 count) { return radios()->SetCount(id, count); }
    bool SetRadioCountByRid(qint64 rid, qint64 count) { return radios()->SetCountByRid(rid, count); }
    bool UpdateRadio(const CRadioItemInfo& station) { return radios()->UpdateRadio(station); }
    [[nodiscard]] Rows<CRadioItemInfo> GetPlaylistRadios(qint64 list) const { return radios()->GetRadios(list); }

    // Songs apart from any list.
    bool InsertMusicRecords(std::span<CARMusicInfo> songs) { return table<ZVDaoARMusic>()->InsertSongs(songs); }
    bool InsertMusicRecord(CARMusicInfo& song) { return table<ZVDaoARMusic>()->InsertSong(song); }
    bool DeleteMusicRecord(qint64 id) { return table<ZVDaoARMusic>()->DeleteSongById(id); }
    bool DeleteAllMusicRecords() { return table<ZVDaoARMusic>()->DeleteAllSongs(); }
    bool UpdateMusicRecord(const CARMusicInfo& song) { return table<ZVDaoARMusic>()->UpdateSongRow(song); }

private:
    [[nodiscard]] Locked<ZVDaoPlaylistsInfo> lists() const { return table<ZVDaoPlaylistsInfo>(); }
    [[nodiscard]] Locked<ZVDaoPlaylistMusics> musics() const { return table<ZVDaoPlaylistMusics>(); }
    [[nodiscard]] Locked<ZVDaoPlaylistRadios> radios() const { return table<ZVDaoPlaylistRadios>(); }

    bool change(qint64 list, SyncOp op, const std::function<bool()>& work);
    bool changeAllowingAdd(qint64 list, SyncOp op, const std::function<bool()>& work);
};

} // namespace zvsync
