/*
 * Declares the statements on "music"; the insert methods take writable records because an inserted
 * one receives its row id, which DeleteSongById can later be given.
 */
#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/CARMusicInfo.h"

namespace zvsync {

/// "music": songs kept apart from any list.
class ZVDaoARMusic : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;

    bool InsertSongs(std::span<CARMusicInfo> songs) const;
    bool InsertSong(CARMusicInfo& song) const;
    bool DeleteSongById(qint64 id) const;
    bool DeleteAllSongs() const;
    bool UpdateSongRow(const CARMusicInfo& song) const;
};

} // namespace zvsync
