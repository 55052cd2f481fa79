#include "comm/appinfo/AppFolders.h"

#include "comm/files/FileHelpers.h"
#include "platform/Files.h"

#include <QDir>
#include <QtEndian>

namespace {

/// The mark by which backup programs know a folder that they may skip.
void ExcludeFromBackup(const QString& folder)
{
    QFile tag(folder + "/CACHEDIR.TAG");
    if (!PathExistsAs(folder, true) || tag.exists())
        return;
    if (!tag.open(QIODevice::WriteOnly) || tag.write("Signature: 8a477f597d28d172789f06886806bc55\n") < 0)
        qWarning("Error excluding %s from backup %s", qUtf8Printable(QDir(folder).dirName()),
                 qUtf8Printable(tag.errorString()));
}

/// Scratch files that no version has signed for are of unknown form, so they go.
void claimTempFolder(const QString& folder, quint32 version)
{
    const QString path = folder + "/version.data";
    if (QFile::exists(path))
        return;
    RemovePath(folder);
    QByteArray bytes(sizeof(quint64), '\0');
    qToLittleEndian<quint64>(version, bytes.data());
    std::ignore = zv::writeFileAtomically(path, bytes);
}

} // namespace

AppFolders::AppFolders(const QString& cachesRoot)
    : tempDir(QDir::tempPath()), documentDir(cachesRoot + "/DocumentData"), cacheDir(cachesRoot + "/CachesData")
{}

void AppFolders::create(quint32 version) const
{
    for (const QString& folder :
         {netSkinDir, cacheMusicDir, preGetMusicDir, downloadingSaveDir, mvDir, wifiMusicDir, offlineRadioDir,
          mvCacheDir, p2pCacheDir, cacheTempDir, unCompleteCacheMusicDir, fenZhongDir, tablePicDir, otherProductsDir,
          netSkinPictureDir, netSkinZipFileDir, musicLibDir})
        CreateDirectoryIfMissing(folder);
    claimTempFolder(cacheTempDir, version);

    const std::pair<QString, QString> moves[] = {{oldLyricDir, lyricDir},
                                                 {oldPictureDir, pictureDir},
                                                 {oldGameDir, gameDir},
                                                 {oldBigArtistPicDir, bigArtistPicDir},
                                                 {oldStartupDir, startupDir}};
    for (const auto& [oldFolder, folder] : moves) {
        if (!PathExistsAs(folder, true) && !MovePathIfExists(oldFolder, folder))
            CreateDirectoryIfMissing(folder);
    }

    for (const QString& folder :
         {downloadDir, netSkinZipFileDir, lyricDir, pictureDir, bigArtistPicDir, startupDir, gameDir})
        ExcludeFromBackup(folder);
}
