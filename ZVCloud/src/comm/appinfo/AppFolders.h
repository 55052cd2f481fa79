#pragma once

#include <QString>

/// The client's folder tree. Lasting data lies below `documentDir`, disposable data below `cacheDir`.
struct AppFolders {
    /// Works out the absolute paths below the "Caches" folder; touches nothing.
    explicit AppFolders(const QString& cachesRoot);

    /// Makes whatever is missing, and moves the folders that earlier versions kept among the disposable data.
    void create(quint32 version) const;

    QString resourceDir = ":";
    QString tempDir;

    QString documentDir;
    QString configIniPath = documentDir + "/config.ini";
    QString downloadDir = documentDir + "/Download";
    QString downloadingSaveDir = downloadDir + "/DownloadingSave";
    QString preGetMusicDir = downloadDir + "/PreGetMusic";
    QString wifiMusicDir = downloadDir + "/WifiMusic";
    QString offlineRadioDir = downloadDir + "/OfflineRadio";
    QString mvDir = downloadDir + "/MV";
    QString mvCacheDir = downloadDir + "/MVCache";
    QString p2pCacheDir = downloadDir + "/P2PCache";
    QString lyricDir = documentDir + "/Lyric";
    QString pictureDir = documentDir + "/HDPicture";
    QString bigArtistPicDir = documentDir + "/BigArtistPic";
    QString startupDir = documentDir + "/Startup";
    QString gameDir = documentDir + "/GameDir";
    QString fenZhongDir = documentDir + "/FenZhong";
    QString netSkinDir = documentDir + "/NetSkin";

    QString cacheDir;
    QString cacheDownloadDir = cacheDir + "/Download";
    QString cacheMusicDir = cacheDownloadDir + "/Music";
    QString unCompleteCacheMusicDir = cacheDir + "/unCompleteCacheMusic";
    QString cacheTempDir = cacheDir + "/Temp";
    QString tablePicDir = cacheDir + "/TablePic";
    QString otherProductsDir = cacheDir + "/OtherProducts";
    QString netSkinPictureDir = cacheDir + "/NetSkinPicture";
    QString netSkinZipFileDir = cacheDir + "/NetSkinZipFile";
    QString musicLibDir = cacheDir + "/MusicLib";

    // Never created: only the sources of the one-time move.
    QString oldLyricDir = cacheDir + "/Lyric";
    QString oldPictureDir = cacheDir + "/HDPicture";
    QString oldBigArtistPicDir = cacheDir + "/BigArtistPic";
    QString oldStartupDir = cacheDir + "/Startup";
    QString oldGameDir = cacheDir + "/GameDir";
};
