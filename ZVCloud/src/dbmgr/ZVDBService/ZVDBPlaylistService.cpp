/*
 * Changes and reads the songs and radio stations of playlists. Changes that take a `SyncOp` go
 * through `change` or `changeAllowingAdd`, which check the op, store it on the list and then run
 * the work in a transaction; DeletePlaylist alone handles its op itself. Inserting at a position,
 * copying and updating qualities take no op and leave the list's mark as it was. Reads by user
 * pass the uid through `uidOrNoUser`, except GetPlaylistsByOp.
 */
#include "dbmgr/ZVDBService/ZVDBPlaylistService.h"

#include "platform/Shared.h"

#include <cstdlib>

namespace zvsync {
namespace {

// Duration and year change type: the text `245` becomes 245, and the year 2010 becomes `2010`. A
// duration that does not begin with a number gives 0. `_id` is left for InsertMusicRecord to fill
// in.
CARMusicInfo musicRecordOf(const CMediaItemInfo& song)
{
    return {.m_sid = song.rid,
            .m_title = song.title,
            .m_artist = song.artist,
            .m_album = song.album,
            .r_duration = std::atoi(qUtf8Printable(song.duration)),
            .m_genre = song.genre,
            .m_year = QString::number(song.year),
            .m_tag = song.source,
            .m_comment = song.comment,
            .has_mv = song.has_mv,
            .mv_quality = song.mv_quality};
}

} // namespace

ZVDBPlaylistService& ZVDBPlaylistService::GetInstance()
{
    return zv::shared<ZVDBPlaylistService>();
}

// `Delete` removes the songs but keeps the list's row, marked. `None` and `InStep` remove the row
// too, in one transaction. `Add` and `Update` give false and change nothing.
bool ZVDBPlaylistService::DeletePlaylist(qint64 list, SyncOp op)
{
    const auto table = lists();
    if (op == SyncOp::Delete)
        return table->SetOp(list, op) && musics()->DeleteAll(list);
    return (op == SyncOp::None || op == SyncOp::InStep) &&
           Transaction([&] { return table->Delete(list) && musics()->DeleteAll(list); });
}

Rows<CPlayListInfo> ZVDBPlaylistService::LoadUserPlaylists(const QString& uid) const
{
    // Kept in a variable so that both queries run on the same access to the table, which a
    // `lists()` for each would let go in between.
    const auto table = lists();
    auto all = table->LoadSongLists(uidOrNoUser(uid));
    const auto radio = table->LoadRadioList(uidOrNoUser(uid));
    // Half an answer would look as if lists were gone, so if either query fails the whole result
    // is empty. Otherwise the radio list follows the song lists.
    if (!all || !radio)
        return std::nullopt;
    all->insert(all->end(), radio->begin(), radio->end());
    return all;
}

// Unlike in the other reads by user, an empty uid gives nothing here, not the lists kept under no
// user.
Rows<CPlayListInfo> ZVDBPlaylistService::GetPlaylistsByOp(const QString& uid) const
{
    return uid.isEmpty() ? std::nullopt : lists()->LoadDeleted(uid);
}

Rows<CPlayListInfo> ZVDBPlaylistService::GetGeneralPlaylists(const QString& uid) const
{
    return lists()->LoadGeneralLists(uidOrNoUser(uid));
}

// This getter and the next four differ only in the list's type. With an empty uid they ask for the
// list that belongs to no user.
std::optional<CPlayListInfo> ZVDBPlaylistService::GetDefaultPlaylist(const QString& uid) const
{
    return lists()->GetByType(uidOrNoUser(uid), PlaylistType::Default);
}

std::optional<CPlayListInfo> ZVDBPlaylistService::GetRecentPlaylist(const QString& uid) const
{
    return lists()->GetByType(uidOrNoUser(uid), PlaylistType::Recent);
}

std::optional<CPlayListInfo> ZVDBPlaylistService::GetFavoritePlaylist(const QString& uid) const
{
    return lists()->GetByType(uidOrNoUser(uid), PlaylistType::Favorite);
}

std::optional<CPlayListInfo> ZVDBPlaylistService::GetPCDefaultPlaylist(const QString& uid) const
{
    return lists()->GetByType(uidOrNoUser(uid), PlaylistType::PCDefault);
}

std::optional<CPlayListInfo> ZVDBPlaylistService::GetLocalMusicPlaylist(const QString& uid) const
{
    return lists()->GetByType(uidOrNoUser(uid), PlaylistType::LocalMusic);
}

std::optional<CPlayListInfo> ZVDBPlaylistService::GetRadioPlaylist(const QString& uid) const
{
    return lists()->GetRadioList(uidOrNoUser(uid));
}

std::optional<CPlayListInfo> ZVDBPlaylistService::GetPlaylistWithCount(qint64 id) const
{
    const auto table = lists();
    auto list = table->GetById(id);
    if (!list)
        return std::nullopt;
    // The type decides which table holds the entries. An empty list comes back with 0, but a count
    // that failed makes the whole result empty, so the two cannot be confused.
    const auto count = list->type == PlaylistType::Radio ? radios()->CountRadios(id) : musics()->CountSongs(id);
    list->count = count.value_or(0);
    return count ? list : std::nullopt;
}

std::optional<qint64> ZVDBPlaylistService::FindPlaylistIdByTitle(const QString& title, const QString& uid) const
{
    return lists()->FindIdByTitle(title, uidOrNoUser(uid));
}

// Appends the songs without making music records for them, unlike AddMusicsToPlaylist. An empty
// span still stores the op.
bool ZVDBPlaylistService::AddMusicToPlaylist(qint64 list, std::span<CMediaItemInfo> songs, SyncOp op)
{
    return changeAllowingAdd(list, op, [&] { return musics()->AppendSongs(list, songs); });
}

bool ZVDBPlaylistService::AddMusicsToPlaylist(qint64 list, std::span<CMediaItemInfo> songs, SyncOp op)
{
    // The new record's id has to be in `res_key` before the song is appended, so that the appended
    // song carries it.
    const auto copyToMusic = [this](CMediaItemInfo& song) {
        CARMusicInfo record = musicRecordOf(song);
        const bool copied = InsertMusicRecord(record);
        song.res_key = record._id;
        return copied;
    };
    // An empty span is refused before the op is stored. The first song that cannot be copied ends
    // the loop, and the transaction takes back the records made so far.
    return !songs.empty() && changeAllowingAdd(list, op, [&] {
        return std::ranges::all_of(songs, copyToMusic) && musics()->AppendSongs(list, songs);
    });
}

bool ZVDBPlaylistService::DeleteMusicFromPlaylist(qint64 list, qint64 id, SyncOp op)
{
    return changeAllowingAdd(list, op, [&] { return musics()->DeleteById(list, id); });
}

// `None` clears the list completely; with another op the local songs stay.
bool ZVDBPlaylistService::ClearPlaylist(qint64 list, SyncOp op)
{
    return changeAllowingAdd(
        list, op, [&] { return op == SyncOp::None ? musics()->DeleteAll(list) : musics()->DeleteAllButLocal(list); });
}

// The ids alone select the rows. `list` only says where the op is stored, so the ids should come
// from that list.
bool ZVDBPlaylistService::DeleteMusicsByIds(qint64 list, const std::vector<qint64>& ids, SyncOp op)
{
    return change(list, op, [&] { return musics()->DeleteByIds(ids); });
}

// Here too `list` only receives the op; it is not passed to the deletion.
bool ZVDBPlaylistService::DeleteMusics(qint64 list, std::span<const CMediaItemInfo> songs, SyncOp op)
{
    return change(list, op, [&] { return musics()->DeleteSongs(songs); });
}

// The work is empty, so this only stores the op. `None` therefore succeeds without effect, while
// `Add` and `Delete` are refused.
bool ZVDBPlaylistService::CheckPlaylistMusics(qint64 list, SyncOp op)
{
    return change(list, op, [] { return true; });
}

// Stores no op and opens no transaction of its own.
bool ZVDBPlaylistService::DeleteRidsFromId(qint64 list, qint64 firstId, std::span<const CMediaItemInfo> songs)
{
    return musics()->DeleteRidsFromId(list, firstId, songs);
}

// Leaves the list's op alone; a caller who wants it marked can follow up with CheckPlaylistMusics.
bool ZVDBPlaylistService::InsertMusicAt(qint64 list, CMediaItemInfo& song, int position)
{
    return Transaction([&] { return musics()->InsertSongAt(list, song, position); });
}

bool ZVDBPlaylistService::InsertMusicsAt(qint64 list, std::span<CMediaItemInfo> songs, int position)
{
    return Transaction([&] { return musics()->InsertSongsAt(list, songs, position); });
}

bool ZVDBPlaylistService::CopyPlaylistMusics(qint64 source, qint64 target)
{
    return Transaction([&] { return musics()->CopySongs(source, target); });
}

// The two lists pair up by index, so they must be equally long and not empty; otherwise nothing is
// changed.
bool ZVDBPlaylistService::UpdateMusicQualities(const QStringList& qualities, const std::vector<qint64>& rids)
{
    if (rids.empty() || std::ssize(rids) != qualities.size())
        return false;
    // Each statement reads the whole table, so there is one per text, of which there are few, and not one per song.
    std::map<qint64, QString> lastQualityOf;
    // A later entry for the same song wins. Songs 7, 9, 7 with `a`, `b`, `b` leave 7 and 9 both at
    // `b`, so there is one group and one update.
    for (qsizetype i = 0; const qint64 rid : rids)
        lastQualityOf[rid] = qualities[i++];
    std::map<QString, std::vector<qint64>> ridsOf;
    for (const auto& [rid, quality] : lastQualityOf)
        ridsOf[quality].push_back(rid);
    return Transaction([&] {
        return std::ranges::all_of(
            ridsOf, [this](const auto& group) { return musics()->UpdateQuality(group.first, group.second); });
    });
}

Rows<CMediaItemInfo> ZVDBPlaylistService::GetPlaylistMusicsNewestFirst(qint64 list) const
{
    return musics()->GetSongsNewestFirst(list);
}

Rows<CMediaItemInfo> ZVDBPlaylistService::GetPlaylistMusicsBySerial(qint64 list) const
{
    return musics()->GetSongsBySerial(list);
}

Rows<PLMediaItemInfo> ZVDBPlaylistService::GetPlaylistMusicsWithFiles(qint64 list) const
{
    return musics()->GetSongsWithFiles(list);
}

Rows<PLMediaItemInfo> ZVDBPlaylistService::GetPlaylistMusicsWithFilesByRids(qint64 list,
                                                                            const std::vector<qint64>& rids) const
{
    return musics()->GetSongsWithFilesByRids(list, rids);
}

std::optional<CMediaItemInfo> ZVDBPlaylistService::GetFirstPlaylistMusic(qint64 list) const
{
    return musics()->GetFirst(list);
}

bool ZVDBPlaylistService::HasSameMusic(qint64 list, SongKind kind, qint64 rid, const QString& title,
                                       const QString& artist) const
{
    return musics()->HasSameSong(list, kind, rid, title, artist);
}

Rows<qint64> ZVDBPlaylistService::GetPlaylistIdsByResKey(qint64 resKey) const
{
    return musics()->GetPlaylistIdsByResKey(resKey);
}

// The span refers to the caller's own record, so whatever the insert writes into it reaches the
// caller.
bool ZVDBPlaylistService::AddRadioToPlaylist(qint64 list, CRadioItemInfo& station, SyncOp op)
{
    return AddRadiosToPlaylist(list, {&station, 1}, op);
}

bool ZVDBPlaylistService::AddRadiosToPlaylist(qint64 list, std::span<CRadioItemInfo> stations, SyncOp op)
{
    return change(list, op, [&] { return radios()->InsertRadios(list, stations); });
}

bool ZVDBPlaylistService::DeleteRadioFromPlaylist(qint64 list, qint64 id, SyncOp op)
{
    return change(list, op, [&] { return radios()->DeleteRadio(list, id); });
}

bool ZVDBPlaylistService::DeleteRadioByRid(qint64 list, qint64 rid, SyncOp op)
{
    return change(list, op, [&] { return radios()->DeleteRadioByRid(list, rid); });
}

bool ZVDBPlaylistService::ClearRadios(qint64 list, SyncOp op)
{
    return change(list, op, [&] { return radios()->DeleteAllRadios(list); });
}

// Turns `Add` away before the list is touched; the other ops are judged by changeAllowingAdd.
bool ZVDBPlaylistService::change(qint64 list, SyncOp op, const std::function<bool()>& work)
{
    return op != SyncOp::Add && changeAllowingAdd(list, op, work);
}

// `None` runs the work and leaves the list's op alone. `InStep`, `Add` and `Update` are stored
// first, and if that fails the work does not start. `Delete` is refused; in this class only
// DeletePlaylist stores it.
bool ZVDBPlaylistService::changeAllowingAdd(qint64 list, SyncOp op, const std::function<bool()>& work)
{
    // Held until the work is done and not just for SetOp, so the work must be able to reach other
    // tables meanwhile.
    const auto table = lists();
    const bool storable = op == SyncOp::InStep || op == SyncOp::Add || op == SyncOp::Update;
    return (op == SyncOp::None || (storable && table->SetOp(list, op))) && Transaction(work);
}

} // namespace zvsync
