/*
 * Checks the playlist model and its mirror on their own, with lists loaded for a user id instead
 * of through a sign-in. The tests edit through mirror(), then compare the returned results, the
 * notifications heard and the lists read back from storage. The fixture collects the names of
 * notifications, and heard() hands them over and starts afresh, so each call covers what happened
 * since the one before.
 */
#include "comm/config/CRuntimeConfig.h"
#include "platform/Notifications.h"
#include "sync/mirror/Converters.h"
#include "sync/mirror/MediaPlaylist.h"
#include "tests/ZVCloud/src/sync/Lists.h"
#include "tests/support/Home.h"
#include "tests/support/Sqlite.h"

#include <future>

using namespace test;
using namespace zvsync;

namespace {

/// The model and its mirror, holding the lists of a user, without any service.
class Playlists : public testing::Test, protected QObject {
protected:
    Playlists()
    {
        // Loading comes before observing, so that heard() does not report what the loading itself
        // announces.
        load();
        for (const char* name : {ZVPlaylistAdded, ZVPlaylistReomved, ZVPlaylistRenamed, ZVPlaylistItemAdded,
                                 ZVPlaylistItemRemoved, ZVFavoritesItemAdded})
            zv::notifications::observe(name, this, [this, name] { heard_.append(name); });
    }

    static void load(const QString& uid = "42", bool merge = false) { CloudManager::Instance().LoadUser(uid, merge); }

    QStringList heard()
    {
        // Lets notifications still under way arrive before the collected names are taken.
        settle();
        return std::exchange(heard_, {});
    }

private:
    QStringList heard_;
};

TEST(SyncOpRule, DependsOnOwnerKindAndServerId)
{
    using enum SyncOp;
    // The low 32 bits of this number are all zero. Cut down to 32 bits it would look like a list
    // without a server id, and the Delete and Rename rows that use it would come out as None and
    // Add.
    constexpr qint64 kWideId = qint64(1) << 32;
    // Each row has the action, the forced flag, the list and the expected operation. Lists of uid
    // "0" and the recent list yield None; a forced change yields InStep. Without a pid, deleting
    // needs no message and renaming a general list is still an Add, while the default list is
    // updated.
    const std::tuple<SyncOp, bool, CPlayListInfo, SyncOp> cases[] = {
        {Update, true, {.uid = "0", .type = PlaylistType::General}, None},
        {Update, true, {.uid = "1", .type = PlaylistType::General}, InStep},
        {Update, false, {.uid = "1", .type = PlaylistType::Recent}, None},
        {Delete, false, {.uid = "1", .type = PlaylistType::General}, None},
        {Delete, false, {.uid = "1", .type = PlaylistType::General, .pid = kWideId}, Delete},
        {Rename, false, {.uid = "1", .type = PlaylistType::General, .pid = kWideId}, Rename},
        {Rename, false, {.uid = "1", .type = PlaylistType::General}, Add},
        {Rename, false, {.uid = "1", .type = PlaylistType::Default}, Update},
    };
    for (int row = 0; const auto& [action, forced, list, op] : cases)
        EXPECT_EQ(ComputeSyncOp(action, forced, list), op) << row++;
}

TEST_F(Playlists, EditsAreMirroredAnnouncedAndStored)
{
    const qint64 id = makeList("它's", {1, 2, 3, 4, 5});
    const MediaPlaylistPtr list = mirror().PlaylistWithId(id);
    list->loadContents();
    EXPECT_TRUE(mirror().RenamePlaylist(id, "'; DROP TABLE x"));
    // Of the four songs 9 is not in the list, hence 3. Song 1 stands alone and 4 and 5 are
    // neighbours, so they go in two runs, which gives the two removal notifications below.
    EXPECT_EQ(mirror().RemoveItems(id, songs({1, 4, 9, 5})), 3);
    EXPECT_EQ(numbersOf(list->items()), "2,3");
    EXPECT_TRUE(mirror().DeletePlaylist(makeList("B")));
    EXPECT_EQ(heard(), QStringList({ZVPlaylistAdded, ZVPlaylistItemAdded, ZVPlaylistRenamed, ZVPlaylistItemRemoved,
                                    ZVPlaylistItemRemoved, ZVPlaylistAdded, ZVPlaylistReomved}));
    // After the restart no user is loaded, so the list is out of sight until load() reads it back.
    // Quotes and SQL words in a title must come through as plain text.
    restartClient();
    EXPECT_EQ(lists(), "♥[]");
    load();
    EXPECT_EQ(lists(), "♥[] '; DROP TABLE x[2,3]");
}

TEST_F(Playlists, AddingIsAllOrNothing)
{
    const qint64 id = makeList("A");
    // The limit is 2000. Songs 1 and 2 are already there, so nothing is left to add. Of 2001 songs
    // three are new, and 1998 + 3 is too many, so none is taken. Of 2000 two are new and just fit,
    // which also proves that the refused call added nothing.
    EXPECT_EQ(mirror().AddItems(firstSongs(1998), id), AddItemsResult::Added);
    EXPECT_EQ(mirror().AddItems(songs({1, 2}), id), AddItemsResult::NothingToAdd);
    EXPECT_EQ(mirror().AddItems(firstSongs(2001), id), AddItemsResult::NoRoom);
    EXPECT_EQ(mirror().AddItems(firstSongs(2000), id), AddItemsResult::Added);
    // PutItemAt() answers with an int that is either the row or one of these codes, hence the
    // cast.
    EXPECT_EQ(mirror().PutItemAt(0, song(2001), id), int(AddItemsResult::NoRoom));
    EXPECT_EQ(mirror().AddItems(songs({1}), CPlaylistManager::kPlaceholderId), AddItemsResult::Refused);
    EXPECT_EQ(mirror().AddItemsToFavorites(firstSongs(10'001)), FavoritesResult::NoRoom);
}

TEST_F(Playlists, CopiedSongsThatShareAnIdAreToldApart)
{
    const auto copied = [](qint64 number) {
        const MediaItemPtr item = song(number, MediaType::Wifi);
        // These songs all carry the same id, so only their other data, such as the title, can tell
        // them apart.
        item->persistentId = kNoPersistentId;
        return item;
    };
    const qint64 id = makeList("A");
    mirror().AddItems({copied(1), copied(2)}, id);
    EXPECT_EQ(mirror().AddItem(copied(2), id), AddItemsResult::NothingToAdd);
    EXPECT_EQ(mirror().AddItem(copied(3), id), AddItemsResult::Added);
    EXPECT_EQ(mirror().RemoveItems(id, {copied(2)}), 1);
    EXPECT_EQ(mirror().LoadItems(id)->last()->title, "第3首");
    EXPECT_EQ(mirror().FirstPlaylistItem(id)->type, MediaType::Wifi);

    EXPECT_TRUE(mirror().ClearPlaylist(id));
    EXPECT_EQ(lists(), "♥[] A[]");
}

TEST_F(Playlists, LikesAreAnsweredAtOnceAndTheFirstEverIsAnnounced)
{
    const MediaItemPtr playing = song(1);
    playing->bitRate = 320;
    EXPECT_FALSE(mirror().IsFavorite(playing->persistentId));
    EXPECT_EQ(mirror().AddToFavorites(playing), FavoritesResult::Added);
    EXPECT_EQ(mirror().AddToFavorites(playing), FavoritesResult::NotAdded);
    EXPECT_TRUE(mirror().IsFavorite(playing->persistentId));
    EXPECT_TRUE(mirror().RemoveFromFavorites(playing));
    EXPECT_FALSE(mirror().RemoveFromFavorites(playing));
    EXPECT_FALSE(mirror().IsFavorite(playing->persistentId));
    // The second like and the second removal changed nothing and are not announced. The
    // first-favourite notice comes once: liking the song again after its removal brings only the
    // ordinary one.
    EXPECT_EQ(heard(), QStringList({ZVPlaylistItemAdded, ZVFavoritesItemAdded, ZVPlaylistItemRemoved}));

    mirror().AddToFavorites(playing);
    EXPECT_EQ(heard(), QStringList{ZVPlaylistItemAdded});
    load("43");
    EXPECT_FALSE(mirror().IsFavorite(playing->persistentId));
}

TEST_F(Playlists, PaintingDoesNotWaitForTheModel)
{
    mirror().AddToFavorites(song(1));
    const qint64 id = makeList("A", {1});
    // Holds the model's lock on this thread, as a long operation would, while another thread reads
    // from the mirror.
    auto busy = model().Lock();
    // launch::async is needed to get a second thread; a deferred task would not run until get().
    auto painted = std::async(std::launch::async, [id] {
        return mirror().IsFavorite(landmark::kFirstSong) && mirror().PlaylistWithId(id)->itemCount() == 1 &&
               mirror().AllPlaylists().size() == 3;
    });
    EXPECT_EQ(painted.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    // Unlocked before get(), so that a reader that did wait for the lock can finish and the test
    // fails instead of hanging.
    busy.unlock();
    EXPECT_TRUE(painted.get());
}

TEST_F(Playlists, FixedListsCanBeNeitherRenamedNorDeleted)
{
    const qint64 id = mirror().FavoritesPlaylist()->playlistId();
    // The model is asked directly as well, so the rule does not rest on the mirror alone.
    EXPECT_FALSE(mirror().RenamePlaylist(id, "x") || mirror().DeletePlaylist(id) || model().DeletePlaylist(id, true));
    EXPECT_TRUE(mirror().FavoritesPlaylist()->isFavoritesPlaylist());
    // The type alone does not make a list the favourites; the id has to fit too.
    EXPECT_FALSE(PlaylistInfo(PlaylistType::Favorite, id + 100).isFavoritesPlaylist());
}

TEST_F(Playlists, TheRecentListKeepsTheNewest500)
{
    for (const MediaItemPtr& item : firstSongs(501))
        mirror().AddToRecent(item);
    const MediaPlaylistPtr recent = mirror().RecentPlaylist();
    EXPECT_FALSE(model().InsertItem(recent->playlistId(), coreItemFromMediaItem(*song(7)), 0, false));
    // After 501 songs the list runs from 501 down to 2, with 1 pushed out. Playing 9 again moves
    // it to the front instead of adding a copy, so the length stays 500 and 2 is still the last.
    EXPECT_TRUE(mirror().AddToRecent(song(9)));
    const MediaItemList items = recent->items();
    ASSERT_EQ(items.size(), 500);
    EXPECT_EQ(numbersOf({items[0], items[1], items.last()}), "9,501,2");
    load();
    EXPECT_EQ(numbersOf(mirror().RecentPlaylist()->items()), numbersOf(items));
}

TEST_F(Playlists, AFailedWriteOrARefusalChangesNothing)
{
    const qint64 id = makeList("A", {1, 2});
    // Puts the list in step with the service, so that a failed edit which still marked it as
    // changed would differ from the snapshot.
    model().SetServerState(id, 5, 1, SyncOp::InStep);
    model().InsertRadio({.rid = -1}, false);
    // Discards the notifications of the preparation, since the checks below expect none at all.
    heard();
    const auto before = model().GetAllPlaylists();
    // Used twice, first against an observer that objects and then against a database that refuses
    // to write. Results, model and notifications must be the same for both.
    const auto expectAllToFail = [&] {
        EXPECT_EQ(mirror().AddItems(songs({3}), id), AddItemsResult::Refused);
        EXPECT_EQ(mirror().AddToFavorites(song(3)), FavoritesResult::NotAdded);
        EXPECT_FALSE(mirror().RemoveItemAt(id, 0) || mirror().ClearPlaylist(id) || mirror().DeletePlaylist(id));
        EXPECT_FALSE(model().InsertRadio({.rid = -2}, false) || model().RemoveRadio(-1, false));
        EXPECT_TRUE(model().GetAllPlaylists() == before);
        EXPECT_EQ(heard(), QStringList());
    };

    struct Objector final : CObserverPlayList {
        bool MayInsertItems(const List&, int, const Songs&, bool) override { return false; }
        bool MayRemoveItems(const List&, int, int, bool) override { return false; }
        bool MayRemovePlaylist(const List&, bool) override { return false; }
        bool MayInsertRadios(const List&, int, const Stations&, bool) override { return false; }
        bool MayRemoveRadios(const List&, int, int, bool) override { return false; }
    } objector;
    model().AddObserver(&objector);
    expectAllToFail();
    // Removed so that the second round of failures can only come from the database.
    model().RemoveObserver(&objector);

    const SqliteFile file(CRuntimeConfig::GetInstance().GetDbPath());
    // Four triggers abort each insertion into and deletion from the tables of songs and stations.
    // Deleting a whole list must then fail as well, although the table of lists has no trigger.
    for (const QString table : {"playlistMusics", "playlistRadios"}) {
        for (const QString change : {"INSERT", "DELETE"})
            file(QString("CREATE TRIGGER no%1%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'full'); END")
                     .arg(change, table));
    }
    expectAllToFail();
    // Reading everything back shows that no part of a failed change stayed in the file either.
    load();
    EXPECT_TRUE(model().GetAllPlaylists() == before);
}

TEST_F(Playlists, SongsStayLoadedUntilTheLastRelease)
{
    const qint64 id = makeList("A", {1, 2, 3});
    const MediaPlaylistPtr list = mirror().PlaylistWithId(id);
    // A list whose songs are not loaded finds nothing, even a song it contains.
    EXPECT_EQ(list->findMediaItem(*song(2)), std::nullopt);
    {
        MediaPlaylist holder;
        holder.setPlaylistData(list);
        list->loadContents();
        // Matches the loadContents() above it; the holder still needs the songs, so they stay
        // loaded.
        list->releaseContents();
        EXPECT_EQ(mirror().PutItemAt(1, song(4), id), 1);
        EXPECT_TRUE(mirror().RemoveItemAt(id, 2));
        EXPECT_FALSE(mirror().RemoveItemAt(id, 3));
        // The list goes from [1,2,3] to [1,4,2,3], then [1,4,3]; row 3 is past the end and
        // refused. Here song 1 leaves by its row id and the unknown id -5 is passed over, which
        // leaves [4,3].
        EXPECT_EQ(model().RemoveItemsByRowIds(id, {model().ItemAt(id, 0)->id, -5}), 1);
        EXPECT_EQ(numbersOf(holder.items()), "4,3");
    }
    // The holder is gone, and with it the last claim on the songs. The count stays known without
    // them.
    EXPECT_FALSE(list->isLoaded());
    EXPECT_EQ(list->itemCount(), 2);
    // The temporary lives until the end of the expression and accounts for the one owner. A copy
    // kept by the model would make it two.
    EXPECT_EQ(std::weak_ptr(model().GetPlaylistItems(id)).use_count(), 1) << "only the temporary holds them";
}

TEST_F(Playlists, SignedOutListsCanBeMergedIn)
{
    makeList("A", {1});
    makeList("A(1)");
    mirror().AddToFavorites(song(2));
    load("0");
    makeList("A", {3});
    mirror().AddItemsToFavorites(songs({2, 4}));
    load("42", true);
    // The signed-out A finds both A and A(1) taken and becomes A(2), keeping its song 3. The
    // favourites are united instead, with song 2 appearing once.
    EXPECT_EQ(lists(), "♥[2,4] A(1)[] A(2)[3] A[1]");
    EXPECT_EQ(model().FindPlaylistByTitle("A(2)")->op, SyncOp::Add);
}

} // namespace
