#include "platform/image/WholePicture.h"

#include <QFile>

#include <sys/stat.h>

#include <optional>

namespace zv {
namespace {

/// What tells a file from the one that later takes its path: writers put a new file in place by renaming it over the
/// old one, and one that wrote in place would leave another size or time.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;

    explicit FileIdentity(const struct stat& status)
        : device(status.st_dev), inode(status.st_ino), size(status.st_size), modified(status.st_mtim)
    {}

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

std::optional<FileIdentity> identityOf(QFile& file)
{
    struct stat status {};
    return ::fstat(file.handle(), &status) == 0 ? std::optional(FileIdentity(status)) : std::nullopt;
}

std::optional<FileIdentity> identityAt(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? std::optional(FileIdentity(status))
                                                                     : std::nullopt;
}

} // namespace

QImage storedPicture(const QString& path, const std::function<QImage(const QByteArray&)>& decode)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<FileIdentity> judged = identityOf(file);
    const QByteArray bytes = file.readAll();
    const bool isRead = file.error() == QFile::NoError;
    file.close();
    QImage image = isRead ? decode(bytes) : QImage();
    if (image.isNull() && !pictureDecodingStopped() && judged && identityAt(path) == judged)
        QFile::remove(path);
    return image;
}

QImage storedPicture(const QString& path, QSize pixelSize, PictureFit fit)
{
    return storedPicture(path, [&](const QByteArray& bytes) { return wholePicture(bytes, pixelSize, fit); });
}

QString wholePictureFileOrNone(const QString& path)
{
    return path.isEmpty() || !storedPicture(path, {1, 1}, PictureFit::Decoder).isNull() ? path : QString();
}

} // namespace zv
