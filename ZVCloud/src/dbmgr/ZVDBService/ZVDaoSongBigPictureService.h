#pragma once

#include "dbmgr/ZVDBService/ZVDBService.h"
#include "dbmgr/ZVDao/ZVDaoSongBigPicture.h"

namespace zvsync {

/// Which big artist pictures were downloaded for a song.
class ZVDaoSongBigPictureService : public ZVDBService {
public:
    static ZVDaoSongBigPictureService& GetInstance();

    bool SaveBigPicture(SongBigPictureRecord& picture);
    bool DeleteBigPictures(qint64 songId);
    [[nodiscard]] int GetBigPictureCount(qint64 songId) const;
    /// In the order they were saved.
    [[nodiscard]] Rows<SongBigPictureRecord> LoadBigPictures(qint64 songId) const;

private:
    [[nodiscard]] Locked<ZVDaoSongBigPicture> pictures() const { return table<ZVDaoSongBigPicture>(); }
};

} // namespace zvsync
