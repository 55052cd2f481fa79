#pragma once

#include "devservice/demo/Landmarks.h"
#include "devservice/demo/Records.h"

namespace devservice {

/// The demo catalogue. It grows from the words in seed/ in a few milliseconds, the same on every start.
/// No two things in it share an id.
struct Catalogue {
    Shelf<Song> songs{landmark::kFirstSong};
    Shelf<Album> albums{landmark::kFirstAlbum};
    Shelf<Artist> artists{landmark::kFirstArtist};
    Shelf<SongList> songLists{landmark::kFirstSongList};
    Shelf<Board> boards{landmark::kFirstBoard};
    Shelf<Station> stations{landmark::kFirstStation};

    QList<Group> listCategories; ///< Their ids are those of the client's "MusicList" resource.
    Shelf<Group> artistGroups{401};
    Shelf<Group> boardGroups{501};
    Shelf<Group> programmeGroups{701};
    Shelf<Group> stationGroups{801};
    Ids newAlbums;

    /// An episode of the anchor radio, as opposed to music.
    [[nodiscard]] bool isEpisode(const Song& song) const { return artists[song.artistId].kind == Artist::Kind::Host; }
    /// Null when there is no such category.
    [[nodiscard]] const Group* listCategory(qint64 id) const;
    /// The songs, without episodes, whose artist passes the test.
    template <typename Test>
    [[nodiscard]] Ids musicBy(Test test) const
    {
        return songs.where([&](const Song& song) { return !isEpisode(song) && test(artists[song.artistId]); });
    }
    [[nodiscard]] Ids allMusic() const;
    [[nodiscard]] Ids onlyFree(Ids songIds) const;
};

/// Never changes once it is made, so any thread may read it.
[[nodiscard]] const Catalogue& demoCatalogue();

} // namespace devservice
