/*
 * Builds the paths of finished and partial downloads from the song's data, so an interrupted
 * download can be found again from its file name alone. It creates and reserves nothing on disk.
 */
#include "app/library/DownloadFolder.h"

#include "platform/Files.h"
#include "platform/http/Message.h"

#include <QFileInfo>

namespace zv::downloads {
namespace {

QString stemOf(const MediaItemInfo& song)
{
    return folder() + '/' + safeFileName(song.artist + '-' + song.title);
}

} // namespace

QString folder()
{
    return musicFolder() + "/Zeva音乐";
}

QString temporaryPath(const MediaItemInfo& song, AudioQuality quality)
{
    return stemOf(song) + QString(".%1-%2.tmp").arg(song.persistentId).arg(int(quality));
}

std::optional<AudioQuality> begunQuality(const MediaItemInfo& song)
{
    using enum AudioQuality;
    // If partial files of several qualities exist, the first in this order wins.
    for (const AudioQuality quality : {Smooth, High, Super, Lossless}) {
        if (QFileInfo::exists(temporaryPath(song, quality)))
            return quality;
    }
    return std::nullopt;
}

QString extensionFor(const QString& address, AudioQuality quality)
{
    // Lower case makes "MP3" match; an ending not in the list falls back to the format of the
    // quality.
    const QString named = http::withoutQuery(address).section('.', -1).toLower();
    if (QStringList{"mp3", "aac", "m4a", "flac", "ape"}.contains(named))
        return named;
    return formatNameForCode(bitrateAndFormatForQuality(quality).value_or(AudioEncoding()).format).toLower();
}

QString freePath(const MediaItemInfo& song, const QString& extension,
                 const std::function<bool(const QString&)>& isTaken)
{
    const QString stem = stemOf(song);
    QString path = stem + '.' + extension;
    // With "a.mp3" taken the next tries are "a (2).mp3" and "a (3).mp3". isTaken must be callable,
    // since an empty std::function throws.
    for (int number = 2; QFileInfo::exists(path) || isTaken(path); ++number)
        path = stem + " (" + QString::number(number) + ")." + extension;
    return path;
}

} // namespace zv::downloads
