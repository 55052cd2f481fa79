/*
 * Builds the requests for a song's picture and lyric from one common record, each with its own
 * path, and writes the statistics line of a song. The request builders need a song whose
 * `itemInfo` is set.
 */
#include "app/playback/SongRequests.h"

#include "comm/files/MediaPaths.h"
#include "comm/statistics/LogManager.h"

namespace zv {
namespace {

// Leaves `path` empty: the callers fill it, as pictures and lyrics build it from different fields.
LrcOrPicLoadReq requestFor(const MediaItemInfo& song, LyricSearchType type)
{
    return {.title = song.title,
            .artist = song.artist,
            .duration = song.duration,
            .album = song.album,
            .uniqueId = song.uniqueId(),
            .persistentId = song.persistentId,
            .mediaType = static_cast<int>(song.type),
            .type = type};
}

} // namespace

LrcOrPicLoadReq pictureRequestFor(const OnlineMediaItemInfo& song)
{
    // A station has no album, so it gets its artist's picture.
    const int albumCover = song.itemType == OnlineItemType::Radio ? 0 : 1;
    // The picture's choice travels in the field for the lyric type, 1 for the album and 0 for the
    // artist. The path below must be given the same number.
    LrcOrPicLoadReq request = requestFor(*song.itemInfo, static_cast<LyricSearchType>(albumCover));
    request.path = picturePathWithArtist(request.artist, request.album, albumCover);
    return request;
}

LrcOrPicLoadReq lyricRequestFor(const OnlineMediaItemInfo& song)
{
    LrcOrPicLoadReq request = requestFor(*song.itemInfo, LyricSearchType::WordTimed);
    request.path = lyricPathWithTitle(request.title, request.artist, request.mediaType, request.persistentId,
                                      static_cast<int>(request.type));
    return request;
}

void logPlay(const MediaItemInfo& song)
{
    // One `arg` call fills all seven places in a single pass, so a title that itself contains "%2"
    // stays as it is. The id is written unsigned: -1 becomes 18446744073709551615.
    const QString text =
        QStringLiteral("|T:2|CTYPE:mv0|NA:%1|AR:%2|AL:%3|CACHE:0|BR:%4|DUR:%5|PT:|LSRC:|PSRC:%6"
                       "|DELAY:|BLKCNT:|BLKTM:|ENDTYPE:|RID:%7")
            .arg(song.title, song.artist, song.album, QString::number(song.bitRate), QString::number(song.duration),
                 song.libPath, QString::number(static_cast<quint64>(song.persistentId)));
    LogManager::GetInstance().Log({}, StatisticsAct::PlayMusic, 0, true, {}, {}, text);
}

} // namespace zv
