/*
 * Passes picture requests on to the table class that pictures() returns. The Locked wrapper is a
 * temporary that lives until the end of each return statement, so two calls in a row are two
 * separate holds of the lock.
 */
#include "dbmgr/ZVDBService/ZVDaoSongBigPictureService.h"

#include "platform/Shared.h"

namespace zvsync {

ZVDaoSongBigPictureService& ZVDaoSongBigPictureService::GetInstance()
{
    return zv::shared<ZVDaoSongBigPictureService>();
}

bool ZVDaoSongBigPictureService::SaveBigPicture(SongBigPictureRecord& picture)
{
    return pictures()->InsertBigPicture(picture);
}

bool ZVDaoSongBigPictureService::DeleteBigPictures(qint64 songId)
{
    return pictures()->DeleteBigPicturesOfSong(songId);
}

int ZVDaoSongBigPictureService::GetBigPictureCount(qint64 songId) const
{
    return pictures()->CountBigPicturesOfSong(songId);
}

Rows<SongBigPictureRecord> ZVDaoSongBigPictureService::LoadBigPictures(qint64 songId) const
{
    return pictures()->SelectBigPicturesOfSong(songId);
}

} // namespace zvsync
