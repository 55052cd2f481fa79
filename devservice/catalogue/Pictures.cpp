/*
 * Hands out picture addresses and the JPEG pictures behind them. songPicture() and
 * artistPictures() only build addresses, and picture() later recognises such a path by building
 * the same addresses again and comparing. Both sides rely on the address functions, so a change of
 * format there reaches both at once.
 */
#include "devservice/catalogue/CatalogueArea.h"

#include "devservice/art/Gallery.h"
#include "devservice/catalogue/Artwork.h"
#include "devservice/catalogue/Fields.h"

#include <QRegularExpression>

namespace devservice {
namespace {

// artistPictures() announces indexes 0 to 3 and picture() accepts the same range, so both loops
// have to use this count.
constexpr int kBackdropsPerArtist = 4;
constexpr QSize kCoverSize(480, 480);
constexpr QSize kSmallCoverSize(150, 150);
constexpr QSize kBannerSize(1040, 400);
constexpr QSize kBackdropSize(1600, 1000);

/// The address of the song's album cover; nothing at all for an unknown song.
Reply songPicture(const Request& request)
{
    const Song* song = songAskedFor(request.query);
    return Reply::text(song ? coverAddress(request.base, song->albumId) : QString());
}

Reply artistPictures(const Request& request)
{
    const Catalogue& catalogue = demoCatalogue();
    // A known "rid" decides the artist, and "name" counts only without one. The name has to match
    // exactly; if it does not, the loop never runs and the array stays empty.
    const Song* song = catalogue.songs.find(request.query.number("rid"));
    const QString name = song ? catalogue.artists[song->artistId].name : request.query.text("name");
    const auto artist = std::ranges::find(catalogue.artists, name, &Artist::name);
    QJsonArray pictures;
    for (int i = 0; artist != catalogue.artists.end() && i < kBackdropsPerArtist; ++i)
        pictures.append(QJsonObject{{"url", backdropAddress(request.base, artist->id, i)}, {"source", "artist"}});
    return Reply::json(QJsonObject{{"array", pictures}});
}

Reply picture(Gallery& gallery, const Request& request)
{
    static const QRegularExpression kFirstNumber(R"(\d+)");
    // The id has to be the first number in the path. Without digits the conversion gives 0.
    const qint64 id = kFirstNumber.match(request.path).captured().toLongLong();
    const auto show = [&](const std::optional<Design>& design, QSize size) {
        return design ? Reply::bytes(gallery.jpeg(request.path, *design, size), "image/jpeg") : Reply::notFound();
    };

    // An empty base yields the relative form, which is what request.path holds.
    if (request.path == coverAddress({}, id))
        return show(coverDesign(id), kCoverSize);
    if (request.path == smallCoverAddress({}, id))
        return show(coverDesign(id), kSmallCoverSize);
    if (request.path == bannerAddress({}, id))
        return show(bannerDesign(id), kBannerSize);
    for (int i = 0; i < kBackdropsPerArtist; ++i) {
        if (request.path == backdropAddress({}, id, i))
            return show(backdropDesign(id, i), kBackdropSize);
    }
    return Reply::notFound();
}

} // namespace

void addPictures(Service& service)
{
    Router& router = service.router;
    router.add("pic.web", "type", "rid_pic", songPicture);
    router.add("pic.web", "type", "big_pic", artistPictures);
    // The handler owns the gallery, and copies of the handler share the same one.
    router.add("img/",
               [gallery = std::make_shared<Gallery>()](const Request& request) { return picture(*gallery, request); });
}

} // namespace devservice
