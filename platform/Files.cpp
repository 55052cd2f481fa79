#include "platform/Files.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace zv {
namespace {

constexpr qsizetype kDigestDigits = 16;

QString ownFolderIn(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + "/zeva-music";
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

bool writeFileAtomically(const QString& path, const QByteArray& content, OnFailure onFailure)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    if (onFailure == OnFailure::Log)
        qWarning().noquote() << "cannot write" << path << "-" << file.errorString();
    return false;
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
