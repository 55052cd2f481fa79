/*
 * Keeps each picture in a file named by a hash of its address, so reading, writing and removing
 * find it without an index, and trimming needs only the folder's listing.
 */
#include "platform/image/ImageDiskCache.h"

#include <QCryptographicHash>
#include <QDir>

namespace zv {

ImageDiskCache::ImageDiskCache() : folder_(cachesFolder() + "/CachesData/Images") {}

QString ImageDiskCache::pathOf(const QString& address) const
{
    // The hash gives 40 hex digits, so an address of any length, with slashes or not, makes a
    // valid file name.
    return folder_ + u'/' + QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha1).toHex();
}

std::optional<IdentifiedFile> ImageDiskCache::read(const QString& address) const
{
    return readIdentifiedFile(pathOf(address));
}

void ImageDiskCache::write(const QString& address, const QByteArray& bytes) const
{
    // A picture that could not be kept is simply fetched again.
    if (writeFileAtomically(pathOf(address), bytes, OnFailure::Quiet))
        QFile::remove(asidePathOf(address));
}

void ImageDiskCache::remove(const QString& address, const FileIdentity& read) const
{
    removeFileIfSame(pathOf(address), read);
}

void ImageDiskCache::setAside(const QString& address, const FileIdentity& read) const
{
    renameFileIfSame(pathOf(address), asidePathOf(address), read);
}

QString ImageDiskCache::asidePathOf(const QString& address) const
{
    return pathOf(address) + QStringLiteral(".aside");
}

void ImageDiskCache::trim(qint64 limitInBytes) const
{
    qint64 total = 0;
    // Newest first, and a deleted file still counts in the total: with a limit of 100, files of
    // 60, 50 and 10 leave only the 60.
    for (const QFileInfo& file : QDir(folder_).entryInfoList(QDir::Files, QDir::Time)) {
        total += file.size();
        if (total > limitInBytes)
            QFile::remove(file.filePath());
    }
}

} // namespace zv
