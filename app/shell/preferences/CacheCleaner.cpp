/*
 * Empties six cache folders one after another, passing over a folder that is missing or that a
 * link leads to.
 */
#include "app/shell/preferences/CacheCleaner.h"

#include "comm/appinfo/CAppInfo.h"
#include "platform/Files.h"
#include "platform/image/ImageDiskCache.h"

#include <QDirIterator>

namespace zv {
namespace {

bool isReachedWithoutLinks(const QString& folder)
{
    const QDir root(cachesFolder());
    // The two paths differ as soon as a link stands below the root, while a linked root changes
    // both alike. A missing folder has an empty canonical path.
    return QDir(folder).canonicalPath() == root.canonicalPath() + u'/' + root.relativeFilePath(folder);
}

} // namespace

void clearCacheFolders()
{
    const AppFolders& folders = CAppInfo::GetInstance().folders();
    for (const QString& folder : {folders.cacheDir, folders.musicLibDir, folders.pictureDir, folders.lyricDir,
                                  cachesFolder() + "/ImageData", ImageDiskCache().folder()}) {
        if (!isReachedWithoutLinks(folder))
            continue;
        for (QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks); files.hasNext();)
            QFile::remove(files.next());
    }
}

} // namespace zv
