/*
 * Serves the JSON that surrounds the catalogue pages: the banners, the details of an album, artist
 * or song list, and the songs of the day. Each handler reads the demo catalogue afresh and keeps
 * no state. The three detail handlers look up the id of the request, answer an empty object if it
 * is unknown, and otherwise pass their own fields to detail, which adds the common ones.
 */
#include "devservice/catalogue/CatalogueArea.h"

#include "devservice/Dice.h"
#include "devservice/catalogue/Fields.h"

#include <QDateTime>

namespace devservice {
namespace {

constexpr qint64 kFeaturedAlbum = landmark::kFirstAlbum + 8;
constexpr qint64 kFeaturedArtist = landmark::kFirstArtist + 5;
constexpr int kDailySongs = 30;
constexpr int kDailyChangeSeconds = 6 * 3600;

// The list keeps the order of the add calls. Each picture address carries the id of the record,
// and bannerDesign knows albums, song lists and artists, so an entry of another kind would have no
// banner to show.
Reply banners(const Request& request)
{
    const Catalogue& catalogue = demoCatalogue();
    QJsonArray list;
    const auto add = [&](int source, qint64 id, const QString& name) {
        list.append(QJsonObject{{"source", source},
                                {"sourceId", id},
                                {"name", name},
                                {"pic2017", bannerAddress(request.base, id)},
                                {"extend", ""}});
    };
    // No rank board is among them: a banner cannot name the tab through which a board is opened.
    add(digest::kAlbum, landmark::kSamplerAlbum, catalogue.albums[landmark::kSamplerAlbum].title);
    // The landmark ids are looked up without a check, so the catalogue has to contain them.
    add(digest::kSongList, landmark::kLongSongList, catalogue.songLists[landmark::kLongSongList].title);
    add(digest::kArtist, kFeaturedArtist, catalogue.artists[kFeaturedArtist].name);
    add(digest::kSongList, landmark::kFreeSongList, catalogue.songLists[landmark::kFreeSongList].title);
    add(digest::kAlbum, kFeaturedAlbum, catalogue.albums[kFeaturedAlbum].title);
    return Reply::json(
        QJsonObject{{"code", http::kOk}, {"data", QJsonObject{{"focusPicture", QJsonObject{{"list", list}}}}}});
}

// Takes the extra fields by value and adds the shared ones to that copy; a shared field replaces
// an extra one of the same name. The id comes from the request again, so name and description must
// belong to the record the caller found under it.
QJsonObject detail(const Request& request, const QString& name, const QString& description, QJsonObject more)
{
    const qint64 id = request.query.number("id");
    more.insert("id", id);
    more.insert("name", name);
    more.insert("desc", description);
    more.insert("pic", smallCoverAddress(request.base, id));
    more.insert("big_pic", coverAddress(request.base, id));
    return more;
}

Reply albumDetail(const Request& request)
{
    const Album* album = demoCatalogue().albums.find(request.query.number("id"));
    if (!album)
        return Reply::json(QJsonObject());
    return Reply::json(detail(request, album->title, album->description,
                              {{"artist", demoCatalogue().artists[album->artistId].name},
                               {"company", album->company},
                               {"pulish", album->released.toString(Qt::ISODate)}}));
}

Reply artistDetail(const Request& request)
{
    const Artist* artist = demoCatalogue().artists.find(request.query.number("id"));
    if (!artist)
        return Reply::json(QJsonObject());
    return Reply::json(detail(request, artist->name, artist->description,
                              {{"country", artist->country},
                               {"song_num", artist->songs.size()},
                               {"album_num", artist->albums.size()},
                               {"mv_num", 0}}));
}

Reply songListDetail(const Request& request)
{
    const SongList* list = demoCatalogue().songLists.find(request.query.number("id"));
    if (!list)
        return Reply::json(QJsonObject());
    const QJsonObject data =
        detail(request, list->title, list->description,
               {{"uname", list->author}, {"play_num", list->plays}, {"total", list->songs.size()}});
    // Unlike the album and artist details, these fields sit one level down, under sl_data.
    return Reply::json(QJsonObject{{"sl_data", data}});
}

Reply dailySongs(const Request& request)
{
    const Catalogue& catalogue = demoCatalogue();
    // Taking six hours off before reading the date makes the day begin at 06:00 local time: 05:59
    // on the 10th counts as 23:59 on the 9th.
    const qint64 day = QDateTime::currentDateTime().addSecs(-kDailyChangeSeconds).date().toJulianDay();
    // The seed joins day and user, so a user gets the same songs in the same order all day, and
    // two users with different numbers have different seeds on that day.
    Dice dice(day ^ request.query.number("uid"));
    QJsonArray songs;
    // The catalogue must hold at least kDailySongs free pieces of music, since first does not
    // accept a larger count than there are entries.
    for (const qint64 id : dice.shuffled(catalogue.onlyFree(catalogue.allMusic())).first(kDailySongs))
        songs.append(songFields(catalogue.songs[id]));
    return Reply::json(songs);
}

} // namespace

void addDetails(Service& service)
{
    Router& router = service.router;
    router.add("pc/index/focusPictures", banners);
    // These three share one path and are told apart by the value of type.
    router.add("basedata.s", "type", "get_album_info", albumDetail);
    router.add("basedata.s", "type", "get_artist_info", artistDetail);
    router.add("basedata.s", "type", "get_songlist_info2", songListDetail);
    router.add("mobi.s", "type", "rcm_discover", dailySongs);
}

} // namespace devservice
