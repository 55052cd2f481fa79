#include "devservice/demo/Discography.h"

#include "devservice/Dice.h"
#include "devservice/demo/seed/Seed.h"
#include "devservice/music/Recordings.h"

namespace devservice {
namespace {

constexpr int kAllEncodings = int(kEncodings.size());
constexpr int kSamplerSongs = 12;
constexpr int kProlificAlbums = 56;
constexpr int kNewAlbums = 40;
constexpr int kDaysOfHistory = 9 * 365;
const QDate kLatestRelease(2026, 9, 18);

/// Deals out the titles of one diction without repeats for as long as they last.
class TitleDeck {
public:
    explicit TitleDeck(seed::Diction diction) : best_(seed::split(seed::songbook(diction).titles))
    {
        for (const seed::TitleMould& mould : seed::songbook(diction).moulds) {
            const QStringList seconds = seed::split(mould.seconds);
            for (const QString& first : seed::split(mould.firsts)) {
                for (const QString& second : seconds)
                    rest_.append(QString(mould.pattern).arg(first, second));
            }
        }
        rest_ = Dice(qint64(diction)).shuffled(rest_);
    }

    /// The hand-written titles go to the songs that give albums their names.
    QString deal(bool isTitleTrack)
    {
        return isTitleTrack && !best_.isEmpty() ? best_.takeFirst() : rest_[dealt_++ % rest_.size()];
    }

private:
    QStringList best_;
    QStringList rest_;
    qsizetype dealt_ = 0;
};

class Builder {
public:
    explicit Builder(Catalogue& catalogue) : catalogue_(catalogue) {}

    void build()
    {
        addArtists();
        const Ids musicians = catalogue_.artists.all();
        addSampler(catalogue_.artists[landmark::kProlificArtist]);
        // Round by round, so that every artist's newest album gets one of the best titles.
        for (int round = 0; round < kProlificAlbums; ++round) {
            for (const qint64 id : musicians) {
                if (round < (id == landmark::kProlificArtist ? kProlificAlbums : 2 + id % 3))
                    addAlbum(catalogue_.artists[id], round);
            }
        }
        catalogue_.newAlbums = catalogue_.albums.ranked(catalogue_.albums.all(), &Album::released).first(kNewAlbums);
        for (const qint64 id : musicians)
            finish(catalogue_.artists[id]);
        addProgrammes();
    }

private:
    /// One from each roster in turn, so that the list of all artists is mixed.
    void addArtists()
    {
        Group& everyone = catalogue_.artistGroups.add();
        everyone.title = "热门歌手";
        QList<std::pair<Group*, QStringList>> waiting;
        for (const seed::Roster& roster : seed::kRosters) {
            waiting.append({&catalogue_.artistGroups.add(), seed::split(roster.names)});
            waiting.last().first->title = roster.title;
        }
        for (qsizetype turn = 0; !waiting.first().second.isEmpty(); ++turn) {
            for (qsizetype i = 0; i < waiting.size(); ++i) {
                const seed::Roster& roster = seed::kRosters[size_t(i)];
                auto& [group, names] = waiting[i];
                if (names.isEmpty() || (roster.region != Region::Chinese && (turn + i) % 3 != 0))
                    continue;
                group->members.append(addArtist(roster, names.takeFirst(), group->members.size() + 3 * i).id);
                everyone.members.append(group->members.last());
            }
        }
    }

    Artist& addArtist(const seed::Roster& roster, const QString& name, qsizetype genreTurn)
    {
        Artist& artist = catalogue_.artists.add();
        artist.name = name;
        artist.kind = roster.kind;
        artist.region = roster.region;
        artist.genre = Genre(genreTurn % kGenreCount);
        if (artist.genre == Genre::Chinese && artist.region != Region::Chinese)
            artist.genre = Genre::Pop;
        const QStringList countries = seed::split(roster.countries);
        artist.country = countries[genreTurn % countries.size()];
        return artist;
    }

    Album& startAlbum(Artist& artist, const QString& title, int daysOld)
    {
        Album& album = catalogue_.albums.add();
        album.title = title;
        album.artistId = artist.id;
        album.company = dice_.pick(companies_);
        album.released = kLatestRelease.addDays(-daysOld);
        album.plays = dice_.between(20'000, 4'000'000);
        artist.albums.append(album.id);
        return album;
    }

    Song& addSong(Album& album, const QString& title, Genre genre)
    {
        Song& song = catalogue_.songs.add();
        song.title = title;
        song.artistId = album.artistId;
        song.albumId = album.id;
        song.track = int(album.songs.size()) + 1;
        song.tune = int(genre) + kGenreCount * int(song.id % (kTuneCount / kGenreCount));
        song.encodings = kAllEncodings;
        song.plays = dice_.between(1'000, 900'000) * (song.track == 1 ? 5 : 1);
        album.songs.append(song.id);
        catalogue_.artists[album.artistId].songs.append(song.id);
        return song;
    }

    Album& addRecord(Artist& artist, int daysOld, int songs)
    {
        TitleDeck& deck = decks_[size_t(seed::dictionOf(artist))];
        Album& album = startAlbum(artist, deck.deal(true), daysOld);
        const QString city = dice_.pick(cities_);
        album.description = dice_.pick(albumNotes_).arg(album.title, artist.name, city);
        for (int i = 0; i < songs; ++i)
            addSong(album, i == 0 ? album.title : deck.deal(false), artist.genre);
        return album;
    }

    void addSampler(Artist& artist)
    {
        using namespace landmark;
        Shelf<Song>& songs = catalogue_.songs;
        for (const qint64 id : addRecord(artist, 0, kSamplerSongs).songs)
            songs[id].tune = 0;
        songs[kHighQualitySong].encodings = 3;
        songs[kStandardQualitySong].encodings = 2;
        songs[kLowQualitySong].encodings = 1;
        songs[kLineTimedSong].lyric = LyricKind::LineTimed;
        songs[kUntimedLyricSong].lyric = LyricKind::Untimed;
        songs[kNoLyricSong].lyric = LyricKind::Missing;
        songs[kLongLinesSong].lyric = LyricKind::LongLines;
        songs[kRefusedSong].isRefused = true;
        songs[kPackageSong].payFlags = pay::kToPlay | pay::kToDownload | pay::kInPackage;
        songs[kPurchaseSong].payFlags = pay::kToPlay | pay::kToDownload;
        songs[kPaidDownloadSong].payFlags = pay::kToDownload | pay::kInPackage;
    }

    void addAlbum(Artist& artist, int round)
    {
        const bool isProlific = artist.id == landmark::kProlificArtist;
        const int spacing = kDaysOfHistory / (isProlific ? kProlificAlbums : 4);
        const int daysOld = round * spacing + dice_.between(1, spacing);
        const int songs = isProlific ? 4 : dice_.between(6, 10);
        for (const qint64 id : addRecord(artist, daysOld, songs).songs)
            vary(catalogue_.songs[id], artist);
    }

    void vary(Song& song, const Artist& artist)
    {
        constexpr std::array kOffered = {4, 4, 4, 3, 3, 3, 2};
        song.encodings = dice_.pick(kOffered);
        if (artist.genre == Genre::Lullaby)
            song.lyric = LyricKind::Missing;
        else if (dice_.chance(0.25))
            song.lyric = dice_.chance(0.1) ? LyricKind::LongLines : LyricKind::LineTimed;

        // A listener who opens an album and presses play must always hear something.
        if (song.track <= 2)
            return;
        if (dice_.chance(0.04))
            song.payFlags = pay::kToPlay | pay::kToDownload | (dice_.chance(0.75) ? pay::kInPackage : 0);
        else
            song.isRefused = dice_.chance(0.01);
    }

    void finish(Artist& artist)
    {
        artist.songs = catalogue_.songs.ranked(artist.songs, &Song::plays);
        const QString debut = QString::number(catalogue_.albums[artist.albums.last()].released.year());
        const QStringList paragraphs = {
            dice_.pick(seed::split(seed::kArtistOpenings))
                .arg(artist.name, seed::nameOf(artist.genre), artist.country, debut),
            dice_.pick(seed::split(seed::kArtistMiddles)), dice_.pick(seed::split(seed::kArtistEndings)),
            QString("代表作：《%1》《%2》")
                .arg(catalogue_.songs[artist.songs[0]].title, catalogue_.songs[artist.songs[1]].title)};
        artist.description = paragraphs.join('\n');
    }

    void addProgrammes()
    {
        Ids hosts;
        for (const QString& name : seed::split(seed::kHosts)) {
            hosts.append(addArtist({"", Region::Chinese, Artist::Kind::Host, "中国;", ""}, name, 0).id);
            catalogue_.artists[hosts.last()].description = name + "，Zeva主播电台的常驻主播。";
        }
        for (const seed::Heading& heading : seed::kProgrammes) {
            Group& group = catalogue_.programmeGroups.add();
            group.title = heading.title;
            for (const QString& title : seed::split(heading.entries))
                group.members.append(addProgramme(catalogue_.artists[dice_.pick(hosts)], title, group.title).id);
        }
    }

    Album& addProgramme(Artist& host, const QString& title, const QString& subject)
    {
        constexpr std::array kBackgrounds = {Genre::Lullaby, Genre::Jazz, Genre::Folk};
        Album& programme = startAlbum(host, title, dice_.below(365));
        programme.description = QString("%1主持的%2节目，每周更新。").arg(host.name, subject);
        const int episodes = dice_.between(5, 12);
        for (int i = 1; i <= episodes; ++i) {
            const QString name = QString("第%1期 %2").arg(i).arg(decks_.front().deal(false));
            Song& episode = addSong(programme, name, dice_.pick(kBackgrounds));
            episode.encodings = 2;
            episode.lyric = LyricKind::Missing;
        }
        return programme;
    }

    Catalogue& catalogue_;
    Dice dice_{1};
    std::array<TitleDeck, 3> decks_{TitleDeck(seed::Diction::Modern), TitleDeck(seed::Diction::Classical),
                                    TitleDeck(seed::Diction::English)};
    const QStringList companies_ = seed::split(seed::kCompanies);
    const QStringList cities_ = seed::split(seed::kCities);
    const QStringList albumNotes_ = seed::split(seed::kAlbumNotes);
};

} // namespace

void addDiscography(Catalogue& catalogue)
{
    Builder(catalogue).build();
}

} // namespace devservice
