#include "platform/Files.h"
#include "platform/Shared.h"
#include "platform/image/WholePicture.h"

#include <QFile>
#include <QHash>

#include <mutex>

namespace zv {
namespace {

/// Far more stored pictures than a session shows, so that a hostile service cannot make the list grow without end.
constexpr qsizetype kMostRemembered = 4096;

/// The stored pictures whose decode ran out of time in this session, each by its file: another file that a download
/// of the picture writes to its path is judged afresh.
class RanOutOfTime {
public:
    [[nodiscard]] std::optional<FileIdentity> find(const QString& path) const
    {
        const std::scoped_lock lock(mutex_);
        const auto found = files_.find(path);
        return found != files_.end() ? std::optional(*found) : std::nullopt;
    }

    void insert(const QString& path, const FileIdentity& file)
    {
        const std::scoped_lock lock(mutex_);
        if (files_.size() >= kMostRemembered)
            files_.clear();
        files_.insert(path, file);
    }

private:
    mutable std::mutex mutex_;
    QHash<QString, FileIdentity> files_;
};

/// Where a stored picture whose decode ran out of time is kept, where nothing reads it.
QString asidePathOf(const QString& path)
{
    return path + QStringLiteral(".aside");
}

/// The file stays at its path for the rest of the session, where its owner finds it and fetches nothing, and is not
/// decoded again. It also takes its second name now, which tells the next start to set it aside; on a file system
/// without such names, the next start decodes it once more.
void setAside(const QString& path, const FileIdentity& file)
{
    shared<RanOutOfTime>().insert(path, file);
    linkFileIfSame(path, asidePathOf(path), file);
}

/// Whether an earlier session set aside the file at `path`, whose decode ran out of time: it then keeps only its second
/// name, and its owner fetches the picture again, which may come whole this time. Never when this session has set one
/// aside at the path (`thisSession`): a file written in place of that one since shares its second name too, and is
/// judged afresh.
bool isSetAsideNow(const QString& path, const FileIdentity& file, const std::optional<FileIdentity>& thisSession)
{
    if (thisSession || !isSameFile(asidePathOf(path), file))
        return false;
    removeFileIfSame(path, file);
    return true;
}

} // namespace

DecodedPicture storedPicture(const QString& path, const std::function<DecodedPicture(const QByteArray&)>& decode)
{
    const std::optional<FileIdentity> outOfTime = shared<RanOutOfTime>().find(path);
    if (outOfTime && isSameFile(path, *outOfTime))
        return {QImage(), PictureFault::OutOfTime};
    const std::optional<IdentifiedFile> file = readIdentifiedFile(path);
    if (!file)
        return {};
    if (isSetAsideNow(path, file->identity, outOfTime))
        return {QImage(), PictureFault::OutOfTime};
    DecodedPicture decoded = decode(file->content);
    switch (decoded.fault) {
    case PictureFault::None:
        // A whole picture has taken the place of one set aside.
        QFile::remove(asidePathOf(path));
        break;
    case PictureFault::Refused:
        removeFileIfSame(path, file->identity);
        break;
    case PictureFault::OutOfTime:
        setAside(path, file->identity);
        break;
    case PictureFault::Stopped:
        // Quitting says nothing of the bytes.
        break;
    }
    return decoded;
}

QImage storedPicture(const QString& path, QSize pixelSize, PictureFit fit)
{
    return storedPicture(path, [&](const QByteArray& bytes) { return decodePicture(bytes, pixelSize, fit); }).image;
}

bool hasStoredPicture(const QString& path)
{
    const std::optional<FileIdentity> file = identityOfFile(path);
    return file && !isSetAsideNow(path, *file, shared<RanOutOfTime>().find(path));
}

void setStoredPictureAside(const QString& path)
{
    if (const std::optional<FileIdentity> file = identityOfFile(path))
        setAside(path, *file);
}

QString wholePictureFileOrNone(const QString& path)
{
    if (path.isEmpty())
        return path;
    const DecodedPicture decoded = storedPicture(path, [](const QByteArray& bytes) {
        return decodePicture(bytes, {1, 1}, PictureFit::Decoder);
    });
    return decoded.fault == PictureFault::Refused || decoded.fault == PictureFault::OutOfTime ? QString() : path;
}

} // namespace zv
