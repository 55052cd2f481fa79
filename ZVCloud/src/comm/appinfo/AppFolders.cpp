#include "comm/appinfo/AppFolders.h"

#include "comm/files/FileHelpers.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <QDir>
#include <QtEndian>

#include <sys/xattr.h>

namespace {

/// Sets the desktop's attribute for backup programs. Not every file system has attributes, so failing is no warning.
void ExcludeFromBackup(const QString& folder)
{
    constexpr QByteArrayView kValue = "false";
    if (setxattr(QFile::encodeName(folder).constData(), "user.xdg.robots.backup", kValue.data(), kValue.size(), 0) !=
        0) {
        const QString error = qt_error_string();
        qCDebug(zv::trace).noquote() << "Error excluding" << QDir(folder).dirName() << "from backup" << error;
    }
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
    zv::makePrivateFolder(documentDir);
    zv::makePrivateFolder(cacheDir);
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
