#include "app/library/ITunesLibrary.h"

#include "platform/Files.h"
#include "platform/PropertyList.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>

#include <map>

namespace {

constexpr const char* kFileNames[] = {"iTunes Music Library.xml", "iTunes Library.xml", "Library.xml"};
constexpr int kHexadecimal = 16;
constexpr qint64 kMillisecondsPerSecond = 1000;

/// Empty for what is no file. A library that was copied from another computer still names that one's folders, so a
/// file that is not there is looked for in the same place below our own iTunes folder.
QString pathOf(const QString& location)
{
    const QUrl url(location);
    if (!url.isLocalFile())
        return {};
    QString path = url.path();
    const QString moved = ITunesLibrary::folder() + '/' + path.section("/iTunes/", 1);
    return !QFileInfo::exists(path) && QFileInfo(moved).isFile() ? moved : path;
}

/// The track's number would not do: it changes between exports, and could be the id of a song of the service.
qint64 idOf(const QVariantMap& track, const QString& path)
{
    if (const quint64 id = track["Persistent ID"].toString().toULongLong(nullptr, kHexadecimal))
        return qint64(id);
    return qFromBigEndian<qint64>(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).constData());
}

OnlineMediaItemPtr songOf(const QVariantMap& track)
{
    const QString path = pathOf(track["Location"].toString());
    if (path.isEmpty() || track["Has Video"].toBool())
        return nullptr;

    const MediaItemPtr song = MediaItemInfo::mediaItemInfoWithType(MediaType::ITunes);
    song->persistentId = idOf(track, path);
    song->source = path;
    song->title = track.value("Name", QFileInfo(path).completeBaseName()).toString();
    song->artist = track["Artist"].toString();
    song->album = track["Album"].toString();
    song->duration = int(track["Total Time"].toLongLong() / kMillisecondsPerSecond);
    song->bitRate = track["Bit Rate"].toInt();
    return OnlineMediaItemInfo::onlineMediaItemWithMediaItem(song);
}

} // namespace

QString ITunesLibrary::folder()
{
    return zv::musicFolder() + "/iTunes";
}

QString ITunesLibrary::filePath()
{
    for (const char* name : kFileNames) {
        if (QString path = folder() + '/' + name; QFileInfo::exists(path))
            return path;
    }
    return folder() + '/' + kFileNames[0];
}

ITunesLibrary ITunesLibrary::read()
{
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return {State::Missing};
    const QVariantMap root = zv::plist::read(path).value_or(QVariant()).toMap();
    if (!root.contains("Tracks"))
        return {State::Unreadable};

    const QVariantMap tracks = root["Tracks"].toMap();
    std::multimap<qint64, OnlineMediaItemPtr> byNumber;
    for (const auto [number, track] : tracks.asKeyValueRange()) {
        if (OnlineMediaItemPtr song = songOf(track.toMap()))
            byNumber.emplace(number.toLongLong(), std::move(song));
    }

    ITunesLibrary library{State::Read};
    for (const auto& [number, song] : byNumber)
        library.songs.append(song);
    return library;
}
