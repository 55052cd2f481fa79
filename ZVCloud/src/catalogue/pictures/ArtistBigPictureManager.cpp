#include "catalogue/pictures/ArtistBigPictureManager.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/time/TimeText.h"
#include "dbmgr/ZVDBService/ZVDaoSongBigPictureService.h"
#include "platform/Files.h"
#include "platform/image/WholePicture.h"

QString ArtistBigPictureManager::filePathMake(const QString& fileName)
{
    return CAppInfo::GetInstance().folders().bigArtistPicDir + u'/' + fileName;
}

bool ArtistBigPictureManager::savePicture(const QByteArray& picture, const QString& path)
{
    // A stored file counts as the picture until the list is a week old, so one cut short or damaged on its way would
    // stand in for it all that time. One whose decode ran out of time may be whole: it is stored, and set aside as
    // `storedPicture` sets one aside, so that it costs that time once. A JPEG is decoded at an eighth of its size to
    // tell.
    const zv::PictureFault fault = zv::decodePicture(picture, {1, 1}, zv::PictureFit::Decoder).fault;
    if ((fault != zv::PictureFault::None && fault != zv::PictureFault::OutOfTime) ||
        !zv::writeFileAtomically(path, picture))
        return false;
    if (fault == zv::PictureFault::OutOfTime)
        zv::setStoredPictureAside(path);
    return true;
}

BigPicAristEntity ArtistBigPictureManager::loadInfo(qint64 songId, const QString& artist)
{
    const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(0);
    BigPicAristEntity info{.name = artist, .songId = songId, .downDate = longAgo};
    const auto rows = zvsync::ZVDaoSongBigPictureService::GetInstance().LoadBigPictures(songId);
    if (!rows)
        return info;
    for (const zvsync::SongBigPictureRecord& row : *rows) {
        if (row.name != artist)
            continue;
        info.downDate = DateFromText(row.time).value_or(longAgo);
        info.type = static_cast<BigPicType>(row.type);
        if (!row.url.isEmpty() && !row.file.isEmpty())
            info.pictures.append({row.url, row.file});
    }
    return info;
}

void ArtistBigPictureManager::saveInfo(const BigPicAristEntity& info)
{
    auto& service = zvsync::ZVDaoSongBigPictureService::GetInstance();
    service.DeleteBigPictures(info.songId);
    for (const BigPicPictureEntity& picture : info.pictures) {
        zvsync::SongBigPictureRecord row{.name = info.name,
                                         .time = TextFromDate(info.downDate),
                                         .type = static_cast<qint64>(info.type),
                                         .song_id = info.songId,
                                         .url = picture.url,
                                         .file = picture.fileName};
        service.SaveBigPicture(row);
    }
}
