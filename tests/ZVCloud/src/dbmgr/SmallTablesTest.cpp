/*
 * Writes small tables of the cloud database through services or table classes and checks the rows,
 * either with the matching reads or with plain SQL. The client first makes the tables; the table
 * classes then work on a second connection to the same file. Ids that an insert writes into its
 * records serve to find the rows later.
 */
#include "dbmgr/ZVDBService/ZVDBPlaylistService.h"
#include "dbmgr/ZVDBService/ZVDaoCollectSheetorsService.h"
#include "dbmgr/ZVDBService/ZVDaoSongBigPictureService.h"
#include "dbmgr/ZVDao/ZVDaoArtistPortrait.h"
#include "dbmgr/ZVDao/ZVDaoMVResource.h"
#include "dbmgr/ZVDao/ZVDaoMusicFeeFlagCacheInfo.h"
#include "dbmgr/ZVDao/ZVDaoMusicResource.h"
#include "tests/ZVCloud/src/dbmgr/CloudDatabaseTest.h"
#include "tests/support/ManualClock.h"

namespace {

using namespace zvsync;

/// Also reaches the statements that no service offers.
struct SmallTablesTest : CloudDatabaseTest {
    SmallTablesTest()
    {
        // The tables must exist before statements run on db, and opening the core database makes
        // them.
        openCoreDatabase();
        db.open(path);
    }

    zv::sqlite::Database db;
};

TEST_F(SmallTablesTest, ASheetIsCollectedOncePerUser)
{
    auto& service = ZVDaoCollectSheetorsService::GetInstance();
    // Zero is refused for sid and for cid.
    EXPECT_FALSE(service.SaveCollectSheetor({.sid = 0, .cid = 7}));
    EXPECT_FALSE(service.SaveCollectSheetor({.sid = 9, .cid = 0}));
    // 1LL << 40 does not fit 32 bits and would come back as 0 if it were cut to them.
    const CCollectSheetorInfo sheet{2, "icon", "name", "about", {}, 1LL << 40, 30};
    for (const auto& saved :
         {CCollectSheetorInfo{.sid = 2, .cid = sheet.cid}, {.sid = 9, .cid = sheet.cid}, sheet, {.sid = 2, .cid = 8}})
        ASSERT_TRUE(service.SaveCollectSheetor(saved));

    EXPECT_EQ(service.IsCollected(sheet.cid, 2), sheet);
    // Three saves under this cid leave two rows, as the full sheet replaces the bare one with sid
    // 2.
    EXPECT_EQ(each(service.LoadCollectSheetors(sheet.cid), &CCollectSheetorInfo::sid), "9 2");
    service.DeleteCollectSheetor(sheet.cid, 2);
    EXPECT_EQ(service.GetCollectSheetorCount(sheet.cid), 1);
    service.DeleteUserCollectSheetors(sheet.cid);
    EXPECT_EQ(sql("SELECT sid, cid FROM collectSheetors"), "2|8");
}

TEST_F(SmallTablesTest, BigPicturesAreKeptPerSong)
{
    auto& service = ZVDaoSongBigPictureService::GetInstance();
    SongBigPictureRecord picture{0, "artist", "2031-05-06 07:08:09", 1, 5, "address", "a.jpg"}, other{.song_id = 6};
    ASSERT_TRUE(service.SaveBigPicture(picture) && service.SaveBigPicture(other));
    service.DeleteBigPictures(6);
    EXPECT_EQ(service.LoadBigPictures(5), std::vector({picture}));
    EXPECT_EQ(service.GetBigPictureCount(5), 1);
    EXPECT_FALSE(ZVDaoSongBigPicture(db).HasBigPicturesOfSong(6));
}

TEST_F(SmallTablesTest, OldBigPicturesGoOnlyFromALargeTable)
{
    test::ManualClock clock;
    // Thirty days before this moment is 2031-01-01 12:00:00. The bulk rows are one second older,
    // and the recent one lies exactly on the limit and is kept.
    clock.setNow(QDateTime({2031, 1, 31}, {12, 0}));
    const ZVDaoSongBigPicture table(db);
    sql("WITH n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n LIMIT 5000) INSERT INTO SongBigPicture (name, time, song_id) "
        "SELECT '', '2031-01-01 11:59:59', i FROM n");
    EXPECT_TRUE(table.TrimBigPictures());
    EXPECT_EQ(sql("SELECT COUNT(1) FROM SongBigPicture"), "5000");

    SongBigPictureRecord recent{.name = "recent", .time = "2031-01-01 12:00:00"};
    // With 5000 rows trimming deleted nothing; the 5001st row sets it off, and then all the old
    // rows go, not just one.
    EXPECT_TRUE(table.InsertBigPicture(recent) && table.TrimBigPictures());
    EXPECT_EQ(sql("SELECT name FROM SongBigPicture"), "recent");
}

TEST_F(SmallTablesTest, VideosAreKeptByIdAndQuality)
{
    const ZVDaoMVResource table(db);
    std::vector<CMVInfo> videos{
        {0, 1, "a", "artist", "album", "mp4", 900, "H'D", "a.mp4", 5LL << 30, CMVInfo::kCachedFile, {}},
        {.rid = 1, .name = "b", .mv_quality = "SD"}};
    CMVInfo other{.rid = 2, .name = "c"};
    ASSERT_TRUE(table.InsertMVs(videos) && table.InsertMV(other));
    EXPECT_EQ(table.SelectMVOfQuality(1, "H'D"), videos[0]);

    table.UpdateMVPicture(1, "a.jpg");
    // No picture is given while neither video of the song is downloaded; the same call finds it
    // after the file types change.
    EXPECT_FALSE(table.GetMVPicture(1));
    table.UpdateMVLastPlayTime(1, "H'D", 100);
    // Stale means last played strictly before the given time, so 100 is not stale at 100 but is at
    // 101.
    EXPECT_EQ(each(table.SelectStaleMVs(100), &CMVInfo::name), "");
    EXPECT_EQ(each(table.SelectStaleMVs(101), &CMVInfo::name), "a");
    table.UpdateMVFileType(1, "H'D", CMVInfo::kDownloadedFile, 10);
    table.UpdateMVFileType(1, "SD", CMVInfo::kDownloadedFile, 20);
    // Ordered by the time passed with the file type, latest first: 20 for b, 10 for a.
    EXPECT_EQ(each(table.SelectMVsByFileType(CMVInfo::kDownloadedFile), &CMVInfo::name), "b a");
    EXPECT_EQ(table.CountMVsByFileType(CMVInfo::kDownloadedFile), 2);
    EXPECT_EQ(table.GetMVPicture(1), "a.jpg");
    EXPECT_TRUE(table.UpdateMVFileSize(1, "SD", 8) && table.UpdateMVReceivedSize(1, "SD", 4));
    EXPECT_EQ(sql("SELECT file_size, receive_size FROM mvInfo WHERE name = 'b'"), "8|4");

    table.DeleteMVById(videos[0].id);
    EXPECT_FALSE(table.SelectMVById(videos[0].id));
    EXPECT_EQ(each(table.SelectMVsOfSong(1), &CMVInfo::name), "b");
    table.DeleteMVsByFileType(CMVInfo::kDownloadedFile);
    EXPECT_EQ(table.SelectAllMVs(), std::vector({other}));
}

TEST_F(SmallTablesTest, AnArtistIsAddedOnceAndRemovedWithTheirPortraits)
{
    const ZVDaoArtistPortrait table(db);
    ASSERT_TRUE(table.SaveArtistPortrait("林", "first", "1.jpg") && table.SaveArtistPortrait("陈", "other", "2.jpg"));
    // A second save for a known name replaces its url instead of adding a row.
    EXPECT_TRUE(table.SaveArtistPortrait("林", "it's", "3.jpg"));
    EXPECT_EQ(table.SelectPortraitUrlOfName("林"), "it's");
    EXPECT_EQ(table.SelectPortraitFileOfName("陈"), "2.jpg");
    EXPECT_TRUE(QDateTime::fromString(table.SelectArtistTime("林").value(), "yyyy-MM-dd HH:mm:ss").isValid());

    EXPECT_TRUE(table.UpdatePortraitUrlOfName("陈", "new") && table.UpdatePortraitFileOfName("陈", "4.jpg"));
    EXPECT_TRUE(table.DeleteArtistOfName("林"));
    // An update that finds no row returns false, so both parts must be false.
    EXPECT_FALSE(table.HasArtist("林") || table.UpdatePortraitUrlOfName("林", "x"));
    EXPECT_EQ(sql("SELECT url, file FROM artistPortrait"), "new|4.jpg");
}

TEST_F(SmallTablesTest, ManyListsAreCountedAtOnce)
{
    std::vector<CPlayListInfo> lists{
        {.type = PlaylistType::General}, {.type = PlaylistType::Radio}, {.type = PlaylistType::General, .count = 9}};
    ASSERT_TRUE(ZVDaoPlaylistsInfo(db).InsertList(lists));
    std::vector<CMediaItemInfo> songs(2);
    std::vector<CRadioItemInfo> stations(3);
    // Both lists get two songs and three stations, so only the type can decide which number
    // counts. The third list has neither and keeps its 9.
    for (const qint64 list : {lists[0].id, lists[1].id})
        ASSERT_TRUE(ZVDaoPlaylistMusics(db).AppendSongs(list, songs) &&
                    ZVDaoPlaylistRadios(db).InsertRadios(list, stations));

    EXPECT_TRUE(ZVDaoPlaylistMusics(db).FillSongCounts(lists) && ZVDaoPlaylistRadios(db).FillRadioCounts(lists));
    EXPECT_EQ(each(std::optional(lists), &CPlayListInfo::count), "2 3 9");
}

TEST_F(SmallTablesTest, AFileRemembersItsLastPlay)
{
    const ZVDaoMusicResource table(db);
    CMusicResources file;
    EXPECT_TRUE(table.InsertResource(file) && table.UpdateResourceLastPlay(file.id, "today"));
    EXPECT_EQ(table.SelectResourceById(file.id).value().last_play, "today");
}

TEST_F(SmallTablesTest, AnOldFeeTableGainsItsLaterColumns)
{
    sql("ALTER TABLE MusicFeeFlagCacheInfo DROP copyright; ALTER TABLE MusicFeeFlagCacheInfo DROP fpay");
    const ZVDaoMusicFeeFlagCacheInfo table(db);
    // The insert comes last to show that the table takes a record again.
    EXPECT_TRUE(table.AddCopyrightColumn() && table.AddFpayColumn() && table.Insert({.rid = 1}));
}

} // namespace
