#include "comm/files/MediaPaths.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/files/FileHelpers.h"

namespace {

constexpr int kAlbumCover = 1;
constexpr int kWordTimedLyric = 1;
constexpr int kLibrarySong = 0;
constexpr int kWifiSong = 3;

const AppFolders& folders()
{
    return CAppInfo::GetInstance().folders();
}

} // namespace

QString picturePathWithArtist(const QString& artist, const QString& album, int type)
{
    return folders().pictureDir + '/' +
           zv::fittingFileName(type == kAlbumCover ? artist + " - " + album : artist, ".jpg");
}

QString lyricPathWithTitle(const QString& title, const QString& artist, int mediaType, qint64 rid, int type)
{
    const QString id = mediaType == kLibrarySong || mediaType == kWifiSong ? QString() : " - " + QString::number(rid);
    // Both kinds are cut for the longer extension, so that one name turns into the other by its extension alone.
    const QString path = folders().lyricDir + '/' + zv::fittingFileName(artist + " - " + title, id + ".lrcx");
    return type == kWordTimedLyric ? path : path.chopped(1);
}

ZVUtility::LocalFilePaths ZVUtility::generateLocalFilePath(const QString&, const QString&)
{
    return {folders().cacheTempDir + "/complete.mp3", folders().cacheTempDir + "/temp.mp3"};
}
