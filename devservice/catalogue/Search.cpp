/*
 * Searches the catalogue by keyword and suggests completions for a word being typed. Each search
 * handler passes find() a shelf, the title field and a function that yields further text to match,
 * its credits. The ranked ids then go to results(), which cuts out one page and has a second
 * function describe each record on it. suggest() works apart from these two and answers in plain
 * text lines.
 */
#include "devservice/catalogue/CatalogueArea.h"

#include "devservice/catalogue/Fields.h"
#include "devservice/catalogue/Paging.h"

namespace devservice {
namespace {

constexpr qsizetype kMaxTips = 10;
/// A list is also found by the artists of its first few songs.
constexpr qsizetype kCreditedSongs = 5;

/// The records in whose title or credits every word of the keyword occurs. The closer the title, the earlier.
template <typename Record, typename Credits>
Ids find(const Shelf<Record>& shelf, const QString& keyword, QString Record::*title, Credits credits)
{
    const QStringList words = keyword.simplified().split(' ', Qt::SkipEmptyParts);
    // The line break between title and credits keeps a word from matching across the two, as the
    // words themselves contain no white space. An empty keyword finds nothing; without the
    // isEmpty() test, all_of() would accept every record.
    Ids ids = shelf.where([&](const Record& record) {
        const QString text = record.*title + '\n' + credits(record);
        const auto occurs = [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); };
        return !words.isEmpty() && std::ranges::all_of(words, occurs);
    });
    // Sorts by the number of words missing from the title, then by title length. For "blue sky",
    // the title "Blue Sky" gets (0, 8), "Blue Sky Night" gets (0, 14) and "Blue", with "sky" in
    // its credits, gets (1, 4). Records found by their credits alone share one key, here (2, 0),
    // so the stable sort leaves them in the order of the shelf.
    std::ranges::stable_sort(ids, std::less(), [&](qint64 id) {
        const QString& text = shelf[id].*title;
        const auto isMissing = [&](const QString& word) { return !text.contains(word, Qt::CaseInsensitive); };
        const qsizetype missing = std::ranges::count_if(words, isMissing);
        return std::pair(missing, missing == words.size() ? 0 : text.size());
    });
    return ids;
}

// Describes only the hits on the requested page, while HIT gives the number of all hits. Pages
// count from 0 here: pn=2 with rn=30 starts at hit 60.
template <typename Describe>
Reply results(const Request& request, const QString& listKey, const Ids& hits, Describe describe)
{
    QJsonArray list;
    for (const qint64 id : Paging::byPage(request.query, 0).of(hits))
        list.append(asTexts(describe(id)));
    return Reply::json(asTexts({{"HIT", hits.size()}, {"BASEPICPATH", request.base}, {listKey, list}}));
}

// The reference stays valid because the catalogue is a static object that is never destroyed
// before the program ends.
const QString& nameOfArtist(qint64 id)
{
    return demoCatalogue().artists[id].name;
}

Reply searchSongs(const Request& request)
{
    const Catalogue& catalogue = demoCatalogue();
    const Ids hits = find(catalogue.songs, request.query.text("all"), &Song::title, [&](const Song& song) {
        // The explicit QString matters if Qt's string builder is enabled: the sum would then be an
        // expression that refers to its operands instead of a finished string.
        return QString(nameOfArtist(song.artistId) + '\n' + catalogue.albums[song.albumId].title);
    });
    return results(request, "abslist", hits, [&](qint64 id) {
        // songFields() supplies the values, and this reply only gives them the names that the
        // search uses.
        const QJsonObject song = songFields(catalogue.songs[id]);
        return QJsonObject{{"MUSICRID", QString("MUSIC_%1").arg(id)},
                           {"SONGNAME", song["name"]},
                           {"ARTIST", song["artist"]},
                           {"ALBUM", song["album"]},
                           {"FORMAT", song["format"]},
                           {"DURATION", song["duration"]},
                           {"MINFO", song["minfo"]},
                           {"PAY", song["pay_flag"]},
                           {"ONLINE", int(!catalogue.songs[id].isRefused)},
                           {"isdownload", song["isdownload"]},
                           {"nationid", song["nationid"]},
                           {"isstar", song["isstar"]}};
    });
}

Reply searchArtists(const Request& request)
{
    const Shelf<Artist>& artists = demoCatalogue().artists;
    const Ids hits = find(artists, request.query.text("all"), &Artist::name, [](const Artist& artist) {
        // Whoever looks for a song or an album also finds who made it.
        QStringList titles;
        // The titles form one text, so two words of a keyword may come from two different songs of
        // the artist.
        for (const qint64 id : artist.songs)
            titles.append(demoCatalogue().songs[id].title);
        return titles.join('\n');
    });
    // The picture path is relative here and in searchAlbums(); the matching base is the
    // BASEPICPATH that results() adds. searchSongLists() sends the full address instead.
    return results(request, "abslist", hits, [&](qint64 id) {
        return QJsonObject{{"ARTISTID", id},
                           {"DIGEST", digest::kArtist},
                           {"ARTIST", artists[id].name},
                           {"PICPATH", coverAddress({}, id)},
                           {"COUNTRY", artists[id].country},
                           {"SONGNUM", artists[id].songs.size()},
                           {"ALBUMNUM", artists[id].albums.size()}};
    });
}

Reply searchAlbums(const Request& request)
{
    const Shelf<Album>& albums = demoCatalogue().albums;
    const Ids hits = find(albums, request.query.text("all"), &Album::title,
                          [](const Album& album) { return nameOfArtist(album.artistId); });
    return results(request, "albumlist", hits, [&](qint64 id) {
        return QJsonObject{{"albumid", id},
                           {"DIGEST", digest::kAlbum},
                           {"name", albums[id].title},
                           {"artist", nameOfArtist(albums[id].artistId)},
                           {"artistid", albums[id].artistId},
                           {"pic", coverAddress({}, id)},
                           {"musicnum", albums[id].songs.size()},
                           {"company", albums[id].company},
                           {"pub", albums[id].released.toString(Qt::ISODate)}};
    });
}

Reply searchSongLists(const Request& request)
{
    const Shelf<SongList>& lists = demoCatalogue().songLists;
    const Ids hits = find(lists, request.query.text("all"), &SongList::title, [](const SongList& list) {
        QStringList credits{list.motto, list.author};
        // mid() also copes with a list that has fewer songs than this.
        for (const qint64 id : list.songs.mid(0, kCreditedSongs))
            credits.append(nameOfArtist(demoCatalogue().songs[id].artistId));
        return credits.join('\n');
    });
    return results(request, "abslist", hits, [&](qint64 id) {
        return QJsonObject{{"playlistid", id},
                           {"name", lists[id].title},
                           {"intro", lists[id].description},
                           {"pic", coverAddress(request.base, id)},
                           {"playcnt", lists[id].plays},
                           {"songnum", lists[id].songs.size()}};
    });
}

Reply suggest(const Request& request)
{
    const QString word = request.query.text("word").trimmed();
    QStringList tips;
    // Artists are considered before songs, and that order lasts within each half of the partition
    // below. An empty word collects nothing and leads to HITNUM=0.
    const auto consider = [&](const QString& name) {
        if (!word.isEmpty() && name.contains(word, Qt::CaseInsensitive))
            tips.append(name);
    };
    for (const Artist& artist : demoCatalogue().artists)
        consider(artist.name);
    for (const Song& song : demoCatalogue().songs)
        consider(song.title);
    tips.removeDuplicates();
    // Names that begin with the word move to the front: for "sun", the tips "Midsun", "Sunny",
    // "Sunset" become "Sunny", "Sunset", "Midsun". This has to come before the cut, or a good
    // match late in the list would be lost.
    std::ranges::stable_partition(tips, [&](const QString& tip) { return tip.startsWith(word, Qt::CaseInsensitive); });
    tips = tips.mid(0, kMaxTips);

    QString text = QString("HITNUM=%1\r\n\r\n").arg(tips.size());
    for (const QString& tip : tips)
        text += "RELWORD=" + tip + "\r\nRNUM=1\r\n\r\n";
    return Reply::text(text);
}

} // namespace

void addSearch(Service& service)
{
    Router& router = service.router;
    router.add("r.s", "ft", "music", searchSongs);
    router.add("r.s", "ft", "artist", searchArtists);
    router.add("r.s", "ft", "album", searchAlbums);
    router.add("r.s", "ft", "playlist", searchSongLists);
    // A video search has no hits, so the describing function is never called; it is there because
    // results() needs one.
    router.add("r.s", "ft", "video", [](const Request& request) {
        return results(request, "mvlist", {}, [](qint64) { return QJsonObject(); });
    });
    router.add("mobi.s", "type", "tips", suggest);
}

} // namespace devservice
