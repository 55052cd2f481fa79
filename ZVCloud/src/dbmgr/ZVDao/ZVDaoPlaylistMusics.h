#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/CPlayListInfo.h"
#include "dbmgr/records/PLMediaItemInfo.h"

namespace zvsync {

/// "playlistMusics": one row per song of a list. Songs come in the order they were added unless the name says
/// otherwise.
class ZVDaoPlaylistMusics : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;
    /// Adds the columns that came with version 1001.
    bool AddColumns() const;

    bool AppendSongs(qint64 list, std::span<CMediaItemInfo> songs) const;
    bool InsertSongAt(qint64 list, CMediaItemInfo& song, int position) const;
    /// Makes room among the serial numbers. False without songs; a negative position counts as 0.
    bool InsertSongsAt(qint64 list, std::span<CMediaItemInfo> songs, int position) const;
    /// The copies are numbered from 0 in the order of the source's serial numbers.
    bool CopySongs(qint64 source, qint64 target) const;
    /// Stamps the text on these songs in every list. Local songs keep theirs.
    bool UpdateQuality(const QString& quality, const std::vector<qint64>& rids) const;

    bool DeleteBySerial(qint64 list, int position) const;
    bool DeleteById(qint64 list, qint64 id) const;
    bool DeleteByIds(const std::vector<qint64>& ids) const;
    bool DeleteSongs(std::span<const CMediaItemInfo> songs) const;
    bool DeleteAll(qint64 list) const;
    bool DeleteAllButLocal(qint64 list) const;
    bool DeleteRidsFromId(qint64 list, qint64 firstId, std::span<const CMediaItemInfo> songs) const;

    [[nodiscard]] std::optional<CMediaItemInfo> GetFirst(qint64 list) const;
    [[nodiscard]] std::optional<CMediaItemInfo> GetSongById(qint64 id) const;
    [[nodiscard]] Rows<CMediaItemInfo> GetSongs(qint64 list) const;
    [[nodiscard]] Rows<CMediaItemInfo> GetSongsNewestFirst(qint64 list) const;
    [[nodiscard]] Rows<CMediaItemInfo> GetSongsBySerial(qint64 list) const;
    [[nodiscard]] Rows<CMediaItemInfo> GetSongsByRid(qint64 rid) const;
    [[nodiscard]] Rows<PLMediaItemInfo> GetSongsWithFiles(qint64 list) const;
    [[nodiscard]] Rows<PLMediaItemInfo> GetSongsWithFilesByRids(qint64 list, const std::vector<qint64>& rids) const;

    [[nodiscard]] std::optional<int> CountSongs(qint64 list) const;
    bool FillSongCounts(std::span<CPlayListInfo> lists) const;
    [[nodiscard]] bool HasSameSong(qint64 list, SongKind kind, qint64 rid, const QString& title,
                                   const QString& artist) const;
    [[nodiscard]] bool HasRid(qint64 list, qint64 rid) const;
    [[nodiscard]] Rows<qint64> GetPlaylistIdsByResKey(qint64 resKey) const;
    /// One id per row, so a list that holds the song twice comes twice.
    [[nodiscard]] Rows<qint64> GetPlaylistIdsByRid(qint64 rid) const;
    [[nodiscard]] Rows<qint64> GetRids(qint64 list) const;
    [[nodiscard]] Rows<qint64> GetServiceRids(qint64 list) const;
    /// 0 for an empty list.
    [[nodiscard]] qint64 GetMaxId(qint64 list) const;
};

} // namespace zvsync
