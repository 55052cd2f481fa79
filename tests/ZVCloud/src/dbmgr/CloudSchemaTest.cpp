/*
 * Starts the client on database files of different ages and states, then checks which version it
 * reports and what the file holds. SQL scripts build each old schema on top of the one before; a
 * test writes one with a connection of its own, starts the client, and reads the result back by
 * the same route. Failures that a test expects are collected with errors.take(). An upgrade also
 * shows by its side effects: it deletes cached pictures, and from version 1000 it loses the rows
 * of collectSheetors.
 */
#include "dbmgr/ZVDBService/ZVDBPlaylistService.h"
#include "dbmgr/ZVDBService/ZVDaoCollectSheetorsService.h"
#include "platform/Files.h"
#include "tests/ZVCloud/src/dbmgr/CloudDatabaseTest.h"

#include <thread>

namespace {

using namespace zvsync;
using testing::HasSubstr;

// What each older version added to the one before, with a row in every table that an upgrade touches.
const QString kVersion0 = R"(
    CREATE TABLE playlistsInfo (id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT NOT NULL, title TEXT NOT NULL,
        type INTEGER NOT NULL, pid INTEGER, version INTEGER, op INTEGER, desc TEXT, sort_type INTEGER, serial INTEGER);
    CREATE TABLE playlistMusics (id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER NOT NULL, rid INTEGER NOT NULL,
        title TEXT NOT NULL, artist TEXT, album TEXT, duration INTEGER, source TEXT, genre TEXT, year INTEGER,
        comment TEXT, serial INTEGER, has_mv INTEGER, mv_quality TEXT, res_key INTEGER, playlist_id INTEGER,
        charge_status INTEGER);
    CREATE TABLE musicResource (id INTEGER PRIMARY KEY AUTOINCREMENT, file TEXT);
    INSERT INTO playlistsInfo (uid, title, type, op) VALUES ('0', '夜跑', 4, 0);
    INSERT INTO playlistMusics (type, rid, title, playlist_id, charge_status) VALUES (3, 11, '晚风', 1, 9);
    INSERT INTO musicResource (file) VALUES ('a.mp3');)";
const QString kVersion1000 = kVersion0 + R"(
    CREATE TABLE nativeconfig (id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL UNIQUE, value TEXT);
    INSERT INTO nativeconfig (key, value) VALUES ('LastDBVersion', '1000');
    ALTER TABLE playlistsInfo ADD COLUMN sicon TEXT;
    CREATE TABLE collectSheetors (sid INTEGER, cid TEXT);
    INSERT INTO collectSheetors VALUES (5, '7');)";
const QString kVersion1001 = kVersion1000 + R"(
    UPDATE nativeconfig SET value = '1001';
    ALTER TABLE playlistMusics ADD pay_status; ALTER TABLE playlistMusics ADD isdownload;
    ALTER TABLE playlistMusics ADD isencrypt; ALTER TABLE playlistMusics ADD ischeck;
    ALTER TABLE playlistMusics ADD fpay; ALTER TABLE playlistMusics ADD quality;
    ALTER TABLE playlistMusics ADD qualityMTM; ALTER TABLE playlistMusics ADD rregionCode;
    ALTER TABLE musicResource ADD rregionCode;
    CREATE TABLE MusicFeeFlagCacheInfo (id INTEGER PRIMARY KEY, rid INTEGER NOT NULL, user TEXT);)";

struct CloudSchemaTest : CloudDatabaseTest {
    /// Starts the client afresh and gives the version it reports.
    static int start()
    {
        test::restartClient();
        openCoreDatabase();
        // Gives the version found at opening, before any upgrade: a version 0 file reports 0
        // though it already stores 1002. A newly made file reports 1002.
        return ZVDBService::GetOpenedDBVersion();
    }
    QString version() const { return sql("SELECT value FROM nativeconfig WHERE key = 'LastDBVersion'"); }
    QString tables() const
    {
        // Leaves out SQLite's own tables, such as sqlite_sequence, which AUTOINCREMENT brings.
        return sql("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name");
    }
    QString lists() const { return sql("SELECT uid, title, type FROM playlistsInfo"); }
    /// Without it, reading the flags of a long list costs the square of its length.
    QString feeFlagIndex() const
    {
        return sql("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'MusicFeeFlagCacheInfo'");
    }

    const QString seedLists = "0|本地歌曲|9 0|默认列表|1 0|我喜欢听|3 0|最近播放|2 0|我的电台|6";
};

TEST_F(CloudSchemaTest, AFirstStartMakesEverythingAndASecondNothing)
{
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(start(), 1002);
        EXPECT_EQ(version(), "1002");
        EXPECT_EQ(lists(), seedLists);
        EXPECT_EQ(feeFlagIndex(), "idx_MusicFeeFlagCacheInfo");
        EXPECT_EQ(tables(),
                  "MusicFeeFlagCacheInfo SongBigPicture artist artistPortrait collectSheetors music musicResource "
                  "mvInfo nativeconfig playlistMusics playlistRadios playlistsInfo skinResource task userInfo");
    }
}

TEST_F(CloudSchemaTest, TwoThreadsPrepareTheFileOnce)
{
    {
        // The jthread joins at the end of this block, so both have finished before the lists are
        // read; preparing twice would double the five rows.
        const std::jthread other([] { ZVDaoCollectSheetorsService::GetInstance(); });
        ZVDBPlaylistService::GetInstance();
    }
    EXPECT_EQ(lists(), seedLists);
}

TEST_F(CloudSchemaTest, AClosedDatabaseFailsUntilItIsOpenedAgain)
{
    const auto& service = ZVDBPlaylistService::GetInstance();
    EXPECT_TRUE(ZVDBService::CloseDB());
    EXPECT_FALSE(service.GetDefaultPlaylist("0"));
    EXPECT_NE(errors.take(), "");

    ZVDBService::Init();
    EXPECT_TRUE(service.GetDefaultPlaylist("0"));
}

TEST_F(CloudSchemaTest, AVersionThatCannotBeReadStartsNoUpgrade)
{
    sql(kVersion1001 + "ALTER TABLE nativeconfig DROP value");
    start();
    EXPECT_NE(errors.take(), "");
    // A file wrongly taken for version 1000 would lose this row in the upgrade.
    EXPECT_EQ(sql("SELECT sid FROM collectSheetors"), "5");
}

TEST_F(CloudSchemaTest, AFailedCreationLeavesNothingAndIsMadeUpFor)
{
    // An index by the name of the last table makes the creation fail at its very end.
    sql("CREATE TABLE other (a); CREATE INDEX SongBigPicture ON other (a)");
    start();
    EXPECT_THAT(errors.take().toStdString(), HasSubstr("ZVDaoSongBigPicture.cpp"));
    // Even the tables made before the failing one are gone: creation is all or nothing.
    EXPECT_EQ(tables(), "other");

    // Dropping the table drops its index too, which frees the name.
    sql("DROP TABLE other");
    start();
    EXPECT_EQ(lists(), seedLists);
}

TEST_F(CloudSchemaTest, AFileThatIsNoDatabaseCostsNeitherItsContentNorThePictures)
{
    const QString picture = CAppInfo::GetInstance().folders().bigArtistPicDir + "/a.jpg";
    const QByteArray content(2048, '?');
    ASSERT_TRUE(zv::writeFileAtomically(path, content) && zv::writeFileAtomically(picture, "jpeg"));

    start();
    EXPECT_FALSE(ZVDBPlaylistService::GetInstance().LoadUserPlaylists("0"));
    EXPECT_NE(errors.take(), "");
    // The 2048 bytes are no SQLite file, and must be neither replaced nor repaired. The picture
    // stays because no upgrade ran.
    EXPECT_EQ(zv::readFile(path), content);
    EXPECT_TRUE(QFile::exists(picture));
}

TEST_F(CloudSchemaTest, OlderFilesUpgradeWithTheirRows)
{
    const struct {
        int version;
        QString script;
        // The sheet of version 1000 is lost in the step to 1001, version 0 had none, and that of
        // 1001 is kept.
        const char* sheetsLeft;
    } files[] = {{0, kVersion0, "0"}, {1000, kVersion1000, "0"}, {1001, kVersion1001, "1"}};
    const QString picture = CAppInfo::GetInstance().folders().bigArtistPicDir + "/a.jpg";

    for (const auto& file : files) {
        SCOPED_TRACE(file.version);
        // Restarting first makes the client let go of the file of the round before, which is then
        // removed.
        test::restartClient();
        QFile::remove(path);
        sql(file.script);
        ASSERT_TRUE(zv::writeFileAtomically(picture, "jpeg"));

        EXPECT_EQ(start(), file.version);
        EXPECT_FALSE(QFile::exists(picture));
        EXPECT_EQ(version(), "1002");
        EXPECT_EQ(feeFlagIndex(), "idx_MusicFeeFlagCacheInfo");
        // The user's list stays and one list of type 3 is added; the other seed lists are not.
        EXPECT_EQ(lists(), "0|夜跑|4 0|我喜欢听|3");
        const auto song = ZVDBPlaylistService::GetInstance().GetFirstPlaylistMusic(1).value();
        EXPECT_EQ(std::tie(song.rid, song.title, song.charge_status), std::tuple(11, "晚风", 9));
        EXPECT_EQ(sql("SELECT file, rregionCode FROM musicResource"), "a.mp3|null");
        EXPECT_EQ(sql("SELECT COUNT(1) FROM collectSheetors"), file.sheetsLeft);
        // Reading both tables needs them to exist, and the empty result shows that no row was made
        // up.
        EXPECT_EQ(sql("SELECT id FROM SongBigPicture UNION SELECT id FROM MusicFeeFlagCacheInfo"), "");

        ASSERT_TRUE(zv::writeFileAtomically(picture, "jpeg"));
        // The file is now current, so no step runs and the new picture survives.
        EXPECT_EQ(start(), 1002);
        EXPECT_TRUE(QFile::exists(picture));
    }
}

TEST_F(CloudSchemaTest, AFailedStepIsUndoneAndResumedAtTheNextStart)
{
    sql(kVersion0 + "ALTER TABLE musicResource RENAME TO away");
    start();
    EXPECT_THAT(errors.take().toStdString(), HasSubstr("no such table: musicResource"));
    // The step to 1000 does not need musicResource and stays committed. The step to 1001 adds
    // columns to playlistMusics and musicResource, and its failure also takes back those of
    // playlistMusics, so the next start goes on from 1000.
    EXPECT_EQ(version(), "1000");
    EXPECT_EQ(sql("SELECT name FROM pragma_table_info('playlistMusics') WHERE name = 'quality'"), "");

    sql("ALTER TABLE away RENAME TO musicResource");
    EXPECT_EQ(start(), 1000);
    EXPECT_EQ(version(), "1002");
}

TEST_F(CloudSchemaTest, AFileOfThisVersionGainsTheIndexAndKeepsItsVersion)
{
    // A file that already stores 1002 but has no index: no version step runs for it, so the index
    // has to be made apart from those steps.
    sql(kVersion1001 + "CREATE TABLE SongBigPicture (id INTEGER); UPDATE nativeconfig SET value = '1002';");
    EXPECT_EQ(start(), 1002);
    EXPECT_EQ(version(), "1002");
    EXPECT_EQ(feeFlagIndex(), "idx_MusicFeeFlagCacheInfo");
}

TEST_F(CloudSchemaTest, UnknownAndNewerVersionsRunNoStep)
{
    sql(kVersion1000);
    // 500 matches no known version and is reported as it is. 2000 is newer, so 1002 is reported
    // but 2000 stays in the file.
    for (const auto& [stored, reported] : {std::pair(500, 500), std::pair(2000, 1002)}) {
        sql(QString("UPDATE nativeconfig SET value = '%1'").arg(stored));
        EXPECT_EQ(start(), reported);
        EXPECT_EQ(version().toInt(), stored);
        EXPECT_EQ(sql("SELECT sid FROM collectSheetors"), "5");
    }
}

} // namespace
