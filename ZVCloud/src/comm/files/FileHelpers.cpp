#include "comm/files/FileHelpers.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

bool CreateDirectoryIfMissing(const QString& path)
{
    return QDir().mkpath(path);
}

bool CreateFileIfMissing(const QString& path)
{
    return QFileInfo::exists(path) || QFile(path).open(QIODevice::NewOnly);
}

bool PathExistsAs(const QString& path, bool directory)
{
    const QFileInfo info(path);
    return info.exists() && info.isDir() == directory;
}

bool MovePathIfExists(const QString& source, const QString& destination)
{
    return QFileInfo::exists(source) && QDir().rename(source, destination);
}

bool RemovePath(const QString& path)
{
    // Unlike QDir, this removes a link to a folder and not what it points to.
    std::error_code error;
    return std::filesystem::remove_all(QFile::encodeName(path).toStdString(), error) > 0 && !error;
}

qint64 GetOpenFileSize(const QFileDevice& file)
{
    return file.isOpen() ? file.size() : -1;
}

qint64 GetFileSizeAtPath(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

std::optional<QDateTime> GetFileModificationDate(const QString& path, bool directory)
{
    return PathExistsAs(path, directory) ? std::optional(QFileInfo(path).lastModified()) : std::nullopt;
}

bool SetFileModificationDate(const QDateTime& date, const QString& path, bool directory)
{
    if (!date.isValid() || !PathExistsAs(path, directory))
        return false;
    const std::chrono::sys_time<std::chrono::milliseconds> time(std::chrono::milliseconds(date.toMSecsSinceEpoch()));
    std::error_code error;
    std::filesystem::last_write_time(QFile::encodeName(path).toStdString(), std::chrono::file_clock::from_sys(time),
                                     error);
    return !error;
}

std::optional<QString> GetDirectoryPart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? std::nullopt : std::optional(path.first(slash));
}

std::optional<QString> GetFileName(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? std::nullopt : std::optional(path.sliced(slash + 1));
}

std::optional<QString> GetFileTitle(const QString& path)
{
    auto name = GetFileName(path);
    if (name && name->contains('.'))
        name->truncate(name->lastIndexOf('.'));
    return name;
}

std::optional<QString> GetFileExtension(const QString& path)
{
    const QString name = GetFileName(path).value_or(QString());
    const qsizetype dot = name.lastIndexOf('.');
    return dot > 0 && dot + 1 < name.size() ? std::optional(name.sliced(dot + 1)) : std::nullopt;
}

QString replaceSpacialCharOfFileName(const QString& name)
{
    QString cleaned = name;
    for (const QChar c : QStringView(u"\\/:*?<>|\""))
        cleaned.replace(c, ' ');
    return cleaned;
}

QString zv::fittingFileName(const QString& stem, const QString& ending)
{
    // Of the 255 bytes that a name may have, some stay free for the suffix of a temporary copy.
    constexpr qsizetype kMaxBytes = 240;
    const QString cleanEnding = replaceSpacialCharOfFileName(ending);
    return safeFileName(replaceSpacialCharOfFileName(stem), kMaxBytes - cleanEnding.toUtf8().size()) + cleanEnding;
}
