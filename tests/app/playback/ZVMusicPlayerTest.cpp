/*
 * Drives the shared player and queue as a listener would, then judges the result by what the
 * speakers play, by signals and notifications, and by the requests the service received. Pitch
 * tells both the song and the place in it: a tune starts at its own pitch and gains 100 Hz per ten
 * seconds, so a 2000 Hz tune at 31 s sounds at 2300 Hz. Loading and answers are asynchronous, so
 * tests wait for a condition before they pause, seek or compare. Service faults, stalled tunes and
 * a manual clock bring about failures and time limits on demand.
 */
#include "app/foundation/NotificationNames.h"
#include "app/playback/PlaybackHooks.h"
#include "app/playback/PlaybackSession.h"
#include "app/playback/SongRequests.h"
#include "app/storage/ZVXKDBManager.h"
#include "comm/statistics/LogManager.h"
#include "platform/Reachability.h"
#include "platform/WorkerPool.h"
#include "tests/app/playback/PlaybackFixture.h"
#include "tests/support/Home.h"
#include "tests/support/ManualClock.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>

#include <future>

using namespace test;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ZVMusicPlayerTest : public PlaybackFixture {
protected:
    // Seeking takes a fraction of the song, not seconds, so the total time must be known and above
    // zero before the division. It is void because ASSERT_ macros need a function that returns
    // nothing.
    static void seekTo(double seconds)
    {
        ASSERT_TRUE(waitUntil([] { return player().totalTime() > 0; }));
        player().seekItemPositionWith(seconds / player().totalTime());
    }

    /// Quits with song 100002 of the service at 31 s, and restores it as launch does. Its tune starts at 2000 Hz.
    void restoreTheSecondSongAt31()
    {
        offerTune("rid=100002", "second.mp3", 2000);
        const OnlineMediaItemList songs{song(100001), song(100002)};
        // The queue is not filled again after the restart, so the songs must also be stored for
        // the restore to find them.
        ZVXKDBManager::sharedZVXKDBManager().replaceValueDB(songs);
        queue().setListArrayWithArray(songs);
        player().playItemIndex(1, false);
        seekTo(31);
        zv::savePlaybackSession();
        restartClient();
        zv::restorePlaybackSession();
        // Forgets the requests made while the song first played, so that later counts cover only
        // what happens after the restore.
        service.clearRequests();
    }

    // Returns as soon as the preparation is held, which is before its tune has proved playable; a
    // bad address shows itself only later.
    static void prepare()
    {
        player().initialize();
        player().prepareCurrentSong();
        ASSERT_TRUE(waitUntil([] { return player().holdsPreparation(); }));
    }

    // Listens for the change before seeking, since the song may end while the seek is still being
    // waited for. The notification is expected even where no song follows, as at the end of an
    // in-order queue.
    static void playToTheEnd()
    {
        const Posted changes(ZVPlayMusicItemChange);
        seekTo(39.7);
        ASSERT_TRUE(waitUntil([&] { return !changes.isEmpty(); }));
    }
};

TEST_F(ZVMusicPlayerTest, StreamsASongOfTheServiceWithItsLyricPictureAndStatistics)
{
    LogManager::GetInstance().Start();
    const QSignalSpy recent(&player(), &ZVMusicPlayer::recentSongPlayed);
    const QSignalSpy counted(&player(), &ZVMusicPlayer::playCounted);
    queue().setListArrayWithArray({song(landmark::kWordTimedSong), song(landmark::kNoLyricSong)});
    // The main window chooses the quality when the song changes.
    QObject::connect(&queue(), &ZVPlayList::currentIndexChanged, [] { player().setAudioQuality(AudioQuality::Super); });
    // The handler above sets the quality while the index changes, that is, in the middle of this
    // call. The High format expected below shows that the choice still counts for the song being
    // started.
    player().playItemIndex(0, false);
    EXPECT_EQ(player().songLrcState(), LyricState::Requested);

    ASSERT_TRUE(speakers.hearAnything());
    ASSERT_TRUE(waitUntil([] { return player().songLrcState() == LyricState::Ready; }));
    ASSERT_TRUE(waitUntil([] { return !player().playSongPic().isEmpty() && player().currentTime() > 0; }));
    EXPECT_TRUE(QFileInfo::exists(player().playSongLrc()));
    EXPECT_FALSE(QImage(player().playSongPic()).isNull());
    EXPECT_EQ(player().playFormatType(), ZVMusicPlayer::FormatType::High);
    // Statistics are sent in the background and may be split over several posts, so the posts are
    // joined before the search.
    EXPECT_TRUE(
        waitUntil([&] { return service.statistics().join("").contains("|NA:歌100001|AR:歌手|AL:专辑100001|"); }));

    // With false, the song that already plays is left alone; true would start it from the
    // beginning.
    player().playItemIndex(0, false);
    EXPECT_EQ(recent.count(), 1) << "the song that plays was started again";
    EXPECT_EQ(counted.count(), 1);

    player().playItemNext(true);
    EXPECT_TRUE(waitUntil([] { return player().songLrcState() == LyricState::NotFound; }));
}

// Holding the lyric request keeps the state at Requested for as long as the test needs. The wait
// for a total time makes sure that a loaded song is paused, and clearing the faults lets the held
// answer through.
TEST_F(ZVMusicPlayerTest, ALyricThatArrivesDuringAPauseIsShown)
{
    service.addFault({.match = "type=lyric", .kind = Fault::Kind::Hold});
    queue().setListArrayWithArray({song(landmark::kWordTimedSong)});
    player().playItemIndex(0, false);
    ASSERT_TRUE(waitUntil([] { return player().totalTime() > 0; }));
    player().pausePlayback();
    ASSERT_EQ(player().songLrcState(), LyricState::Requested);

    service.clearFaults();
    EXPECT_TRUE(waitUntil([] { return player().songLrcState() == LyricState::Ready; }));
}

TEST_F(ZVMusicPlayerTest, PausesSeeksAndChangesVolume)
{
    queueFiles(1);
    player().setVolume(1);
    player().playItemIndex(0, false);
    ASSERT_TRUE(speakers.hear(1000));
    player().setVolume(0.5);
    EXPECT_TRUE(waitUntil([&] { return std::abs(speakers.listen().level - Tunes::kLevel / 2) < 0.01; }));

    player().playOrPause();
    EXPECT_FALSE(player().bIsPlaying());
    ASSERT_TRUE(speakers.hearSilence());
    // The seek happens during the pause, so the very first sound after it must come from the new
    // place: 1000 Hz plus two steps of 100 Hz for 21 s. A remnant of the old place would sound at
    // 1000 Hz.
    seekTo(21);
    player().playOrPause();
    EXPECT_NEAR(speakers.firstSound().pitch, 1200, 20);
    EXPECT_NEAR(player().currentTime(), 22, 2);

    player().setCurrentTime(11);
    EXPECT_TRUE(speakers.hear(1100));

    // The exact comparison is intended: the reported time may not creep forward during three
    // listens without another update.
    player().updateCurrentPosition();
    const double held = player().currentTime();
    for (int tick = 0; tick < 3; ++tick)
        speakers.listen();
    EXPECT_EQ(player().currentTime(), held);
}

// Song n sounds at n × 1000 Hz, so the pitch after an end names the song that followed. Song 3
// leads to song 1 in the loop, Single repeats song 1, and InOrder goes from 2 to 3 and then falls
// silent with 3 still current.
TEST_F(ZVMusicPlayerTest, TheEndOfASongLeadsOnByThePlayMode)
{
    queueFiles(3);
    player().playItemIndex(2, false);
    playToTheEnd();
    EXPECT_TRUE(speakers.hear(1000)) << "list loop";

    player().setPlayMode(PlayMode::Single);
    playToTheEnd();
    EXPECT_EQ(currentId(), 1);
    EXPECT_TRUE(speakers.hear(1000));

    player().setPlayMode(PlayMode::Random);
    playToTheEnd();
    // The shuffle may pick any song, so the expected pitch is taken from whichever became current.
    EXPECT_TRUE(speakers.hear(currentId() * 1000.0));

    player().setPlayMode(PlayMode::InOrder);
    // Random may have chosen song 2 already, and true starts it anew even then.
    player().playItemIndex(1, true);
    playToTheEnd();
    EXPECT_TRUE(speakers.hear(3000));
    playToTheEnd();
    EXPECT_TRUE(speakers.hearSilence());
    EXPECT_FALSE(player().bIsPlaying());
    EXPECT_EQ(currentId(), 3);
}

// The three qualities get tunes of different pitch, so one sound tells both the quality and the
// place. At 20.5 s the tune has gained 200 Hz: 1200 Hz is Smooth, 2200 Hz Super and 3200 Hz
// Lossless.
TEST_F(ZVMusicPlayerTest, AQualityChangeGoesOnFromTheSamePlace)
{
    offerTune("br=48kaac", "smooth.m4a", 1000);
    offerTune("br=320kmp3", "super.mp3", 2000);
    offerTune("br=1000kape", "lossless.flac", 3000);
    const QSignalSpy counted(&player(), &ZVMusicPlayer::playCounted);
    queue().setListArrayWithArray({song(landmark::kLosslessSong)});
    player().setAudioQuality(AudioQuality::Smooth);
    player().playItemIndex(0, false);
    seekTo(20.5);
    ASSERT_TRUE(speakers.hear(1200));

    player().setAudioQuality(AudioQuality::Super);
    player().changeMusicQuality(false);
    ASSERT_TRUE(speakers.hear(2200));
    EXPECT_NEAR(player().currentTime(), 23, 3);

    // A change made during a pause must neither sound nor ask for an address; the Lossless one is
    // fetched only when play resumes.
    player().playOrPause();
    player().setAudioQuality(AudioQuality::Lossless);
    player().changeMusicQuality(false);
    ASSERT_TRUE(speakers.hearSilence());
    EXPECT_TRUE(service.requests("br=1000kape").isEmpty());
    player().playOrPause();
    EXPECT_NEAR(speakers.firstSound().pitch, 3200, 20);
    // The quality changes continue the same play, so it is counted once.
    EXPECT_EQ(counted.count(), 1);
}

TEST_F(ZVMusicPlayerTest, ResumesWhereTheListenerQuitButOnlyOnce)
{
    offerTune("rid=100002", "second.mp3", 2000);
    const OnlineMediaItemList songs{song(100001), song(100002)};
    ZVXKDBManager::sharedZVXKDBManager().replaceValueDB(songs);
    queue().setListArrayWithArray(songs);
    player().playItemIndex(1, false);
    player().setVolume(0.25);
    player().setPlayMode(PlayMode::Random);
    seekTo(31);
    zv::savePlaybackSession();
    restartClient();
    // Silence after the restart proves that what sounds later comes from the restored session.
    ASSERT_TRUE(speakers.hearSilence());

    zv::restorePlaybackSession();
    EXPECT_EQ(currentId(), 100002);
    EXPECT_EQ(player().playMode(), PlayMode::Random);
    EXPECT_NEAR(player().currentTime(), 31, 1);
    EXPECT_FALSE(player().bIsPlaying());
    player().playOrPause();
    const Sound first = speakers.firstSound();
    // Expects 2000 Hz plus three steps for 31 s, at a quarter of the level because the volume of
    // 0.25 was saved too.
    EXPECT_NEAR(first.pitch, 2300, 20);
    EXPECT_NEAR(first.level, Tunes::kLevel / 4, 0.02);

    // The saved position is used up by the first start, so a new start of the same song begins at
    // 2000 Hz, not 2300 Hz.
    player().playItemIndex(1, true);
    EXPECT_TRUE(speakers.hear(2000));
}

// Preparing has to stay invisible: no sound, no address in url(), no state change and no signal.
// The spies are created after the restore, so they see nothing of what restoring itself announces.
TEST_F(ZVMusicPlayerTest, TheRestoredSongIsPreparedSoThatPlayOnlyLetsItSound)
{
    restoreTheSecondSongAt31();
    const QSignalSpy recent(&player(), &ZVMusicPlayer::recentSongPlayed);
    const QSignalSpy counted(&player(), &ZVMusicPlayer::playCounted);
    const QSignalSpy playing(&player(), &ZVMusicPlayer::bIsPlayingChanged);
    const QSignalSpy lyrics(&player(), &ZVMusicPlayer::songLrcStateChanged);
    const Posted changes(ZVPlayMusicItemChange);
    prepare();
    ASSERT_TRUE(speakers.hearSilence());
    EXPECT_FALSE(player().url());
    EXPECT_EQ(player().playbackState(), ZVMusicPlayer::PlaybackState::Stopped);
    EXPECT_NEAR(player().currentTime(), 31, 1);
    // The sum is zero only if every one of the counts is, so a single signal of any kind fails the
    // check.
    EXPECT_EQ(recent.count() + counted.count() + playing.count() + lyrics.count() + changes.count(), 0)
        << "the song was started, not prepared";

    player().playOrPause();
    EXPECT_NEAR(speakers.firstSound().pitch, 2300, 20);
    EXPECT_TRUE(player().bIsPlaying());
    EXPECT_EQ(recent.count(), 1);
    EXPECT_EQ(counted.count(), 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(lyrics.isEmpty()) << "no lyric was asked for";
    // Requests were cleared after the restore, so the one counted here was made by the preparation
    // and play added none.
    EXPECT_EQ(service.requests("convert_url2").size(), 1) << "the prepared address was not used";
    ASSERT_TRUE(waitUntil([] { return player().totalTime() > 0 && player().currentTime() > 31; }));
}

// A preparation can become useless in two ways: its tune cannot be loaded, or it has been held for
// too long. In both, play must ask for a second address and still begin at the restored 31 s.
TEST_F(ZVMusicPlayerTest, APreparationThatFailedOrGrewOldIsFetchedAnew)
{
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "failed" : "grew old");
        // The clock lives for one pass of the loop and is created only for the case that needs
        // time to jump, after the restore has played its song in real time.
        std::optional<ManualClock> clock;
        restoreTheSecondSongAt31();
        if (fails) {
            // Oldest first: the gone address answers the first request only.
            service.clearFaults();
            service.addFault({.match = "rid=100002",
                              .kind = Fault::Kind::Reply,
                              .times = 1,
                              .body = "url=" + tunes.url("gone.mp3").toUtf8()});
            offerTune("rid=100002", "second.mp3", 2000);
        } else {
            clock.emplace();
        }
        prepare();
        // A failed preparation is dropped without a sound. One that grew old gives no sign of it,
        // so the test only moves the clock and lets play find out.
        if (fails)
            ASSERT_TRUE(waitUntil([] { return !player().holdsPreparation(); }));
        else
            clock->advance(6min);
        ASSERT_TRUE(speakers.hearSilence());
        EXPECT_FALSE(player().bIsPlaying());

        player().playOrPause();
        EXPECT_NEAR(speakers.firstSound().pitch, 2300, 20);
        // One request belongs to the preparation and one to the play that could not use it.
        EXPECT_EQ(service.requests("convert_url2").size(), 2);
        // Leaves the song, so that the second pass does not begin with one still playing.
        player().playWithOnlineItem(nullptr);
    }
}

TEST_F(ZVMusicPlayerTest, AnotherSongLetsThePreparedOneGo)
{
    offerTune("rid=100001", "first.mp3", 1000);
    restoreTheSecondSongAt31();
    prepare();
    player().playItemIndex(0, false);
    EXPECT_FALSE(player().holdsPreparation());
    EXPECT_TRUE(speakers.hear(1000));

    // Song 100002 is the one whose position was restored, yet starting song 100001 has already
    // spent that position, so 2300 Hz would be wrong here.
    player().playItemIndex(1, false);
    EXPECT_TRUE(speakers.hear(2000)) << "the restored position holds only for the first song started";
}

// From song 2 the way forward meets a corrupt file and then a download that does not exist, and
// ends at song 4 with 2000 Hz. Going back passes the same two and reaches song 1 with 1000 Hz. A
// missing download is skipped without asking the service for an address.
TEST_F(ZVMusicPlayerTest, SkipsBrokenSongsInTheDirectionOfTravel)
{
    const QString corrupt = tunes.write("corrupt.mp3", QByteArray("noise").repeated(999));
    PlaybackHooks::shared().downloadedPath = [good = tunes.make("downloaded.mp3", 2000)](qint64 id) {
        return id == 4 ? good : "/gone.mp3";
    };
    queue().setListArrayWithArray({song(1, tunes.make("first.mp3", 1000)), song(2, corrupt), song(3), song(4)});
    player().playItemIndex(1, false);
    EXPECT_TRUE(speakers.hear(2000));
    player().playItemPrevious(true);
    EXPECT_TRUE(speakers.hear(1000));
    EXPECT_TRUE(service.requests("convert_url2").isEmpty());
}

// The first run fails on songs 1 to 6 and stops at the sixth. Playing again retries song 6 with a
// fresh count, so six more failures end at song 11. Twenty songs keep the end of the queue out of
// reach.
TEST_F(ZVMusicPlayerTest, SixFailuresInARowStopThePlayer)
{
    const QString corrupt = tunes.write("corrupt.mp3", QByteArray("noise").repeated(999));
    for (int id = 1; id <= 20; ++id)
        queue().addItem(song(id, corrupt));
    for (const int stopsAt : {6, 11}) {
        player().playOrPause();
        ASSERT_TRUE(waitUntil([] { return !player().url(); }));
        EXPECT_EQ(currentId(), stopsAt);
        EXPECT_FALSE(player().bIsPlaying());
    }
}

/// Stores song 100001's picture, whole or with the noise of a corrupt reply after a header that any reader accepts, and
/// gives its path.
QString storeTheFirstSongsPicture(bool whole)
{
    QImage cover(64, 64, QImage::Format_RGB32);
    cover.fill(Qt::darkCyan);
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    cover.save(&jpeg, "JPEG");
    QByteArray bytes = jpeg.data();
    // Leaves the first half as it is and garbles the rest, so the header still reads as a JPEG. A
    // whole picture skips the loop.
    for (qsizetype at = bytes.size() / 2; at < bytes.size() && !whole; ++at)
        bytes[at] = char(~bytes[at] + at);
    // Takes the path from the player's own picture request, so that the file lies where the player
    // looks for it.
    const QString stored = zv::pictureRequestFor(*song(100001)).path;
    QFile file(stored);
    EXPECT_TRUE(QDir().mkpath(QFileInfo(stored).path()) && file.open(QIODevice::WriteOnly) && file.write(bytes) > 0);
    return stored;
}

// The deletion is awaited first because it shows that the picture has been judged; only then does
// an empty path mean that it was refused.
TEST_F(ZVMusicPlayerTest, AStoredPictureThatIsNotWholeIsDeletedAndNotShown)
{
    const QString stored = storeTheFirstSongsPicture(false);
    queue().setListArrayWithArray({song(100001)});
    player().playItemIndex(0, false);
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(stored); }));
    EXPECT_TRUE(player().playSongPic().isEmpty());
}

// The path comes from the saved session here instead of a picture request, and must pass the same
// check: the whole picture appears, the broken one is deleted.
TEST_F(ZVMusicPlayerTest, ThePictureRestoredAtLaunchIsCheckedLikeAnyOther)
{
    ZVXKDBManager::sharedZVXKDBManager().replaceValueDB({song(100001)});
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole" : "broken");
        const QString stored = storeTheFirstSongsPicture(whole);
        ZVXKDBManager::sharedZVXKDBManager().updateLastPlay({.playResID = "100001", .playSongPic = stored});
        restartClient();
        zv::restorePlaybackSession();
        if (whole) {
            EXPECT_TRUE(waitUntil([&] { return player().playSongPic() == stored; }));
        } else {
            EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(stored); }));
            EXPECT_TRUE(player().playSongPic().isEmpty());
        }
    }
}

// Leaving the song while its picture is still being judged must discard the result but keep the
// file, since nothing is wrong with the picture itself.
TEST_F(ZVMusicPlayerTest, APictureJudgedAfterItsSongWasLeftIsDropped)
{
    ZVXKDBManager::sharedZVXKDBManager().replaceValueDB({song(100001)});
    const QString stored = storeTheFirstSongsPicture(true);
    ZVXKDBManager::sharedZVXKDBManager().updateLastPlay({.playResID = "100001", .playSongPic = stored});
    restartClient();
    QStringList shown;
    QObject::connect(&player(), &ZVMusicPlayer::playSongPicChanged, [&](const QString& path) { shown << path; });

    // With every decoder busy, the restored song's picture is judged only once the listener has chosen another.
    std::promise<void> released;
    const std::shared_future<void> release = released.get_future().share();
    // Frees the waiting decoders if the test is left early. It is dismissed before the normal
    // release because setting a promise twice throws.
    auto releasing = qScopeGuard([&] { released.set_value(); });
    // One blocking job per thread fills the pool, so the picture check queued by the restore
    // cannot begin until the release.
    for (std::size_t i = 0; i < zv::WorkerPool::defaultThreads(); ++i)
        zv::decodeInBackground([release] { release.wait(); });
    zv::restorePlaybackSession();
    queueFiles(1);
    player().playItemIndex(0, false);
    releasing.dismiss();
    released.set_value();
    settle();
    EXPECT_THAT(shown, testing::Not(testing::Contains(stored)));
    EXPECT_TRUE(QFileInfo::exists(stored));
}

// The requests for song 100001 are held until song 1 plays and then answered late. None of those
// answers may change the lyric, the picture, the song or the sound.
TEST_F(ZVMusicPlayerTest, AnswersForASongThatWasLeftAreDropped)
{
    service.addFault({.match = "rid=100001", .kind = Fault::Kind::Hold});
    queueFiles(1);
    queue().addItem(song(100001));
    player().playItemIndex(1, false);
    // The song is left only after its three requests have reached the service; otherwise there
    // would be no late answers to drop.
    ASSERT_TRUE(waitUntil([&] { return service.requests("rid=100001").size() == 3; }));
    player().playItemIndex(0, false);
    ASSERT_TRUE(speakers.hear(1000));

    service.clearFaults();
    const QString late = zv::lyricRequestFor(*song(100001)).path;
    // The late lyric and picture are still stored. Waiting for their files proves that the answers
    // came in, without which the checks below would pass for nothing.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(late); }));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(zv::pictureRequestFor(*song(100001)).path); }));
    speakers.listen();
    EXPECT_NE(player().playSongLrc(), late);
    EXPECT_THAT(player().playSongPic().toStdString(), testing::Not(HasSubstr("100001")));
    EXPECT_EQ(player().playResID(), "1");
    EXPECT_NEAR(speakers.listen().pitch, 1000, 20);
}

TEST_F(ZVMusicPlayerTest, WithoutAnAddressOrANetworkItStopsAndStillCountsThePlay)
{
    service.addFault({.match = "convert_url2", .kind = Fault::Kind::Empty});
    const QSignalSpy counted(&player(), &ZVMusicPlayer::playCounted);
    const Posted disconnected(kNetWorkDisconnected);
    queue().setListArrayWithArray({song(100001), song(100002)});
    player().playItemIndex(0, false);
    // Resuming does nothing while the address is awaited, and asks again once it has failed to come.
    ASSERT_TRUE(waitUntil([&] { return player().resumePlayback(), counted.count() == 2; }));
    EXPECT_EQ(currentId(), 100001);
    // An empty answer from the service is not a lost network, so nothing is announced until the
    // network is made unreachable below.
    EXPECT_TRUE(disconnected.isEmpty());
    EXPECT_TRUE(waitUntil([] { return player().songLrcState() == LyricState::None; }))
        << "the lyric is awaited for ever";

    zv::Reachability::instance().force(zv::Reachability::Status::NotReachable);
    player().playItemNext(true);
    EXPECT_EQ(disconnected.size(), 1);
    EXPECT_EQ(counted.count(), 3);
    EXPECT_FALSE(player().bIsPlaying());
}

// The tune stops arriving part way, so playback starts and then starves. The expected order is
// false at the start, true at the stall and false when the song is left; the player counts as
// playing throughout the stall.
TEST_F(ZVMusicPlayerTest, AnnouncesBufferingUntilTheStalledSongIsLeft)
{
    offerTune("convert_url2", "slow.mp3", 1000);
    tunes.stallAt(40'000);
    const Posted buffering(ZVMusicPlayBuffering);
    queue().setListArrayWithArray({song(100001)});
    player().playItemIndex(0, false);
    ASSERT_TRUE(waitUntil([&] { return buffering.contains(true); }));
    EXPECT_TRUE(player().bIsPlaying());
    player().playWithOnlineItem(nullptr);
    EXPECT_THAT(static_cast<QVariantList>(buffering), ElementsAre(false, true, false));
}

// No data ever arrives, so only the silence limit can end a song. Time moves only after a song's
// address has been handed over, which keeps the moments of failure exact.
TEST_F(ZVMusicPlayerTest, AStreamThatNeverSoundsIsAPlayError)
{
    ManualClock clock;
    offerTune("convert_url2", "headers-only.mp3", 1000);
    tunes.stallAt(0);
    for (int id = 1; id <= 7; ++id)
        queue().addItem(song(100000 + id));
    const auto handedOver = [] { return waitUntil([] { return player().url().has_value(); }); };
    player().playItemIndex(0, false);
    ASSERT_TRUE(handedOver());

    // Waiting while paused is the listener's own choice.
    player().pausePlayback();
    // A minute of pause may not use up any of the limit: a second less than the full limit after
    // resuming, the song is still current.
    clock.advance(60s);
    player().resumePlayback();
    clock.advance(ZVMusicPlayer::kSilenceLimit - 1s);
    EXPECT_EQ(currentId(), 100001);

    // The error rule skips five songs and stops at the sixth.
    for (int failed = 1; failed <= 6; ++failed) {
        clock.advance(1s);
        // The first failure moves on to 100002 and the fifth to 100006. The sixth gives min(7, 6)
        // = 6, so the player stays there although a seventh song is queued.
        EXPECT_EQ(currentId(), 100000 + std::min(failed + 1, 6));
        if (failed < 6) {
            ASSERT_TRUE(handedOver());
        }
        clock.advance(ZVMusicPlayer::kSilenceLimit - 1s);
    }
    EXPECT_FALSE(player().url());
    EXPECT_FALSE(player().bIsPlaying());
}

// The first stall lasts the whole limit and costs the song its place. The second ends a second
// earlier, and the sound that follows calls off the deadline, so even twice the limit changes
// nothing.
TEST_F(ZVMusicPlayerTest, AStallIsGivenUpOnlyWhenItLastsTheLimit)
{
    ManualClock clock;
    offerTune("convert_url2", "slow.mp3", 1000);
    tunes.stallAt(40'000);
    const Posted buffering(ZVMusicPlayBuffering);
    queue().setListArrayWithArray({song(100001), song(100002)});
    player().playItemIndex(0, false);
    ASSERT_TRUE(waitUntil([&] { return buffering.contains(true); }));
    clock.advance(ZVMusicPlayer::kSilenceLimit);
    EXPECT_EQ(currentId(), 100002);

    // Both songs get the same stalling tune, so a second true means that the new song has stalled
    // in its turn.
    ASSERT_TRUE(waitUntil([&] { return buffering.count(true) == 2; }));
    clock.advance(ZVMusicPlayer::kSilenceLimit - 1s);
    tunes.flow();
    ASSERT_TRUE(speakers.hearAnything());
    clock.advance(2 * ZVMusicPlayer::kSilenceLimit);
    EXPECT_EQ(currentId(), 100002);
    EXPECT_TRUE(player().bIsPlaying());
}

// Deletions take list indexes. Index 4 is song 5, which does not play, so song 2 goes on at 2100
// Hz. Removing indexes 1 and 0 takes songs 2 and 1, and song 3 starts from its beginning.
TEST_F(ZVMusicPlayerTest, ADeletedSongNeverSoundsUnderAnotherTitle)
{
    queueFiles(5);
    player().playItemIndex(1, false);
    seekTo(11);
    queue().deletaItems({4});
    EXPECT_TRUE(speakers.hear(2100)) << "deleting another song disturbed this one";

    queue().deletaItems({1, 0});
    EXPECT_EQ(currentId(), 3);
    EXPECT_TRUE(speakers.hear(3000));

    player().playOrPause();
    // A deletion during a pause changes the current song to 4 but must not start it; it sounds
    // only on play, and from its start.
    queue().deletaItems({0});
    ASSERT_TRUE(speakers.hearSilence());
    player().playOrPause();
    EXPECT_NEAR(speakers.firstSound().pitch, 4000, 20);

    // Song 4 was the last one, so there is nothing left to lead on to.
    queue().deletaItems({0});
    EXPECT_TRUE(speakers.hearSilence());
}

TEST_F(ZVMusicPlayerTest, SeeksInAStreamWhoseServerIgnoresRanges)
{
    service.addFault({.match = ".mp3", .kind = Fault::Kind::IgnoreRange});
    queue().setListArrayWithArray({song(100001)});
    player().playItemIndex(0, false);
    seekTo(10);
    // Passing 10.2 s shows that the song really plays on from the target, not just that the target
    // is reported. The longer wait leaves time to read through the part before it.
    EXPECT_TRUE(waitUntil([] { return player().currentTime() > 10.2; }, std::chrono::seconds(8)));
    EXPECT_TRUE(speakers.hearAnything());
}

} // namespace
