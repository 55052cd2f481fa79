#include "platform/Files.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zv {
namespace {

constexpr qsizetype kDigestDigits = 16;

/// A fill ends only once this much is free again: a few pages freed on the way are soon taken, and the fill would be
/// reported again and again.
constexpr qint64 kRoomAgain = qint64{1} << 20;

std::mutex fullDiskLock;
std::set<dev_t> fullDisks; ///< By device, as failed writes have told.

/// The file system of the path, or of the nearest folder above it that exists.
std::optional<dev_t> deviceOf(const QString& path)
{
    QString existing = path;
    for (struct stat status{}; !existing.isEmpty(); existing = QFileInfo(existing).path()) {
        if (::stat(QFile::encodeName(existing).constData(), &status) == 0)
            return status.st_dev;
        if (existing == u'/' || existing == u'.')
            break;
    }
    return std::nullopt;
}

bool hasRoomAgain(const QString& path)
{
    struct statvfs room {};
    return ::statvfs(QFile::encodeName(QFileInfo(path).path()).constData(), &room) == 0 &&
           qint64(room.f_bavail) * qint64(room.f_frsize) >= kRoomAgain;
}

QString ownFolderIn(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + "/zeva-music";
}

FileIdentity identityFrom(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

bool isUnsafeInName(QChar character)
{
    return character == u'/' || character.category() == QChar::Other_Control;
}

/// The longest start of the text that fits, cut between characters.
QString leftBytes(const QString& text, qsizetype maxBytes)
{
    const QByteArray bytes = text.toUtf8();
    qsizetype end = std::clamp<qsizetype>(maxBytes, 0, bytes.size());
    while (end > 0 && end < bytes.size() && (bytes[end] & 0xC0) == 0x80)
        --end;
    return QString::fromUtf8(bytes.first(end));
}

} // namespace

QString settingsFolder()
{
    return ownFolderIn(QStandardPaths::GenericConfigLocation);
}

QString dataFolder()
{
    return ownFolderIn(QStandardPaths::GenericDataLocation);
}

QString cachesFolder()
{
    return dataFolder() + "/Caches";
}

QString musicFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
}

QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

bool makePrivateFolder(const QString& path)
{
    return QDir().mkpath(path) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

bool FileIdentity::operator==(const FileIdentity& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

std::optional<IdentifiedFile> readIdentifiedFile(const QString& path)
{
    QFile file(path);
    struct stat status {};
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || ::fstat(file.handle(), &status) != 0)
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return IdentifiedFile{std::move(content), identityFrom(status)};
}

std::optional<FileIdentity> identityOfFile(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return identityFrom(status);
}

bool isSameFile(const QString& path, const FileIdentity& identity)
{
    return identityOfFile(path) == identity;
}

void removeFileIfSame(const QString& path, const FileIdentity& identity)
{
    if (isSameFile(path, identity))
        QFile::remove(path);
}

void renameFileIfSame(const QString& path, const QString& newPath, const FileIdentity& identity)
{
    if (isSameFile(path, identity))
        std::ignore = ::rename(QFile::encodeName(path).constData(), QFile::encodeName(newPath).constData());
}

void linkFileIfSame(const QString& path, const QString& newPath, const FileIdentity& identity)
{
    if (!isSameFile(path, identity))
        return;
    QFile::remove(newPath);
    std::ignore = ::link(QFile::encodeName(path).constData(), QFile::encodeName(newPath).constData());
}

bool writeFileAtomically(const QString& path, const QByteArray& content, OnFailure onFailure)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    errno = 0;
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit()) {
        noteWriteKept(path);
        return true;
    }
    if (onFailure == OnFailure::Quiet)
        return false;
    if (!isFullDiskError(errno))
        qWarning().noquote() << "cannot write" << path << "-" << file.errorString();
    else if (isFirstWriteLostToFullDisk(path))
        qWarning().noquote() << "cannot write" << path << "- the disk is full";
    return false;
}

bool isFullDiskError(int error)
{
    return error == 0 || error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool isFirstWriteLostToFullDisk(const QString& path)
{
    const std::optional<dev_t> device = deviceOf(path);
    const std::lock_guard lock(fullDiskLock);
    return !device || fullDisks.insert(*device).second;
}

void noteWriteKept(const QString& path)
{
    {
        const std::lock_guard lock(fullDiskLock);
        if (fullDisks.empty())
            return;
    }
    const std::optional<dev_t> device = deviceOf(path);
    if (!device || !hasRoomAgain(path))
        return;
    const std::lock_guard lock(fullDiskLock);
    fullDisks.erase(*device);
}

QString safeFileName(const QString& text, qsizetype maxBytes)
{
    const QByteArray bytes = text.toUtf8();
    const bool namesAFolder = text.isEmpty() || text == "." || text == "..";
    if (!namesAFolder && bytes.size() <= maxBytes && std::ranges::none_of(text, isUnsafeInName))
        return text;

    QString readable = leftBytes(text, maxBytes - kDigestDigits - 1);
    std::ranges::replace_if(readable, isUnsafeInName, u'_');
    if (readable.startsWith(u'.'))
        readable[0] = u'_';
    return readable + u'~' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().first(kDigestDigits);
}

} // namespace zv
