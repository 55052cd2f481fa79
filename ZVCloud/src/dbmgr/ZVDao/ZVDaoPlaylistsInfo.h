#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/CPlayListInfo.h"

namespace zvsync {

/// "playlistsInfo": one row per list. Lists come in the order they were made.
class ZVDaoPlaylistsInfo : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;
    bool AddSiconColumn() const;

    bool Insert(CPlayListInfo& list) const;
    bool InsertList(std::span<CPlayListInfo> lists) const;
    /// Adds the signed-out user's list of this kind under its fixed title.
    bool InsertFixedList(PlaylistType type) const;
    bool Delete(qint64 id) const;
    bool SetOp(qint64 id, SyncOp op) const;
    bool SetOpForUser(const QString& uid, SyncOp op) const;
    bool Rename(qint64 id, const QString& title, SyncOp op) const;
    bool SetIcon(qint64 id, const QString& icon) const;
    bool Update(const CPlayListInfo& list) const;

    [[nodiscard]] std::optional<qint64> FindIdByTitle(const QString& title, const QString& uid) const;
    [[nodiscard]] bool HasTitleOfType(const QString& title, PlaylistType type) const;
    /// The id of the hidden scratch list, which is made on first use; 0 when that fails.
    [[nodiscard]] qint64 GetTempPlaylistId() const;

    // Without counts.
    [[nodiscard]] std::optional<CPlayListInfo> GetById(qint64 id) const;
    [[nodiscard]] Rows<CPlayListInfo> LoadDeleted(const QString& uid) const;

    // With counts, and never a list that is marked as deleted.
    [[nodiscard]] Rows<CPlayListInfo> LoadSongLists(const QString& uid) const;
    [[nodiscard]] Rows<CPlayListInfo> LoadGeneralLists(const QString& uid) const;
    /// At most one list.
    [[nodiscard]] Rows<CPlayListInfo> LoadRadioList(const QString& uid) const;
    [[nodiscard]] std::optional<CPlayListInfo> GetByType(const QString& uid, PlaylistType type) const;
    [[nodiscard]] std::optional<CPlayListInfo> GetRadioList(const QString& uid) const;
};

} // namespace zvsync
