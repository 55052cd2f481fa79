#include "comm/service/ZVLyricRequestClient.h"

#include "comm/appinfo/AppQuery.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/request/QueryText.h"
#include "platform/Files.h"
#include "platform/ServiceSettings.h"

#include <QFileInfo>

namespace {

constexpr qsizetype kLongestTitleBytes = 255;
constexpr qsizetype kLongestArtistBytes = 63;
constexpr int kLibrarySong = 0;
constexpr int kCopiedSong = 3;
constexpr qint64 kMillisecondsPerSecond = 1000;

zv::Escaped everyByteEscaped(const QString& text, qsizetype longest)
{
    return {PercentEncodeAll(text.toUtf8(), longest + 1)};
}

std::optional<QString> lyricQuery(const LrcOrPicLoadReq& song)
{
    const auto title = everyByteEscaped(song.title, kLongestTitleBytes);
    const QString byName =
        zv::formatQuery("&type=lyric&songname=%1&artist=%2", title, everyByteEscaped(song.artist, kLongestArtistBytes));
    const int wordTimed = song.type == LyricSearchType::WordTimed;

    switch (song.type) {
    case LyricSearchType::LineTimed:
    case LyricSearchType::WordTimed:
        if (song.mediaType != kLibrarySong && song.mediaType != kCopiedSong)
            return byName + zv::formatQuery("&req=2&path=&lrcx=%1&rid=%2&encode=utf8", wordTimed, song.persistentId);
        return byName + zv::formatQuery("&filename=%1.mp3&duration=%2&req=2&path=&lrcx=%3&encode=utf8", title,
                                        song.duration * kMillisecondsPerSecond, wordTimed);
    case LyricSearchType::ById:
        return zv::formatQuery("&type=lyric&rid=%1&encode=utf8", song.exactLyricPid);
    case LyricSearchType::Candidates:
        return byName + "&req=1&path=&lrcx=1&encode=utf8";
    }
    return std::nullopt;
}

QString withLineTimedExtension(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? path + ".lrc" : path.chopped(suffix.size()) + "lrc";
}

} // namespace

ZVLyricRequestClient::ZVLyricRequestClient(Completion completion, LrcOrPicLoadReq param)
    : ZVRequest(std::move(completion), ZVCache::createLrcCache()), param_(std::move(param))
{}

std::optional<QString> ZVLyricRequestClient::buildURL() const
{
    const auto query = lyricQuery(param_);
    if (!query)
        return std::nullopt;
    return EncryptRequestQuery(BuildAppDeviceQuery() + *query, zv::serviceAddress("lyrics") + "mobi.s?f=zeva&q=");
}

void ZVLyricRequestClient::complete(OnCompleteParam result)
{
    if (result.data.isEmpty())
        return ZVRequest::complete(std::move(result));

    const QString path = cache()->lyricType() == LyricTiming::Line ? withLineTimedExtension(param_.path) : param_.path;
    if (!param_.path.isEmpty() && zv::writeFileAtomically(path, "utf8\r\n" + result.data))
        ZVRequest::complete({.data = path.toUtf8()});
    else
        ZVRequest::complete({.error = zv::http::Error{zv::http::kCannotWriteFile, "the lyric cannot be saved"}});
}
