/*
 * Runs the data manager's downloads against DevService, which can stall, cut or redirect a
 * transfer, and checks task states, the files in the download folder and what remains after a
 * restart. A typical test adds a fault, adds or resumes songs, waits for a state through the
 * fixture's helpers, then clears the fault and resumes. Each use reaches the manager again through
 * lists(), so the same helpers work before and after restartClient(). A fault has to be added
 * before the call that sends the request, or the transfer escapes it.
 */
#include "app/foundation/NotificationNames.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/library/DownloadFolder.h"
#include "comm/statistics/LogManager.h"
#include "platform/Files.h"
#include "platform/Notifications.h"
#include "tests/app/library/Songs.h"
#include "tests/support/DevService.h"
#include "tests/support/Home.h"
#include "tests/support/Sqlite.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QScopeGuard>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace test;
using enum DownloadState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr qint64 kSong = landmark::kLosslessSong;
// Two parts must still be less than the whole file: the test of every fault gets to 2 * kPart and
// then needs something left to resume.
constexpr qint64 kPart = 50'000;

class DownloadsTest : public testing::Test {
protected:
    /// The audio at the default download quality.
    QByteArray source(qint64 id = kSong, const QString& file = "320.mp3") const
    {
        const DirectReply reply = service.get(QString("audio/%1/%2").arg(id).arg(file));
        EXPECT_EQ(reply.status, 200);
        return reply.body;
    }

    // Null once the song is no longer in the downloading list, which expectFailure() relies on.
    static DownloadItemPtr task(qint64 id = kSong) { return lists().downloadingItem(id); }
    // Hidden files are included, so a temporary file left behind would be counted too.
    static QStringList files() { return QDir(zv::downloads::folder()).entryList(QDir::Files | QDir::Hidden); }

    static QList<DownloadState> states()
    {
        QList<DownloadState> states;
        for (const DownloadItemPtr& each : lists().downloadingItems())
            states.append(each->downloadState());
        return states;
    }

    /// Leaves the download running, with its first bytes in the temporary file.
    void beginAndStall(const OnlineMediaItemPtr& item)
    {
        // The fault is used up by one request, so a later resume of the same song is not stalled
        // again.
        service.addFault({.match = "audio/", .kind = Fault::Kind::Stall, .times = 1, .bytes = kPart});
        lists().addDownloads({item});
        ASSERT_TRUE(waitUntil([&] { return task(item->persistentId())->currentSize() == kPart; }));
    }

    // The wait also ends when the task has gone, so a download that unexpectedly succeeds is
    // reported by the next assertion at once and not after a timeout.
    static void expectFailure(DownloadFailure failure)
    {
        ASSERT_TRUE(waitUntil([] { return !task() || task()->downloadState() == Failed; }));
        ASSERT_FALSE(lists().isDownLoadedItem(kSong));
        EXPECT_EQ(task()->failure(), failure);
    }

    static void expectDownloaded(const QByteArray& content, qint64 id = kSong)
    {
        ASSERT_TRUE(waitUntil([&] { return lists().isDownLoadedItem(id); }));
        // The comparison is made inside EXPECT_TRUE because EXPECT_EQ would print both files on a
        // mismatch.
        EXPECT_TRUE(zv::readFile(*lists().getLoacalPath(id)) == content) << "the file differs from the source";
    }

    // Storing the value and posting the change belong together: the notification tells a manager
    // that is already running.
    static void setQuality(AudioQuality quality)
    {
        ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().setDownloadAudioQuality(int(quality));
        zv::notifications::post(ZVDownloadAudioQualityChange);
    }

    DevService service;
    const OnlineMediaItemPtr song = onlineSong(kSong, "歌");
};

TEST_F(DownloadsTest, AFinishedSongIsAnnouncedListedAcrossRestartsAndDeletedWithItsFile)
{
    QObject observer;
    QStringList heard;
    for (const char* name : {kDownloadingAddObject, kDownloadingDeleteObject, kDownloadedAddObject, ZVDownloadFinish,
                             kDownloadedDeleteObject})
        zv::notifications::observe(name, &observer, [&heard, name] { heard << name; });

    LogManager::GetInstance().Start();
    // The song is passed twice in one call, yet the list of announcements below has a single
    // kDownloadingAddObject.
    lists().addDownloads({song, song});
    expectDownloaded(source());
    const QString line = QString("|F:MP3|SIZE:%1|RID:%2|").arg(source().size()).arg(kSong);
    // The log line reaches the service some time after the download ends, hence the wait. Both
    // filters must match the same line.
    EXPECT_TRUE(waitUntil([&] { return !service.statistics().filter("ACT:DOWN_MUSIC").filter(line).isEmpty(); }));
    // Adding a finished song again must neither fetch a second file nor announce anything.
    lists().addDownloads({song});
    EXPECT_THAT(files(), ElementsAre("歌手-歌.mp3"));
    EXPECT_THAT(heard,
                ElementsAre(kDownloadingAddObject, kDownloadingDeleteObject, kDownloadedAddObject, ZVDownloadFinish));
    EXPECT_EQ(song->mediaType(), MediaType::Online) << "the page's own record was changed";

    restartClient();
    EXPECT_THAT(states(), IsEmpty());
    // After the restart the path comes from what was stored, and the file behind it is read and
    // compared once more.
    expectDownloaded(source());

    lists().deleteDownloaded({song});
    EXPECT_THAT(files(), IsEmpty());
    restartClient();
    EXPECT_FALSE(lists().isDownLoadedOrDownLoading(kSong));
}

// Covers the four combinations of pausing or restarting with a server that honours or ignores
// Range. If the client appended a full reply to the 50,000 bytes it already had, the file would be
// 50,000 bytes too long and differ from the source.
TEST_F(DownloadsTest, AnInterruptedDownloadEndsIdenticalWhetherOrNotTheServerHonoursRange)
{
    const QByteArray whole = source();
    for (const bool restarts : {false, true}) {
        for (const bool ignoresRange : {false, true}) {
            SCOPED_TRACE(testing::Message() << "restarts " << restarts << ", ignores Range " << ignoresRange);
            beginAndStall(song);
            if (restarts)
                restartClient();
            else
                lists().pauseDownloads({song});
            ASSERT_THAT(states(), ElementsAre(Paused));
            EXPECT_EQ(task()->currentSize(), kPart);
            EXPECT_EQ(task()->totalSize(), whole.size());

            service.clearFaults();
            // Makes value(0) below the first request after the resume. If there were none,
            // value(0) would give an empty request and the check would fail without reading out of
            // bounds.
            service.clearRequests();
            if (ignoresRange)
                service.addFault({.match = "audio/", .kind = Fault::Kind::IgnoreRange, .times = 1});
            lists().resumeDownloads({song});
            expectDownloaded(whole);
            EXPECT_EQ(service.requests("audio/").value(0).headers["range"], QString("bytes=%1-").arg(kPart));
            // The next round has to begin without the finished song, or beginAndStall() would have
            // nothing to download.
            lists().deleteDownloaded({song});
        }
    }
}

// One task passes through all the cases and stays in the list as Failed between them. Only the two
// cuts deliver data: the first leaves 50,000 bytes, the second continues from there to 100,000,
// which is the 2 * kPart checked at the end.
TEST_F(DownloadsTest, EveryFaultOfTheServiceLeavesAFailedTaskThatResumes)
{
    const std::pair<Fault, DownloadFailure> cases[] = {
        {{.match = "convert_url2"}, DownloadFailure::NoAddress},
        {{.match = "audio/"}, DownloadFailure::Connection},
        {{.match = "audio/", .kind = Fault::Kind::Empty}, DownloadFailure::Connection},
        {{.match = "audio/", .kind = Fault::Kind::Cut, .bytes = kPart}, DownloadFailure::Connection},
        {{.match = "audio/", .kind = Fault::Kind::Cut, .bytes = kPart}, DownloadFailure::Connection},
    };
    for (const auto& [fault, failure] : cases) {
        service.addFault(fault);
        lists().addDownloads({song});
        // From the second round on the song already has a failed task, and this call is what tries
        // it again.
        lists().resumeDownloads({song});
        // A failed ASSERT inside a helper only leaves the helper; this wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(expectFailure(failure));
        service.clearFaults();
    }
    EXPECT_EQ(task()->currentSize(), 2 * kPart);
    lists().resumeDownloads({song});
    expectDownloaded(source());
}

TEST_F(DownloadsTest, AFullDiskLeavesAFailedTaskThatResumes)
{
    const QByteArray whole = source();
    {
        rlimit usual{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
        // One byte less than the file needs, so the download fails only at its very end. The hard
        // limit keeps its value, since an unprivileged process could not raise it again
        // afterwards.
        const rlimit full{rlim_t(whole.size() - 1), usual.rlim_max};
        // By default a write beyond the limit kills the process with SIGXFSZ. With the signal
        // ignored, the write fails with an error that the download can report.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        // Set up before the limit is lowered, so the old limit and handler return even when an
        // assertion leaves the block early.
        const auto makeRoom = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, handler);
        });
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        lists().addDownloads({song});
        ASSERT_NO_FATAL_FAILURE(expectFailure(DownloadFailure::Disk));
    }
    lists().resumeDownloads({song});
    expectDownloaded(whole);
}

TEST_F(DownloadsTest, ADownloadThatCannotBeListedIsRefusedAndLeavesNothingBehind)
{
    const OnlineMediaItemList batch{song, onlineSong(kSong + 1)};
    // Reaching the manager here keeps its first use in this test outside the full disk.
    ASSERT_THAT(lists().downloadingItems(), IsEmpty());
    {
        const FullDisk full;
        // The batch is refused as a whole: neither of its two songs may appear in the list, in the
        // folder or after the restart. The same batch is accepted once there is room.
        EXPECT_FALSE(lists().addDownloads(batch));
        EXPECT_THAT(states(), IsEmpty());
    }
    EXPECT_THAT(files(), IsEmpty());
    restartClient();
    EXPECT_THAT(states(), IsEmpty());

    EXPECT_TRUE(lists().addDownloads(batch));
    expectDownloaded(source());
}

// The stalled part comes from 320.mp3, while the service now answers with the address of 128.mp3.
// The first resume fails, and the second must yield exactly 128.mp3, with none of the 50,000 older
// bytes in front.
TEST_F(DownloadsTest, ARecordingThatWasReplacedIsNotAppendedToTheOldOne)
{
    beginAndStall(song);
    restartClient();
    service.addFault({.match = "convert_url2",
                      .kind = Fault::Kind::Reply,
                      .body = "url=" + service.url(QString("audio/%1/128.mp3").arg(kSong)).toUtf8()});
    lists().resumeDownloads({song});
    ASSERT_NO_FATAL_FAILURE(expectFailure(DownloadFailure::Connection));
    lists().resumeDownloads({song});
    expectDownloaded(source(kSong, "128.mp3"));
}

TEST_F(DownloadsTest, ANewQualityAppliesOnlyToDownloadsThatHaveNotBegun)
{
    beginAndStall(song);
    restartClient();
    // Brings the manager into being after the restart, so that it exists when setQuality() posts
    // the change.
    lists();
    setQuality(AudioQuality::Smooth);
    lists().resumeDownloads({song});
    lists().addDownloads({onlineSong(kSong + 1)});
    expectDownloaded(source());
    expectDownloaded(source(kSong + 1, "48.aac"), kSong + 1);
    EXPECT_THAT(files(), UnorderedElementsAre("歌手-歌.mp3", "歌手-歌100002.aac"));
}

// The refused song is first in the list and takes one of the three places until it fails; kSong +
// 2, fourth in the list, then starts.
TEST_F(DownloadsTest, ThreeRunAtOnceAndEachThatStopsMakesRoom)
{
    OnlineMediaItemList songs{onlineSong(landmark::kRefusedSong)};
    for (qint64 id = kSong; id < kSong + 5; ++id)
        songs.append(onlineSong(id));
    service.addFault({.match = "audio/", .kind = Fault::Kind::Stall, .bytes = 1000});
    lists().addDownloads(songs);
    EXPECT_THAT(states(), ElementsAre(Downloading, Downloading, Downloading, Waiting, Waiting, Waiting));
    // The fourth song can have bytes only after the refused one has given up its place. Waiting
    // for kSong + 1 as well means it has data when it is deleted below.
    ASSERT_TRUE(waitUntil([] { return task(kSong + 1)->currentSize() > 0 && task(kSong + 2)->currentSize() > 0; }));
    EXPECT_THAT(states(), ElementsAre(Failed, Downloading, Downloading, Downloading, Waiting, Waiting));

    lists().pauseDownloads({songs[1]});
    lists().deleteDownloading({songs[2]});
    // Pausing one song and deleting another frees two places, which the last two waiting songs
    // take.
    EXPECT_THAT(states(), ElementsAre(Failed, Paused, Downloading, Downloading, Downloading));
    EXPECT_THAT(files().filter("100002"), IsEmpty());

    service.clearFaults();
    ASSERT_TRUE(waitUntil([] { return lists().downloadedItems().size() == 3; }));
    restartClient();
    // The failed task and the paused one both come back as Paused.
    EXPECT_THAT(states(), ElementsAre(Paused, Paused));
}

// A name goes to the song that finishes first: the twin gets the plain name although the other
// song began earlier, and that one becomes (2).
TEST_F(DownloadsTest, SongsOfOneNameKeepTheirOwnFiles)
{
    const qint64 twin = landmark::kStandardQualitySong;
    const qint64 third = landmark::kHighQualitySong;
    beginAndStall(song);
    lists().pauseDownloads({song});
    lists().addDownloads({onlineSong(twin, "歌")});
    expectDownloaded(source(twin, "128.mp3"), twin);
    lists().resumeDownloads({song});
    expectDownloaded(source());
    EXPECT_THAT(files(), UnorderedElementsAre("歌手-歌.mp3", "歌手-歌 (2).mp3"));

    // The name of a song whose file the listener has removed is still that song's.
    ASSERT_TRUE(QFile::remove(*lists().getLoacalPath(twin)));
    lists().addDownloads({onlineSong(third, "歌")});
    expectDownloaded(source(third), third);
    // Had the third song been given the twin's free name, deleting the twin here would remove the
    // third song's file.
    lists().deleteDownloaded({onlineSong(twin)});
    EXPECT_THAT(files(), UnorderedElementsAre("歌手-歌 (2).mp3", "歌手-歌 (3).mp3"));
}

TEST_F(DownloadsTest, NamesFromTheServiceStayInTheFolder)
{
    // The names try to climb out of the folder, to start at the root, to break the line, to act as
    // placeholders for QString::arg, and to exceed the 255 bytes common for a file name: 300 of
    // these characters take 900 bytes in UTF-8.
    lists().addDownloads({onlineSong(kSong, "../../x", "../.."), onlineSong(kSong + 1, "%1\n%2", "/tmp/"),
                          onlineSong(kSong + 2, QString(300, u'长'))});
    ASSERT_TRUE(waitUntil([] { return lists().downloadedItems().size() == 3; }));
    EXPECT_EQ(files().size(), 3);
    for (const OnlineMediaItemPtr& each : lists().downloadedItems())
        EXPECT_EQ(QFileInfo(each->source()).path(), zv::musicFolder() + "/Zeva音乐");
}

} // namespace
