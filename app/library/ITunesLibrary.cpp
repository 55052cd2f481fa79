#include "app/library/ITunesLibrary.h"

#include "platform/Files.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>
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

/// Calls `take(key)` for each pair of the dictionary whose start `xml` is at, with `xml` at the start of the value,
/// which `take` reads or skips whole. What is no dictionary is an error of the reader.
template <class Take>
void forEachPair(QXmlStreamReader& xml, Take take)
{
    while (xml.readNextStartElement()) {
        if (xml.name() != u"key")
            return xml.raiseError("a dictionary holds keys and values");
        const QString key = xml.readElementText();
        if (!xml.readNextStartElement())
            return xml.raiseError("a key without a value");
        take(key);
    }
}

/// The strings, integers and truths of the track whose value `xml` is at; what a song is not made of is skipped.
QVariantMap trackAt(QXmlStreamReader& xml)
{
    QVariantMap track;
    if (xml.name() != u"dict") {
        xml.skipCurrentElement();
        return track;
    }
    forEachPair(xml, [&](const QString& key) {
        if (xml.name() == u"string")
            track.insert(key, xml.readElementText());
        else if (xml.name() == u"integer")
            track.insert(key, xml.readElementText().trimmed().toLongLong());
        else if (const bool truth = xml.name() == u"true"; truth || xml.name() == u"false") {
            track.insert(key, truth);
            xml.skipCurrentElement();
        } else
            xml.skipCurrentElement();
    });
    return track;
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
    QFile file(filePath());
    if (!file.exists())
        return {State::Missing};
    if (!file.open(QIODevice::ReadOnly))
        return {State::Unreadable};

    QXmlStreamReader xml(&file);
    std::map<QString, OnlineMediaItemPtr> byKey;
    bool hasTracks = false;
    if (xml.readNextStartElement() && xml.name() == u"plist" && xml.readNextStartElement() && xml.name() == u"dict") {
        forEachPair(xml, [&](const QString& key) {
            if (key != u"Tracks" || xml.name() != u"dict")
                return xml.skipCurrentElement();
            hasTracks = true;
            forEachPair(xml, [&](const QString& number) { byKey.insert_or_assign(number, songOf(trackAt(xml))); });
        });
        if (xml.readNextStartElement())
            xml.raiseError("a property list holds one value");
    }
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError() || !hasTracks)
        return {State::Unreadable};

    std::multimap<qint64, OnlineMediaItemPtr> byNumber;
    for (auto& [number, song] : byKey) {
        if (song)
            byNumber.emplace(number.toLongLong(), std::move(song));
    }
    ITunesLibrary library{State::Read};
    for (const auto& [number, song] : byNumber)
        library.songs.append(song);
    return library;
}
