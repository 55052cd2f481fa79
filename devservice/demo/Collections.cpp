#include "devservice/demo/Collections.h"

#include "devservice/Dice.h"
#include "devservice/demo/seed/Seed.h"

namespace devservice {
namespace {

/// How often each first half of a title is used, every time with another second half.
constexpr int kListRounds = 6;
constexpr int kLongListSongs = 1'080;
constexpr int kFreeListSongs = 45;
constexpr int kBoardSongs = 100;
constexpr int kStationSongs = 60;

/// Up to `count` of the songs in a random order, of which the first can always be played.
Ids sample(const Catalogue& catalogue, Dice& dice, const Ids& pool, int count)
{
    Ids songs = dice.shuffled(pool).mid(0, count);
    const auto free = std::ranges::find_if(songs, [&](qint64 id) { return catalogue.songs[id].isFree(); });
    if (free != songs.end())
        std::iter_swap(songs.begin(), free);
    return songs;
}

/// The music of the genre or region with that name; all of it for no name.
Ids musicCalled(const Catalogue& catalogue, const QString& name)
{
    Ids songs;
    for (const Artist& artist : catalogue.artists) {
        const bool fits = name.isEmpty() || name == seed::nameOf(artist.genre) || name == seed::nameOf(artist.region);
        if (fits && artist.kind != Artist::Kind::Host)
            songs += artist.songs;
    }
    return songs;
}

SongList& addList(Catalogue& catalogue, Dice& dice, const QString& motto, const QString& title, Ids songs, int plays)
{
    static const QStringList kAuthors = seed::split(seed::kListAuthors);
    static const QStringList kNotes = seed::split(seed::kListNotes);
    SongList& list = catalogue.songLists.add();
    list.motto = motto;
    list.title = title;
    list.author = dice.pick(kAuthors);
    list.description = dice.pick(kNotes);
    list.songs = std::move(songs);
    list.plays = plays;
    return list;
}

void addLandmarkLists(Catalogue& catalogue, Dice& dice)
{
    const Ids music = catalogue.allMusic();
    addList(catalogue, dice, "一千零一夜", "听不完的好歌｜编辑部千首珍藏",
            sample(catalogue, dice, music, kLongListSongs), 9'860'000);
    addList(catalogue, dice, "初次见面", "从这里开始认识Zeva音乐",
            sample(catalogue, dice, catalogue.onlyFree(music), kFreeListSongs), 9'420'000);
    addList(catalogue, dice, "会员专享", "值得珍藏的声音｜付费精选",
            catalogue.songs.where([](const Song& song) { return song.payFlags & pay::kToPlay; }).mid(0, 20), 310'000);
    addList(catalogue, dice, "后会有期", "暂时下架的好歌｜等它们回来",
            catalogue.songs.where([](const Song& song) { return song.isRefused; }).mid(0, 8), 900);
}

void addSongLists(Catalogue& catalogue, Dice& dice)
{
    QList<std::pair<QString, QString>> hooks; // With the name of their category.
    for (const seed::Category& category : seed::kFlavourCategories)
        catalogue.listCategories.append({category.id, category.name, {}});
    for (const seed::Occasion& occasion : seed::kOccasions) {
        catalogue.listCategories.append({occasion.category, occasion.name, {}});
        for (const QString& hook : seed::split(occasion.hooks))
            hooks.append({hook, occasion.name});
    }
    hooks = dice.shuffled(hooks);

    QList<Ids> pools;
    for (const seed::Flavour& flavour : seed::kFlavours) {
        pools.append(catalogue.musicBy([&](const Artist& artist) {
            return artist.region == flavour.region &&
                   (artist.region != Region::Chinese || artist.genre == flavour.genre);
        }));
    }

    // Plays fall from list to list, so that no first half shows twice on a screen of the most played.
    double plays = 9'000'000;
    for (qsizetype i = 0; i < kListRounds * hooks.size(); ++i) {
        const auto& [hook, occasion] = hooks[i % hooks.size()];
        const seed::Flavour& flavour = seed::kFlavours[size_t(i % pools.size())];
        plays *= dice.real(0.965, 0.999);
        const Ids songs = sample(catalogue, dice, pools[i % pools.size()], dice.between(18, 64));
        SongList& list = addList(catalogue, dice, hook.section('/', 0, 0), hook.section('/', 1) + "｜" + flavour.text,
                                 songs, int(plays));
        list.genre = flavour.genre;
        const QStringList names = seed::split(flavour.categories) << occasion;
        for (Group& category : catalogue.listCategories) {
            if (names.contains(category.title))
                category.members.append(list.id);
        }
    }
}

void addBoards(Catalogue& catalogue, Dice& dice)
{
    for (const seed::Heading& heading : seed::kBoards) {
        Group& group = catalogue.boardGroups.add();
        group.title = heading.title;
        for (const QString& entry : seed::split(heading.entries)) {
            Board& board = catalogue.boards.add();
            board.title = entry.section('/', 0, 0);
            board.description =
                QString("Zeva音乐%1，根据最近七天的播放、收藏与分享综合排序，每天更新。").arg(board.title);
            const Ids favourites = catalogue.songs.ranked(musicCalled(catalogue, entry.section('/', 1)), &Song::plays);
            board.songs = sample(catalogue, dice, favourites.mid(0, 3 * kBoardSongs), kBoardSongs);
            board.plays = dice.between(2'000'000, 60'000'000);
            group.members.append(board.id);
        }
    }
}

void addStations(Catalogue& catalogue, Dice& dice)
{
    for (const seed::Heading& heading : seed::kStations) {
        Group& group = catalogue.stationGroups.add();
        group.title = heading.title;
        for (const QString& entry : seed::split(heading.entries)) {
            Station& station = catalogue.stations.add();
            station.title = entry.section('/', 0, 0);
            // Nobody chooses what a station plays next, so it plays only what everybody may hear.
            station.songs = sample(catalogue, dice, catalogue.onlyFree(musicCalled(catalogue, entry.section('/', 1))),
                                   kStationSongs);
            station.listeners = dice.between(8'000, 900'000);
            group.members.append(station.id);
        }
    }
}

} // namespace

void addCollections(Catalogue& catalogue)
{
    Dice dice(2);
    addLandmarkLists(catalogue, dice);
    addSongLists(catalogue, dice);
    addBoards(catalogue, dice);
    addStations(catalogue, dice);
}

} // namespace devservice
