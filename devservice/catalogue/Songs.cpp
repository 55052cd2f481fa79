/*
 * Serves what a player needs for a song: an address to play, the audio behind it, the encodings on
 * offer and the lyrics. playAddress() picks an encoding for the listener and names a path made by
 * audioPath(), and audio() finds the encoding again by comparing the requested path with the same
 * function's output. Both use the same cache folder, so a recording prepared by the first can
 * serve the second.
 */
#include "devservice/catalogue/CatalogueArea.h"

#include "comm/coding/Gb18030.h"
#include "comm/coding/XorScrambler.h"
#include "devservice/catalogue/Fields.h"
#include "devservice/demo/Lyrics.h"
#include "devservice/frame/Wire.h"
#include "devservice/music/Recordings.h"
#include "devservice/pay/Entitlements.h"

#include <QJsonDocument>

namespace devservice {
namespace {

QString audioPath(const Song& song, const Encoding& encoding)
{
    return QString("audio/%1/%2.%3").arg(song.id).arg(encoding.kilobits).arg(encoding.format);
}

/// The best that the song has within the bit rate asked for and the listener's rights; null when there is none.
const Encoding* bestEncoding(const Song& song, int kilobits, const Entitlements& listener)
{
    // Encodings are tried from the highest index down. With 48, 128 and 320 on offer and 192 asked
    // for, 320 is passed over and 128 is taken if the listener may play it. Index 0 is exempt from
    // the limit, so a request for less than the lowest rate can still be met.
    for (int index = song.encodings - 1; index >= 0; --index) {
        const Encoding& encoding = kEncodings[size_t(index)];
        if ((encoding.kilobits <= kilobits || index == 0) && listener.mayPlay(song, index))
            return &encoding;
    }
    return nullptr;
}

/// A refusal is a reply without a "url" line.
Reply playAddress(const Request& request, Store& store, const QString& cacheFolder)
{
    const Song* song = demoCatalogue().songs.find(request.query.number("rid"));
    const auto listener = Entitlements::of(Installations(store).listenerAt(request.query.text("user")));
    // "320kmp3" gives 320. A text without a leading number gives 0, which leaves only the lowest
    // encoding.
    const int kilobits = request.query.text("br").section('k', 0, 0).toInt();
    const Encoding* best = song ? bestEncoding(*song, kilobits, listener) : nullptr;
    if (!best)
        return Reply::bytes(QX_AllowLossyConversion_GB18030EncodeData("error=该歌曲暂时无法播放\r\n"),
                            "text/plain; charset=gb18030");

    // The player asks for the file right after, and its first bytes should be ready by then.
    prepareRecording(song->tune, *best, cacheFolder);
    // The values are passed as texts in a single arg() call, which fills the places in one pass.
    // Chained calls would also replace a "%1" that occurs in a title or an address.
    const QString lines = QString("format=%1\r\nbitrate=%2\r\nurl=%3\r\nrid=%4\r\nname=%5\r\n")
                              .arg(best->format, QString::number(best->kilobits),
                                   request.base + audioPath(*song, *best), QString::number(song->id), song->title);
    return Reply::bytes(QX_AllowLossyConversion_GB18030EncodeData(lines), "text/plain; charset=gb18030");
}

Reply audio(const Request& request, const QString& cacheFolder)
{
    const Song* song = demoCatalogue().songs.find(request.path.section('/', 1, 1).toLongLong());
    if (!song || song->isRefused)
        return Reply::notFound();
    // The whole path has to match, so a wrong bit rate or format is not found even when the song
    // exists.
    for (const Encoding& encoding : song->offered()) {
        if (request.path == audioPath(*song, encoding))
            return Reply::streamed(recording(song->tune, encoding, cacheFolder), encoding.contentType);
    }
    return Reply::notFound();
}

Reply qualities(const Request& request)
{
    // A body that is not valid JSON becomes an empty object, so it fails the array test just like
    // a missing "data".
    const QJsonValue ids = QJsonDocument::fromJson(request.body).object().value("data");
    if (!ids.isArray())
        return Reply::json(QJsonObject{{"result", "fail"}});
    QJsonArray songs;
    for (const QJsonValue id : ids.toArray()) {
        // Unknown ids are left out, so the reply can be shorter than the request; each entry
        // carries its id for matching.
        if (const Song* song = demoCatalogue().songs.find(id.toInteger()))
            songs.append(QJsonObject{{"id", song->id}, {"formats_mb", qualityText(*song)}, {"mvquality", ""}});
    }
    return Reply::json(QJsonObject{{"result", "ok"}, {"musiclist", songs}});
}

Reply lyricCandidates(const Song& song)
{
    return Reply::text(QString("TP=list\r\nlrcx=1\r\n\r\nSONGNAME=%1\r\nARTIST=%2\r\nPATH=%3\r\n")
                           .arg(song.title, demoCatalogue().artists[song.artistId].name, QString::number(song.id)));
}

Reply lyric(const Request& request)
{
    const Song* song = songAskedFor(request.query);
    if (!song || song->lyric == LyricKind::Missing)
        return Reply::text(wire::kNoContent);
    // The candidate list names the song's id as PATH.
    if (request.query.text("req") == "1")
        return lyricCandidates(*song);

    const Lyric words(demoCatalogue(), *song);
    const bool hasWordTimes = song->lyric == LyricKind::WordTimed || song->lyric == LyricKind::LongLines;
    // Word times are sent unless the request says lrcx=0; a request without that key gets them
    // too.
    if (hasWordTimes && request.query.text("lrcx") != "0") {
        // The client has to undo these steps in reverse: decompress, decode Base64, then
        // unscramble. The header before them stays readable.
        const QByteArray veiled = XorScramble(words.wordTimed().toUtf8(), wire::lyricKey()).toBase64();
        return Reply::bytes("TP=content\r\nlrcx=1\r\n\r\n" + wire::compressed(veiled));
    }
    // Songs with word times also come here when the request declines them, and then get line
    // times.
    const QString text = song->lyric == LyricKind::Untimed ? words.untimed() : words.lineTimed();
    return Reply::bytes("TP=content\r\nlrcx=0\r\n\r\n" + wire::compressed(text.toUtf8()));
}

} // namespace

void addSongs(Service& service)
{
    Router& router = service.router;
    // The handlers refer to the service, so it has to outlive them.
    router.add("mobi.s", "type", "convert_url2",
               [&service](const Request& request) { return playAddress(request, service.store, service.cacheFolder); });
    router.add("audio/", [&service](const Request& request) { return audio(request, service.cacheFolder); });
    router.add("pl.svc", "op", "getmusicformats", qualities);
    router.add("mobi.s", "type", "lyric", lyric);
}

} // namespace devservice
