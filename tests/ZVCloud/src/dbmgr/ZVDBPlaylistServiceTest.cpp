/*
 * Calls the playlist service and checks the outcome both through its getters and with raw SQL, so
 * a value that reads back correctly from the wrong column still shows. The fixture starts with one
 * general list of user 7, and its helpers add further lists and songs and hand back the ids that
 * the service has written into them. List ids run on from 6, the fixture's own list, so several
 * expected rows depend on the order in which a test adds things.
 */
#include "dbmgr/ZVDBService/ZVDBPlaylistService.h"

#include "dbmgr/ZVDBService/ZVDBCacheService.h"
#include "tests/ZVCloud/src/dbmgr/CloudDatabaseTest.h"
#include "tests/support/ManualClock.h"

namespace {

using namespace zvsync;
using Song = CMediaItemInfo;
using Songs = std::vector<Song>;

// Title and artist both carry an apostrophe, so adding these songs also needs text to reach SQL
// intact. Their ids stay unset until the service fills them in.
Songs songs(std::initializer_list<qint64> rids, SongKind kind = SongKind::Online)
{
    Songs made;
    for (const qint64 rid : rids)
        made.push_back({.rid = rid, .type = kind, .title = "It's", .artist = "O'Neil"});
    return made;
}

struct ZVDBPlaylistServiceTest : CloudDatabaseTest {
    // AddPlaylist writes the new id into `made`, hence the named variable instead of a temporary.
    // A refusal is recorded as a failure, but the test goes on.
    qint64 addList(const QString& title, PlaylistType type = PlaylistType::General)
    {
        CPlayListInfo made{.uid = "7", .title = title, .type = type};
        EXPECT_TRUE(service.AddPlaylist(made));
        return made.id;
    }
    // Works on its own copy, into which the service writes the ids. To find or delete a row by id,
    // a caller needs the returned songs, not the ones it passed in.
    Songs add(qint64 target, Songs added)
    {
        EXPECT_TRUE(service.AddMusicToPlaylist(target, added, SyncOp::None));
        return added;
    }
    // `each` joins one field of the songs with spaces: songs 1 and 3 read as "1 3", an empty list
    // as "".
    QString rids() const { return each(service.GetPlaylistMusics(list), &Song::rid); }
    // value() throws once the row is gone, so this is for a list that still exists.
    SyncOp op() const { return service.GetPlaylistWithCount(list).value().op; }

    ZVDBPlaylistService& service = ZVDBPlaylistService::GetInstance();
    // Must stay declared after `service`: members are initialised in order of declaration, and
    // addList already uses it.
    const qint64 list = addList("夜跑");
};

TEST_F(ZVDBPlaylistServiceTest, EveryFieldOfAListAndASongHasItsColumn)
{
    // The values differ from field to field so that two swapped columns are noticed, and the
    // shifted ones do not fit in 32 bits. The closing 1 has no column in the row expected below:
    // it is the count, and it matches because exactly one song is added.
    const CPlayListInfo info{
        list, "8", "a'b", PlaylistType::PCDefault, 1LL << 40, 1LL << 41, SyncOp::Rename, "about", "icon", 2, 3, 1};
    ASSERT_TRUE(service.UpdatePlaylist(info));
    // Two zeros are placeholders that the service overwrites: the id becomes 1, and the one before
    // `true` becomes 6, the list. Comparing with `stored` therefore also checks that both were
    // written back to the caller.
    const Songs stored = add(
        list,
        {{0, 1LL << 42, SongKind::WiFi, "source", "title", "album",   "artist", "201", 4, "genre", 1999, "comment", 5,
          0, true,      "MP4",          "v1|6|0", -9,      1LL << 43, 6,        7,     8, 9,       10,   "FF"}});

    EXPECT_EQ(service.GetPCDefaultPlaylist("8"), info);
    EXPECT_EQ(service.GetPlaylistMusic(stored[0].id), stored[0]);
    EXPECT_EQ(sql("SELECT * FROM playlistsInfo WHERE uid = '8'"),
              "6|8|a'b|15|1099511627776|2199023255552|5|about|2|3|icon");
    // The text "v1|6|0" contains the separator itself, so those three pieces near the end are a
    // single column.
    EXPECT_EQ(sql("SELECT * FROM playlistMusics"), "1|7|4398046511104|title|artist|album|201|source|genre|1999|comment|"
                                                   "4|1|MP4|5|6|8796093022208|6|7|8|9|10|v1|6|0|-9|FF");
}

TEST_F(ZVDBPlaylistServiceTest, ListsAreFoundByUserAndKindWithTheirCounts)
{
    const qint64 radio = addList("电台", PlaylistType::Radio);
    const qint64 favorites = addList("喜欢", PlaylistType::Favorite);
    CRadioItemInfo station{.rid = -3};
    service.AddRadioToPlaylist(radio, station, SyncOp::None);
    add(list, songs({1, 2}));

    // The radio list was created before the favourites yet comes after them, so the order is not
    // that of creation. Its count of 1 is the station: stations count just as songs do.
    EXPECT_EQ(each(service.LoadUserPlaylists("7"), &CPlayListInfo::title), "夜跑 喜欢 电台");
    EXPECT_EQ(each(service.LoadUserPlaylists("7"), &CPlayListInfo::count), "2 0 1");
    EXPECT_EQ(each(service.GetGeneralPlaylists("7"), &CPlayListInfo::title), "夜跑");
    EXPECT_EQ(service.GetFavoritePlaylist("7").value().id, favorites);
    EXPECT_EQ(service.GetRadioPlaylist("7"), service.GetPlaylistWithCount(radio));
    // An empty user leads to the lists stored under uid 0, the only other uid in the table, as the
    // DISTINCT query below shows.
    EXPECT_EQ(service.GetDefaultPlaylist({}).value().title, "默认列表");
    EXPECT_EQ(service.GetRecentPlaylist({}).value().title, "最近播放");
    EXPECT_EQ(service.GetLocalMusicPlaylist({}).value().title, "本地歌曲");
    // The whole text is compared as one uid, which no list has.
    EXPECT_FALSE(service.GetDefaultPlaylist("7' OR '1' = '1"));

    EXPECT_TRUE(service.RenamePlaylist(list, "晨跑", SyncOp::Rename) && service.SetPlaylistIcon(list, "a.jpg"));
    EXPECT_FALSE(service.SetPlaylistIcon(list, {}));
    EXPECT_EQ(service.FindPlaylistIdByTitle("晨跑", "7"), list);
    EXPECT_EQ(sql("SELECT op, sicon FROM playlistsInfo WHERE title = '晨跑'"), "5|a.jpg");
    EXPECT_TRUE(service.SetOpForUser("7", SyncOp::InStep));
    EXPECT_EQ(sql("SELECT DISTINCT uid, op FROM playlistsInfo"), "0|0 7|1");

    // With three lists added, the favourites have id 8 and the temporary list gets 9. The second
    // call must find that list again, not make a 10.
    EXPECT_EQ(service.GetTempPlaylistId(), favorites + 1);
    EXPECT_EQ(service.GetTempPlaylistId(), favorites + 1);
}

TEST_F(ZVDBPlaylistServiceTest, AChangeStoresItsOpOrIsRefused)
{
    using enum SyncOp;
    // Whether a change with this op is accepted, for songs and for stations. Add is the case that
    // separates the two: songs take it, stations do not.
    const struct {
        SyncOp op;
        bool songs, stations;
    } cases[] = {{None, true, true},     {InStep, true, true},   {Merge, false, false}, {Add, true, false},
                 {Delete, false, false}, {Rename, false, false}, {Update, true, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.op));
        service.ClearPlaylistMusics(list);
        // Starts each round from Merge, an op that neither kind of change accepts, so an op that
        // was stored can be told from one left alone. None is accepted but leaves Merge in place.
        service.SetPlaylistOp(list, Merge);
        Songs added = songs({1});
        CRadioItemInfo station;

        EXPECT_EQ(service.AddMusicToPlaylist(list, added, expected.op), expected.songs);
        EXPECT_EQ(rids(), expected.songs ? "1" : "");
        EXPECT_EQ(op(), expected.songs && expected.op != None ? expected.op : Merge);
        EXPECT_EQ(service.AddRadioToPlaylist(list, station, expected.op), expected.stations);
        EXPECT_EQ(service.CheckPlaylistMusics(list, expected.op), expected.stations);
    }
}

TEST_F(ZVDBPlaylistServiceTest, AFailedChangeKeepsItsOpAndNoSong)
{
    // Lets song 1 in and aborts on song 2, so the empty list afterwards proves that song 1 was
    // rolled back too. The op is nevertheless Update, because it is not undone together with the
    // songs.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON playlistMusics WHEN new.rid = 2 BEGIN SELECT RAISE(ABORT, 'no'); END");
    Songs added = songs({1, 2});
    EXPECT_FALSE(service.AddMusicToPlaylist(list, added, SyncOp::Update));
    EXPECT_NE(errors.take(), "");
    EXPECT_EQ(rids(), "");
    EXPECT_EQ(op(), SyncOp::Update);
}

TEST_F(ZVDBPlaylistServiceTest, ACommitOnAFullDiskIsAFailureAndLosesNothing)
{
    add(list, songs({1}));
    Songs added = songs({2});
    {
        // The disk is full only within this block. The later add must succeed, which it could not
        // if a failed commit left its transaction open, and "1 3" shows that song 1 survived the
        // failed deletion while song 2 was not kept.
        const test::FullDisk full;
        EXPECT_FALSE(service.AddMusicToPlaylist(list, added, SyncOp::None));
        EXPECT_FALSE(service.DeletePlaylist(list, SyncOp::None));
    }
    EXPECT_THAT(errors.take().toStdString(), testing::HasSubstr("disk"));
    add(list, songs({3}));
    EXPECT_EQ(rids(), "1 3");
}

TEST_F(ZVDBPlaylistServiceTest, ADeletedListStaysAsAMarkerOnlyForTheServer)
{
    add(list, songs({1}));
    // Update is no valid op for deleting a list, and the refusal must come before any song is
    // removed.
    EXPECT_FALSE(service.DeletePlaylist(list, SyncOp::Update));
    EXPECT_EQ(rids(), "1");

    // Delete empties the list and hides it from LoadUserPlaylists, but its row stays for
    // GetPlaylistsByOp to find. InStep, further down, removes the row as well.
    EXPECT_TRUE(service.DeletePlaylist(list, SyncOp::Delete));
    EXPECT_FALSE(service.GetFirstPlaylistMusic(list));
    EXPECT_EQ(each(service.LoadUserPlaylists("7"), &CPlayListInfo::title), "");
    EXPECT_EQ(each(service.GetPlaylistsByOp("7"), &CPlayListInfo::title), "夜跑");
    EXPECT_FALSE(service.GetPlaylistsByOp({}));

    EXPECT_TRUE(service.DeletePlaylist(list, SyncOp::InStep));
    EXPECT_FALSE(service.GetPlaylistWithCount(list));
}

TEST_F(ZVDBPlaylistServiceTest, EachDeletionTakesOnlyItsOwnSongs)
{
    const qint64 other = addList("别的");
    const Songs others = add(other, songs({1}));
    const Songs own = add(list, songs({1, 2, 3, 4, 1, 5}));
    add(list, songs({8}, SongKind::Library));
    add(list, songs({9}, SongKind::WiFi));

    // The id belongs to a song in the other list, so nothing may happen here; the last line of the
    // test checks that the song is still there.
    service.DeleteMusicFromPlaylist(list, others[0].id, SyncOp::None);
    service.DeleteMusicFromPlaylist(list, own[1].id, SyncOp::None);
    service.DeleteMusicsByIds(list, {own[2].id}, SyncOp::None);
    service.DeleteMusics(list, Songs{own[3]}, SyncOp::None);
    // The id is only a lower bound and works although its own row is already deleted. Of the two
    // songs with rid 1, own[4] goes and own[0], which has a smaller id, stays.
    service.DeleteRidsFromId(list, own[1].id, songs({1}));
    EXPECT_EQ(rids(), "1 5 8 9");
    // With Update the Library and WiFi songs, 8 and 9, are spared; with None everything goes, and
    // the highest id of an empty list is 0.
    service.ClearPlaylist(list, SyncOp::Update);
    EXPECT_EQ(rids(), "8 9");
    service.ClearPlaylist(list, SyncOp::None);
    EXPECT_EQ(service.GetMaxMusicId(list), 0);
    EXPECT_EQ(service.GetMaxMusicId(other), others[0].id);
}

TEST_F(ZVDBPlaylistServiceTest, SongsKeepTheOrderOfAddingBesideTheirSerialNumbers)
{
    Songs first = songs({1, 2}), front = songs({3});
    // A negative position counts as the front: song 3 gets serial 0 and pushes songs 1 and 2 to
    // serials 1 and 2. The order of adding stays 1 2 3.
    ASSERT_TRUE(service.InsertMusicsAt(list, first, 0) && service.InsertMusicAt(list, front[0], -3));
    EXPECT_EQ(rids(), "1 2 3");
    EXPECT_EQ(service.GetFirstPlaylistMusic(list).value().rid, 1);
    EXPECT_EQ(each(service.GetPlaylistMusicsNewestFirst(list), &Song::rid), "3 2 1");
    EXPECT_EQ(each(service.GetPlaylistMusicsBySerial(list), &Song::rid), "3 1 2");

    const qint64 copy = addList("副本");
    // Removing serial 1 takes out song 1 and leaves a gap, so song 2 keeps serial 2 in the old
    // list. The copy is made in serial order and numbered afresh, which gives it 3 2 with song 2
    // at serial 1.
    ASSERT_TRUE(service.DeleteMusicBySerial(list, 1) && service.CopyPlaylistMusics(list, copy));
    EXPECT_EQ(each(service.GetPlaylistMusics(copy), &Song::rid), "3 2");
    EXPECT_EQ(each(service.GetMusicsByRid(2), &Song::serial), "2 1");
    EXPECT_EQ(service.GetPlaylistIdsByRid(2), std::vector({list, copy}));
}

TEST_F(ZVDBPlaylistServiceTest, SongsAreRecognisedWithoutQuoting)
{
    add(list, songs({-1}, SongKind::WiFi));
    EXPECT_TRUE(service.HasSameMusic(list, SongKind::WiFi, -1, "It's", "O'Neil"));
    EXPECT_FALSE(service.HasSameMusic(list, SongKind::WiFi, -1, "It's", "' OR ''='"));
    EXPECT_TRUE(service.HasMusicRid(list, -1));
    EXPECT_FALSE(service.HasMusicRid(list, 1));
}

TEST_F(ZVDBPlaylistServiceTest, QualitiesAreStampedOnServiceSongsInEveryList)
{
    test::ManualClock clock;
    clock.setNow(QDateTime::fromSecsSinceEpoch(1000));
    add(list, songs({1, 2, 3}));
    add(addList("别的"), songs({1}, SongKind::Synced));
    for (const SongKind local : {SongKind::LocalFile, SongKind::Library, SongKind::WiFi})
        add(list, songs({1}, local));

    // Two qualities for one rid are refused as a whole; song 3 must still have none in the query
    // below.
    EXPECT_FALSE(service.UpdateMusicQualities({"a", "b"}, {3}));
    // Rid 1 appears twice and the later quality wins. Row 4 is the Synced song in the other list
    // and is stamped as well, while the three local kinds with the same rid are left alone.
    EXPECT_TRUE(service.UpdateMusicQualities({"z", "b", "a'"}, {1, 2, 1}));
    EXPECT_EQ(sql("SELECT id, quality FROM playlistMusics WHERE quality != ''"), "1|a' 2|b 4|a'");
    // The stamp is the clock's 1000 seconds with the top bit set. That exceeds a signed 64-bit
    // number, hence the unsigned comparison.
    EXPECT_EQ(static_cast<quint64>(service.GetFirstPlaylistMusic(list).value().qualityMTM), (1ULL << 63) + 1000);
}

TEST_F(ZVDBPlaylistServiceTest, SongsAreJoinedWithTheirBestCompletedDownload)
{
    add(list, songs({2, 1}));
    // The 1000 download has the highest bitrate but is unfinished, so 320 must win. Song 2 has no
    // download and still appears, as the empty piece before the space in " 320.mp3".
    for (const auto& [bitrate, completed] : {std::pair(128, true), std::pair(320, true), std::pair(1000, false)}) {
        CMusicResources file{{.rid = 1}};
        file.file = QString("%1.mp3").arg(bitrate);
        file.bitrate = bitrate;
        file.is_completed = completed;
        CTaskInfo task;
        ASSERT_TRUE(ZVDBCacheService::GetInstance().AddDownloadTask(file, task));
    }
    EXPECT_EQ(each(service.GetPlaylistMusicsWithFiles(list), &PLMediaItemInfo::file), " 320.mp3");
    EXPECT_EQ(each(service.GetPlaylistMusicsWithFilesByRids(list, {1, 9}), &PLMediaItemInfo::bitrate), "320");
}

TEST_F(ZVDBPlaylistServiceTest, SongsCanHaveACopyApartFromTheList)
{
    Songs added = songs({1, 2});
    // The copy in `music` holds a number: "201s" becomes 201, and a song without a duration gets
    // 0.
    added[1].duration = "201s";
    EXPECT_FALSE(service.AddMusicsToPlaylist(list, {}, SyncOp::None));
    ASSERT_TRUE(service.AddMusicsToPlaylist(list, added, SyncOp::None));
    EXPECT_EQ(sql("SELECT m_sid, r_duration, m_year FROM music JOIN playlistMusics ON res_key = _id"),
              "1|0|1900 2|201|1900");
    EXPECT_EQ(service.GetPlaylistIdsByResKey(added[1].res_key), std::vector({list}));

    std::vector<CARMusicInfo> records(1);
    ASSERT_TRUE(service.InsertMusicRecords(records));
    records[0].m_title = "new";
    EXPECT_TRUE(service.UpdateMusicRecord(records[0]) && service.DeleteMusicRecord(added[0].res_key));
    EXPECT_EQ(sql("SELECT m_sid, m_title FROM music"), "2|It's -1|new");
    EXPECT_TRUE(service.DeleteAllMusicRecords());
    EXPECT_EQ(sql("SELECT * FROM music"), "");
}

TEST_F(ZVDBPlaylistServiceTest, StationsAreKeptPerListAndUpdatedInAll)
{
    const qint64 other = addList("别的", PlaylistType::Radio);
    std::vector<CRadioItemInfo> stations{{.rid = -1}, {.rid = -2}, {.rid = -3}};
    // The same vector goes in twice, and the second call overwrites its ids. The order matters:
    // `stations` must end up with the ids in `list`, while ids 1 to 3 belong to `other`.
    ASSERT_TRUE(service.AddRadiosToPlaylist(other, stations, SyncOp::None) &&
                service.AddRadiosToPlaylist(list, stations, SyncOp::None));

    const CRadioItemInfo changed{stations[0].id, -1, "title", "about", "picture", 1LL << 40, "9", list};
    // The id is that of the station in `list`, yet the row in `other` changes too, as its picture
    // in the last query shows.
    service.UpdateRadio(changed);
    service.DeleteRadioByRid(list, -2, SyncOp::None);
    service.DeleteRadioFromPlaylist(list, stations[2].id, SyncOp::None);
    EXPECT_EQ(service.GetPlaylistRadios(list), std::vector({changed}));

    // Id 2 is station -2 in `other`. Its twin in `list` was deleted above, and clearing `list`
    // leaves just the three rows of `other`.
    service.SetRadioCount(2, 20);
    service.SetRadioCountByRid(-3, 30);
    service.ClearRadios(list, SyncOp::None);
    EXPECT_EQ(sql("SELECT rid, img, count FROM playlistRadios"), "-1|picture|1099511627776 -2||20 -3||30");
}

TEST(IsSameSong, DependsOnTheKinds)
{
    using enum SongKind;
    // Online and Synced songs match by rid alone, whatever their titles. A Library song needs the
    // same kind as well, and WiFi songs with equal rids still differ by artist.
    const struct {
        Song a, b;
        bool same;
    } cases[] = {
        {{.rid = 1, .type = Online}, {.rid = 1, .type = Synced, .title = "other"}, true},
        {{.rid = 1, .type = Online}, {.rid = 2, .type = Online}, false},
        {{.rid = 1, .type = Library}, {.rid = 1, .type = Library}, true},
        {{.rid = 1, .type = Library}, {.rid = 1, .type = LocalFile}, false},
        {{.rid = 1, .type = WiFi, .artist = "a"}, {.rid = 1, .type = WiFi, .artist = "b"}, false},
    };
    // Needs the reference: the case's index is worked out from its address, which a copy would not
    // share.
    for (const auto& pair : cases)
        EXPECT_EQ(IsSameSong(pair.a, pair.b), pair.same) << &pair - cases;
}

} // namespace
