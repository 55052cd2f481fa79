/*
 * Holds what the catalogue's endpoints share: picture addresses, the fields of a song, their
 * conversion to text, and the search for the song a request means. songFields gives numbers as
 * numbers, for JSON as well as for XML, where asTexts is applied on top.
 */
#include "devservice/catalogue/Fields.h"

namespace devservice {

// The base is joined on as it is, so it must end in a slash. The id is filled in before that, so a
// percent sign in the base is not taken for a placeholder.
QString coverAddress(const QString& base, qint64 id)
{
    return base + QString("img/cover/%1b.jpg").arg(id);
}

QString smallCoverAddress(const QString& base, qint64 id)
{
    return base + QString("img/cover/%1_150.jpg").arg(id);
}

QString bannerAddress(const QString& base, qint64 id)
{
    return base + QString("img/banner/%1.jpg").arg(id);
}

QString backdropAddress(const QString& base, qint64 artistId, int index)
{
    return base + QString("img/backdrop/%1_%2.jpg").arg(artistId).arg(index);
}

// The levels come out in the reverse of the order in which the song offers them, because each is
// put in front. The size follows from bitrate and length: 128 kilobits over 240 seconds are 30720
// kilobits, and divided by 8192 that is 3.75, written "size:3.75Mb".
QString qualityText(const Song& song)
{
    constexpr double kKilobitsPerMegabyte = 8 * 1024;
    QStringList levels;
    for (const Encoding& encoding : song.offered()) {
        levels.prepend(QString("level:%1,bitrate:%2,format:%3,size:%4Mb")
                           .arg(encoding.level)
                           .arg(encoding.kilobits)
                           .arg(encoding.format)
                           .arg(encoding.kilobits * secondsOfTune(song.tune) / kKilobitsPerMegabyte, 0, 'f', 2));
    }
    return levels.join(';');
}

QJsonObject songFields(const Song& song)
{
    const Catalogue& catalogue = demoCatalogue();
    return {{"rid", song.id},
            {"name", song.title},
            {"artist", catalogue.artists[song.artistId].name},
            {"album", catalogue.albums[song.albumId].title},
            {"albumid", song.albumId},
            {"track", song.track},
            {"duration", secondsOfTune(song.tune)},
            {"format", song.encodings > 1 ? "mp3" : "aac"},
            {"minfo", qualityText(song)},
            {"hot", song.plays},
            {"pay_flag", song.payFlags},
            {"disable", song.isRefused ? "true" : "false"},
            {"isdownload", 0},
            {"nationid", kEveryRegion},
            {"isstar", int(catalogue.isEpisode(song))}};
}

// Works on its own copy, so the caller's object stays as it was. Only numbers at the top level
// change, and they must be whole: toInteger answers 0 for 2.5.
QJsonObject asTexts(QJsonObject object)
{
    for (QJsonValueRef value : object) {
        if (value.isDouble())
            value = QString::number(value.toInteger());
    }
    return object;
}

// A rid other than 0 settles the matter: if it is unknown, the answer is null and the title is not
// tried. Otherwise the title must match exactly, and an empty artist accepts anyone, so the first
// song of that title wins. The pointer leads into the catalogue and is not the caller's to delete.
const Song* songAskedFor(const Query& query)
{
    const Catalogue& catalogue = demoCatalogue();
    if (const qint64 id = query.number("rid"))
        return catalogue.songs.find(id);
    const QString title = query.text("songname");
    const QString artist = query.text("artist");
    const auto song = std::ranges::find_if(catalogue.songs, [&](const Song& each) {
        return each.title == title && (artist.isEmpty() || catalogue.artists[each.artistId].name == artist);
    });
    return song == catalogue.songs.end() ? nullptr : &*song;
}

Ids hottestLists(const Ids& lists)
{
    return demoCatalogue().songLists.ranked(lists, &SongList::plays);
}

} // namespace devservice
