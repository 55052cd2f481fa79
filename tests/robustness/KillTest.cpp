/*
 * Starts a helper program that edits the library, kills it at a random moment, and checks that the
 * files still hold what it had reported as done. The helper's output lines are gathered into sets
 * that are carried from round to round, then compared with what the client's own managers load.
 * The databases are checked for integrity first, and downloaded files are compared with the
 * recordings that the service hands out.
 */
#include "app/library/ZVDataManager.h"
#include "app/storage/ZVXKDBManager.h"
#include "catalogue/requests/PlayAddress.h"
#include "comm/text/StringHelpers.h"
#include "devservice/accounts/DemoAccounts.h"
#include "platform/Files.h"
#include "sync/CloudManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "tests/robustness/Dice.h"
#include "tests/support/Desktop.h"
#include "tests/support/DevService.h"
#include "tests/support/Home.h"
#include "tests/support/Sqlite.h"
#include "tests/support/Wait.h"

#include <QDirIterator>
#include <QThread>
#include <gmock/gmock.h>

namespace {

constexpr int kLongestLifeMs = 600;

/// Song ids by where they are: "liked", "list", "queue" or "downloads"; and the numbers that are "titles" of lists.
using Places = QMap<QByteArray, QSet<qint64>>;

class KillTest : public testing::Test {
protected:
    /// Lets the victim live for a random time, mostly counted from its first edit, and notes what it says is kept.
    void startAndKill(int round)
    {
        // The victim gets a new seed each round, itself thrown from the test's dice, so one
        // starting seed repeats the same series of seeds and delays.
        qputenv("ZEVA_SEED", QByteArray::number(dice.below(1'000'000)));
        test::Process victim(test::builtProgram("zeva-victim"), {}, true);
        // In about one of eight later rounds the time counts from the launch instead, so that a
        // kill can also hit the start-up.
        if (round == 0 || !dice.oneIn(8)) {
            ASSERT_EQ(victim.awaitLine(), "ready now 0") << "the start after a kill must work";
        }
        QThread::msleep(dice.below(kLongestLifeMs));
        // Takes in the process's current state without waiting; a victim that had crashed would
        // otherwise look like one that was killed.
        victim.waitForFinished(0);
        ASSERT_EQ(victim.state(), QProcess::Running) << "it died by itself";
        victim.kill();
        victim.waitForFinished();

        // Lines written before the kill can still be read. A promise is made by "added", after the
        // fact, but withdrawn by "removing", before it, so a kill in the middle of a removal may
        // leave the song either way.
        while (victim.canReadLine()) {
            const QByteArrayList words = victim.readLine().trimmed().split(' ');
            // value(1) gives an empty key for a line of one word. A "ready now 0" that was not
            // awaited makes an empty set under "now", which passes the later check.
            QSet<qint64>& songs = promised[words.value(1)];
            if (words[0] == "added")
                songs.insert(words[2].toLongLong());
            else if (words[0] == "removing")
                songs.remove(words[2].toLongLong());
            else if (words[0] == "clearing")
                songs.clear();
            else if (words[0] == "removed")
                deletedDownloads.insert(words[2].toLongLong());
            else if (words[0] == "adding")
                deletedDownloads.remove(words[2].toLongLong());
            edits[words.value(1)] += words[0] == "added" ? 1 : 0;
        }
    }

    static void checkDatabases()
    {
        QDirIterator files(zv::dataFolder(), {"*.db"}, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        for (; files.hasNext(); ++count)
            EXPECT_EQ(test::SqliteFile(files.next())("PRAGMA integrity_check"), "ok") << files.filePath().toStdString();
        EXPECT_EQ(count, 2);
    }

    /// As the client itself reads them.
    static Places stored()
    {
        Places places;
        const auto note = [&](const char* place, const MediaItemList& songs) {
            for (const MediaItemPtr& song : songs)
                places[place].insert(song->persistentId);
        };
        CloudManager::Instance().LoadUser(QString::number(devservice::kMemberAccount.uid), false);
        auto& lists = CPlaylistManager::Instance();
        note("liked", lists.LoadItems(lists.FavoritesPlaylist()->playlistId()).value());
        for (const MediaPlaylistPtr& list : lists.CustomPlaylistInfos()) {
            note("list", lists.LoadItems(list->playlistId()).value());
            // A list is known by the number at the start of its title, whatever follows it.
            places["titles"].insert(zv::leadingInteger(list->playlistTitle()));
        }
        note("queue", zv::unwrapSongs(ZVXKDBManager::sharedZVXKDBManager().queryDB()));
        note("downloads", zv::unwrapSongs(ZVDataManager::dataManager().downloadedItems()));
        return places;
    }

    /// Whether the bytes are all of one of the song's recordings.
    bool isWholeSong(qint64 song, const QByteArray& bytes)
    {
        // A reference into the cache, so the recordings are fetched once for a song and used again
        // in later rounds.
        QByteArrayList& known = recordings[song];
        if (known.isEmpty()) {
            using enum AudioQuality;
            for (const AudioQuality quality : {Smooth, High, Super, Lossless})
                known << service.get(zv::playAddressInReply(service.get(getRealSong(song, quality).value()).body)).body;
        }
        return !bytes.isEmpty() && known.contains(bytes);
    }

    void checkDownloads()
    {
        for (const OnlineMediaItemPtr& song : ZVDataManager::dataManager().downloadedItems()) {
            EXPECT_FALSE(deletedDownloads.contains(song->persistentId())) << song->source().toStdString() << " is back";
            QFile file(song->source());
            // A kill in the middle of deleting may leave the entry without its file.
            if (file.open(QIODevice::ReadOnly) || promised["downloads"].contains(song->persistentId())) {
                // A promised download whose file cannot be opened reads as empty here, and so
                // fails.
                EXPECT_TRUE(isWholeSong(song->persistentId(), file.readAll())) << song->source().toStdString();
            }
        }
    }

    const test::Desktop desktop{{.keyring = true}};
    test::DevService service;
    test::Dice dice;
    Places promised;
    QSet<qint64> deletedDownloads;
    QMap<QByteArray, int> edits;
    QMap<qint64, QByteArrayList> recordings;
};

TEST_F(KillTest, NothingThatWasReportedAsDoneIsLost)
{
    // Slow enough that kills fall into the middle of downloads.
    service.addFault({.match = "audio/", .kind = test::Fault::Kind::Trickle, .delayMs = 10, .bytes = 100'000});
    const int kills = test::setting("ZEVA_KILLS", 8);
    for (int round = 0; round < kills && !HasFailure(); ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(startAndKill(round));
        checkDatabases();
        const Places found = stored();
        // Only losses count. A song that is found but was not promised may have been stored just
        // before the kill cut off its report.
        for (auto place = promised.cbegin(); place != promised.cend(); ++place)
            EXPECT_THAT((*place - found[place.key()]).values(), testing::IsEmpty()) << place.key().toStdString();
        checkDownloads();
        test::restartClient();
    }
    for (const char* place : {"liked", "list", "titles", "queue", "downloads"})
        std::cout << place << ": " << edits[place] << " additions\n";
    // Without additions the comparisons above would pass with nothing to compare.
    EXPECT_GT(edits["liked"] + edits["list"] + edits["queue"], 0);
}

} // namespace
