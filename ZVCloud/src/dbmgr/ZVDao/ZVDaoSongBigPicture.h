#pragma once

#include "dbmgr/ZVDao/ZVDao.h"
#include "dbmgr/records/SongBigPictureRecord.h"

namespace zvsync {

/// "SongBigPicture": which big artist pictures were downloaded for a song.
class ZVDaoSongBigPicture : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;

    bool InsertBigPicture(SongBigPictureRecord& picture) const;
    bool DeleteBigPicturesOfSong(qint64 songId) const;
    /// Once the table has grown large, forgets every picture older than a month.
    bool TrimBigPictures() const;

    [[nodiscard]] bool HasBigPicturesOfSong(qint64 songId) const;
    [[nodiscard]] int CountBigPicturesOfSong(qint64 songId) const;
    [[nodiscard]] Rows<SongBigPictureRecord> SelectBigPicturesOfSong(qint64 songId) const;
};

} // namespace zvsync
