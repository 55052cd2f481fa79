/*
 * Checks the database manager from both sides: through its own calls and by reading or preparing
 * the SQLite file behind its back. Writes are queued and may still be pending when a call returns,
 * so a test makes them visible with a query, which comes after them, or with a restart, which
 * drains them. The remaining tests cover upgrades of older files, a locked file, a full disk, a
 * file of another format, the last play position, downloads and values kept by key.
 */
#include "app/storage/ZVXKDBManager.h"

#include "comm/appinfo/CAppInfo.h"
#include "platform/Files.h"
#include "tests/support/Home.h"
#include "tests/support/Sqlite.h"

#include <gmock/gmock.h>

#include <future>

namespace {

using namespace std::chrono_literals;

OnlineMediaItemList songs(std::initializer_list<qint64> ids)
{
    OnlineMediaItemList made;
    for (const qint64 id : ids) {
        made.append(std::make_shared<OnlineMediaItemInfo>(MediaItemInfo::mediaItemInfoWithType(MediaType::Online)));
        made.back()->setPersistentId(id);
    }
    return made;
}

QString ids(const OnlineMediaItemList& list)
{
    QStringList numbers;
    for (const auto& song : list)
        numbers.append(QString::number(song->persistentId()));
    return numbers.join(' ');
}

/// A file of version 1.0.0 with a streamed, a local and a downloaded song in each list.
QString version1Script()
{
    QString script =
        "CREATE TABLE DBVersion (ID INTEGER PRIMARY KEY, Version TEXT); INSERT INTO DBVersion VALUES (0, '1.0.0');";
    // The tables share one layout except for the name of the flag column, which goes into the
    // script as %2.
    for (const auto& [table, flag] : {std::pair("PlayList", "IsDownload"), std::pair("RecentList", "IsDownload"),
                                      std::pair("DownLoadList", "DownloadFinish")}) {
        // All rows have type 9, so the type after an upgrade can only come from the two flags. The
        // quality texts are a JSON object, an empty string and something that cannot be parsed,
        // and none of them may stop the upgrade.
        script += QString(R"(
            CREATE TABLE %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT, Type INTEGER, PersistentId INTEGER, Title TEXT,
                Artist TEXT, Album TEXT, Duration INTEGER, Source TEXT, HasMV INTEGER, MVQuality TEXT,
                PlayListId INTEGER, IsLocalMusic INTEGER, %2 INTEGER, MusicQuality TEXT);
            INSERT INTO %1 (Type, PersistentId, IsLocalMusic, %2, MVQuality, MusicQuality) VALUES
                (9, 1, 0, 0, 'MP4', '{"p": {"format": "mp3"}}'), (9, 2, 1, 0, '', ''), (9, 3, 1, 1, NULL, 'broken');)")
                      .arg(table, flag);
    }
    return script;
}

struct ZVXKDBManagerTest : testing::Test {
    // Asks for the manager at each use, so that no reference is kept across a restart.
    static ZVXKDBManager& db() { return ZVXKDBManager::sharedZVXKDBManager(); }
    // Opens the file anew for each call and so sees what is stored, not what the manager
    // remembers. Columns are joined by a bar and rows by a space.
    QString sql(const QString& statements) const { return test::SqliteFile(path)(statements); }

    const QString path = CAppInfo::GetInstance().folders().documentDir + "/zvmusic.db";
    test::SqlErrors errors;
};

TEST_F(ZVXKDBManagerTest, AFirstStartMakesTheTablesAndASecondNothing)
{
    // The second round meets the file left by the first and must find the same version and tables,
    // with nothing added.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(ids(db().queryDB()), "");
        EXPECT_EQ(sql("SELECT * FROM DBVersion"), "0|3.0.0");
        EXPECT_EQ(sql("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite%'"),
                  "PlayList LastIndex RecentList DownLoadList DBVersion Share");
        test::restartClient();
    }
}

TEST_F(ZVXKDBManagerTest, OlderFilesUpgradeWithTheirRows)
{
    const QString toVersion2 = "ALTER TABLE PlayList ADD PayFlag INTEGER DEFAULT(0); ALTER TABLE RecentList ADD "
                               "PayFlag INTEGER DEFAULT(0); UPDATE DBVersion SET Version = '2.0.0'";
    for (const QString& script : QStringList{version1Script(), version1Script() + toVersion2}) {
        // The client lets go of the file before it is removed. The old file has to be in place
        // before the first query, since that is what opens and upgrades it.
        test::restartClient();
        QFile::remove(path);
        sql(script);

        const OnlineMediaItemList queue = db().queryDB();
        ASSERT_EQ(ids(queue), "1 2 3");
        EXPECT_EQ(queue[0]->mediaQualityInfo().buildMediaQualityOptionDbStr(), "v1|4|2");
        // Recent songs come newest first, so rows stored as 1 2 3 are read as 3 2 1. The queue
        // keeps its stored order.
        EXPECT_EQ(ids(db().getRecentItems()), "3 2 1");
        EXPECT_EQ(ids(db().getDownLoadedItems()), "3");
        // The flags turn into types: streamed becomes 2, local 0 and downloaded 1. IsDownload is
        // then cleared, also for song 3, where it was 1.
        for (const QString table : {"PlayList", "RecentList"})
            EXPECT_EQ(sql("SELECT Type, IsDownload, PayFlag FROM " + table), "2|0|0 0|0|0 1|0|0");
        // In the download list just the finished row changes its type. The Share table adds no row
        // to the result, but selecting from it fails if the upgrade did not create it.
        EXPECT_EQ(sql("SELECT Type FROM DownLoadList; SELECT * FROM Share; SELECT Version FROM DBVersion"),
                  "9 9 1 3.0.0");
    }
}

TEST_F(ZVXKDBManagerTest, AFailedUpgradeChangesNothingAndIsTriedAgain)
{
    // The trigger makes the update of RecentList fail. PlayList must keep its old types as well,
    // and the version must stay, so the upgrade is all or nothing.
    sql(version1Script() + "CREATE TRIGGER refuse BEFORE UPDATE ON RecentList BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_EQ(ids(db().queryDB()), "");
    EXPECT_NE(errors.take(), "");
    EXPECT_EQ(sql("SELECT Version FROM DBVersion; SELECT Type FROM PlayList"), "1.0.0 9 9 9");

    sql("DROP TRIGGER refuse");
    // There is no restart in between: the next query of the same client tries the upgrade again.
    EXPECT_EQ(ids(db().queryDB()), "1 2 3");
}

TEST_F(ZVXKDBManagerTest, ASongIsStoredAsItWasAtTheCall)
{
    // The id is -4611686018427387905, which needs more digits than a double holds, so a detour
    // through floating point would change it. The charge status below, 2^60 + 1, does the same for
    // its column.
    const OnlineMediaItemList queue = songs({-(1LL << 62) - 1});
    MediaItemInfo& song = *queue[0]->itemInfo;
    song.title = "It's";
    song.artist = "林";
    song.album = "夏";
    song.duration = 201;
    song.source = "res";
    song.hasMV = true;
    song.isDownload = 2;
    song.chargeStatus = (1LL << 60) + 1;
    song.mediaQualityInfo.updateMediaQualityOptionByDbStr("v1|14|3", 0);
    db().insertValueDB(queue);
    // The title changes after the call but possibly before the write. The stored row must still
    // have the old one, so the values have to be taken during the call.
    song.title = "changed";
    test::restartClient();

    const QString row = "2|-4611686018427387905|It's|林|夏|201|res|1||2|0|2||1152921504606846977|v1|14|3";
    EXPECT_EQ(sql("SELECT * FROM PlayList"), "1|" + row);
    const OnlineMediaItemList restored = db().queryDB();
    EXPECT_TRUE(restored.at(0)->mediaQualityInfo().dbOverDue);
    // Storing the restored song in the other list must give the same row again, which proves that
    // reading loses no column.
    db().insertRecentList(restored);
    test::restartClient();
    EXPECT_EQ(sql("SELECT * FROM RecentList"), "1|" + row);
}

TEST_F(ZVXKDBManagerTest, WritesApplyInOrderAndAreDrainedAtQuit)
{
    // The order decides the outcome: 7 and 8 are cleared, then 3 1 2 1 loses both entries of song
    // 1 and leaves 3 2. Of the recent songs 1 is removed and added again, so it ends up as the
    // newest, before 2.
    db().insertValueDB(songs({7, 8}));
    db().deleteValueDB();
    db().insertValueDB(songs({3, 1, 2, 1}));
    db().deleteValueDB(songs({1}));
    db().insertRecentList(songs({1, 2}));
    db().deleteRecentList(songs({1}));
    db().insertRecentList(songs({1}));
    // No query comes before the restart, so the writes reach the file only if quitting waits for
    // them.
    test::restartClient();
    EXPECT_EQ(ids(db().queryDB()), "3 2");
    EXPECT_EQ(ids(db().getRecentItems()), "1 2");
}

TEST_F(ZVXKDBManagerTest, AWriteWaitsForABusyFile)
{
    // This query creates the tables while the file is still free.
    ASSERT_EQ(ids(db().queryDB()), "");
    // The lock lasts as long as its transaction, so this connection is kept open, unlike those
    // made by sql().
    const test::SqliteFile other(path);
    other("BEGIN IMMEDIATE");
    db().replaceValueDB(songs({1, 2}));
    // The query waits behind the blocked write, so it runs on another thread and leaves this one
    // free to commit.
    auto queue = std::async(std::launch::async, [] { return ids(db().queryDB()); });
    EXPECT_EQ(queue.wait_for(50ms), std::future_status::timeout);
    other("COMMIT");
    EXPECT_EQ(queue.get(), "1 2");
}

TEST_F(ZVXKDBManagerTest, AFullDiskKeepsTheOldQueueAndIsReportedOncePerFill)
{
    db().replaceValueDB(songs({1, 2}));
    ASSERT_EQ(ids(db().queryDB()), "1 2");
    // A write that is kept ends the fill, so the next one is reported again.
    const std::pair<QString, qint64> fills[] = {{"1 2", 4}, {"1 2 4", 6}};
    // The first round starts from 1 2 and adds 4. The second expects 1 2 4 to have survived its
    // own fill and adds 6.
    for (const auto& [before, added] : fills) {
        {
            const test::FullDisk full;
            // Replacing means deleting and inserting, so a failure must undo the deletion too, or
            // the old queue would be lost.
            db().replaceValueDB(songs({3}));
            db().insertRecentList(songs({3}));
            EXPECT_FALSE(db().insertDownLoadList(songs({3})));
            EXPECT_EQ(ids(db().queryDB()), before);
        }
        // Three writes failed, yet a single line is reported for all of them.
        const QStringList lines = errors.take().split('\n');
        ASSERT_EQ(lines.size(), 1) << qPrintable(lines.join('\n'));
        EXPECT_THAT(lines[0].toStdString(), testing::HasSubstr("the disk is full"));
        db().insertValueDB(songs({added}));
        EXPECT_EQ(ids(db().queryDB()), before + ' ' + QString::number(added));
    }
}

TEST_F(ZVXKDBManagerTest, AFileThatIsNoDatabaseIsLeftAlone)
{
    const QByteArray content(2048, '?');
    ASSERT_TRUE(zv::writeFileAtomically(path, content));
    db().replaceValueDB(songs({1}));
    EXPECT_EQ(ids(db().queryDB()), "");
    EXPECT_NE(errors.take(), "");
    // The manager must neither write to the foreign file nor replace it with a new database.
    EXPECT_EQ(zv::readFile(path), content);
}

TEST_F(ZVXKDBManagerTest, ThePositionIsOfferedToTheQueueUntilSongsAreRemoved)
{
    testing::StrictMock<testing::MockFunction<bool(int, const QString&)>> select;
    // Expects exactly one offer with this index and id, and answers it as told. The mock is
    // strict, so any other offer fails the test.
    const auto restore = [&](bool queueHoldsSongs, int index, const QString& id, bool accepted) {
        EXPECT_CALL(select, Call(index, id)).WillOnce(testing::Return(accepted));
        return db().updatePlayingSongInfo(queueHoldsSongs, select.AsStdFunction());
    };
    // With nothing stored and no songs in the queue the offer is index -1 with an empty id.
    restore(false, -1, {}, false);

    const LastPlay position{2, "55", "a.jpg", 61.9, 200.5};
    db().updateLastPlay({.index = 1});
    db().updateLastPlay(position);
    test::restartClient();
    // The later of the two positions wins, and the times lose their fractions: 61.9 comes back as
    // 61 and 200.5 as 200.
    EXPECT_EQ(restore(true, 2, "55", true), LastPlay(2, "55", "a.jpg", 61, 200));
    // The stored position is offered again, but a refusal yields an empty LastPlay.
    EXPECT_EQ(restore(true, 2, "55", false), LastPlay());

    // Removing any song clears the position, even song 9, which the queue never held. With songs
    // in the queue the offer then falls back to index 0 with an empty id.
    const std::function<void()> removals[] = {[] { db().deleteValueDB(songs({9})); }, [] { db().deleteValueDB(); },
                                              [] { db().deleteLastPlay(); }};
    for (const auto& remove : removals) {
        db().updateLastPlay(position);
        remove();
        restore(true, 0, {}, false);
    }
}

TEST_F(ZVXKDBManagerTest, ADownloadMovesToTheFinishedListWithItsFile)
{
    const OnlineMediaItemList list = songs({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(db().insertDownLoadList(list));
    // Songs 1 to 3 finish in this order, and the finished list is read newest first. Without 2 it
    // gives 3 1, while 4 5 6 without 5 leaves 4 6 still loading.
    for (const auto& song : list.first(3)) {
        song->itemInfo->source = "/music/it's.mp3";
        db().updateDownloadState(*song);
    }
    db().deleteDownLoadedList(songs({2}));
    db().deleteDownLoadingList(songs({5}));

    EXPECT_EQ(ids(db().getDownLoadingItems()), "4 6");
    const OnlineMediaItemList finished = db().getDownLoadedItems();
    ASSERT_EQ(ids(finished), "3 1");
    EXPECT_EQ(finished[0]->source(), "/music/it's.mp3");
    EXPECT_EQ(finished[0]->mediaType(), MediaType::Downloaded);
    EXPECT_EQ(finished[0]->isDownload(), 0);
}

TEST_F(ZVXKDBManagerTest, ValuesAreKeptByKey)
{
    EXPECT_EQ(db().ek2v_playtotal_forUser(7), 0);
    db().ek2v_save_playtotal(24, 7);
    // The second total replaces the first for the same user. A user without a stored total reads
    // as 0.
    db().ek2v_save_playtotal(25, 7);
    db().shareTable_setValue("o'clock", "it's");
    EXPECT_EQ(db().ek2v_playtotal_forUser(7), 25);
    EXPECT_EQ(db().shareTable_valueForKey("it's"), "o'clock");
    // The quotes in a key are plain characters, so this key matches no row and yields no value.
    EXPECT_FALSE(db().shareTable_valueForKey("' OR ''='"));
    EXPECT_EQ(sql("SELECT * FROM Share WHERE v = '25'"), "ek2v-playtotal-7|25");
}

} // namespace
