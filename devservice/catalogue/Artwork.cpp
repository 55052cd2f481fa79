/*
 * Decides what a picture shows from nothing but an id, by looking the id up in the demo catalogue
 * one kind after another. coverDesign does the main work, bannerDesign builds on its answer and
 * adds wording, and backdropDesign gives scenery for an artist. A Design holds a subject, a seed
 * and texts, so the same id leads to the same design, except for the daily picture, which follows
 * the date.
 */
#include "devservice/catalogue/Artwork.h"

#include "devservice/catalogue/Fields.h"
#include "devservice/demo/seed/Seed.h"

namespace devservice {
namespace {

using Subject = Design::Subject;

Subject subjectOf(Genre genre)
{
    return genre == Genre::Chinese ? Subject::Classical : Subject::Anything;
}

Subject portraitOf(const Artist& artist)
{
    if (artist.kind == Artist::Kind::Band)
        return Subject::Band;
    // A host's record does not say man or woman, so the id decides: even is a man, odd a woman.
    // This keeps the portrait the same on every request.
    const bool isMan = artist.kind == Artist::Kind::Man || (artist.kind == Artist::Kind::Host && artist.id % 2 == 0);
    return isMan ? Subject::Man : Subject::Woman;
}

} // namespace

std::optional<Design> coverDesign(qint64 id)
{
    const Catalogue& catalogue = demoCatalogue();
    if (const Album* album = catalogue.albums.find(id)) {
        const Artist& artist = catalogue.artists[album->artistId];
        return Design{subjectOf(artist.genre), id - landmark::kFirstAlbum, album->title, artist.name};
    }
    // The caption is whatever follows the first "｜" of the title, and is empty for a title without
    // one.
    if (const SongList* list = catalogue.songLists.find(id))
        return Design{subjectOf(list->genre), id, list->motto, list->title.section("｜", 1)};
    if (const Artist* artist = catalogue.artists.find(id))
        return Design{portraitOf(*artist), id};
    if (const Board* board = catalogue.boards.find(id))
        return Design{Subject::Chart, id - landmark::kFirstBoard, board->title, "ZEVA CHARTS"};
    if (id == node::kNewAlbums)
        return Design{Subject::Chart, id, "新碟", "NEW RELEASES"};
    // The day number is the seed, so this picture changes at local midnight.
    if (id == node::kDaily)
        return Design{Subject::Glow, QDate::currentDate().toJulianDay()};

    const bool isNode = id == node::kBoards || id == node::kArtists || id == node::kStations ||
                        catalogue.artistGroups.find(id) || catalogue.stationGroups.find(id);
    if (isNode || catalogue.stations.find(id))
        return Design{Subject::Anything, id};
    return std::nullopt;
}

std::optional<Design> bannerDesign(qint64 id)
{
    const Catalogue& catalogue = demoCatalogue();
    // The three kinds handled below are ones for which coverDesign gives a design, so design holds
    // a value wherever it is dereferenced. A new branch needs a cover first.
    std::optional<Design> design = coverDesign(id);
    if (const Album* album = catalogue.albums.find(id)) {
        design->tag = "新碟首发";
        // Added to the caption from coverDesign, which is the artist's name; the other branches
        // replace the caption.
        design->caption += QString("全新专辑 · %1首作品温柔上线").arg(album->songs.size());
    } else if (const SongList* list = catalogue.songLists.find(id)) {
        design->tag = "精选歌单";
        // replace works in place, so it is given a copy of the title.
        design->caption = QString(list->title).replace("｜", " · ");
    } else if (const Artist* artist = catalogue.artists.find(id)) {
        design->tag = "本周歌手";
        design->title = artist->name;
        design->caption = QString("走近这位%1音乐人").arg(seed::nameOf(artist->genre));
    } else {
        return std::nullopt;
    }
    return design;
}

std::optional<Design> backdropDesign(qint64 artistId, int index)
{
    // Keeps the seeds of different artists apart for indexes 0 to 4: artist 7 with index 2 gets
    // 37. An index of 5 would land on the first seed of the next id.
    constexpr qint64 kSeedsPerArtist = 5;
    if (!demoCatalogue().artists.find(artistId))
        return std::nullopt;
    return Design{Subject::Scenery, artistId * kSeedsPerArtist + index};
}

} // namespace devservice
