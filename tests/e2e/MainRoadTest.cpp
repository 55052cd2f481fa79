/*
 * Runs the real client on a desktop of its own against a local service and follows a listener's
 * main paths: playing, searching, full screen and mini window, restarting, an absent service and a
 * second start. A step is made through `Listener` at fixed points of the window, and its effect is
 * read elsewhere: in the requests the service received, in what the media controls report, in the
 * window's properties or in the sound that comes out. Since pages and songs arrive late, steps are
 * mostly repeated or waited for instead of being checked at once.
 */
#include "tests/e2e/Listener.h"
#include "tests/support/Desktop.h"
#include "tests/support/DevService.h"
#include "tests/support/Home.h"
#include "tests/support/Speakers.h"
#include "tests/support/Wait.h"

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

using test::Listener;
using test::waitUntil;
using namespace std::chrono_literals;

namespace {

// Where things are in the window, which has one size.
constexpr QPoint kBack{218, 26};
constexpr QPoint kForward{254, 26};
constexpr QPoint kSearchField{400, 26};
constexpr QPoint kRankListRow{70, 135};
constexpr QPoint kFreeSongListTile{750, 491};
constexpr QPoint kFirstSongOfAList{340, 308};
constexpr QPoint kThirdSongOfAList{340, 372};
constexpr QPoint kFirstSearchResult{340, 150};
constexpr QPoint kRetry{595, 397};
constexpr QPoint kPlay{95, 636};
constexpr QPoint kNext{147, 636};
constexpr QPoint kMiddleOfTheSong{448, 647};
constexpr QPoint kQuality{676, 636};
constexpr QPoint kLowestQuality{660, 497};

class MainRoadTest : public testing::Test {
protected:
    // The scale is handed to the desktop, so it is settled before a test starts the client.
    explicit MainRoadTest(int scale = 1) : desktop{{.display = true, .bus = true, .sound = true, .scale = scale}} {}

    bool wasAskedFor(const QString& request) const { return !service.requests(request).isEmpty(); }

    bool clickUntil(QPoint point, const std::function<bool()>& effect, int times = 1) const
    {
        // With `times` at 2 each try is a double click, which is how the tests start a song in a
        // list.
        return Listener::tryUntil([&] { listener.click(point, times); }, effect);
    }

    void openTheFreeList() const
    {
        const QString list = QString("id=%1").arg(test::landmark::kFreeSongList);
        // A failed ASSERT leaves just this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well. The same holds for the two helpers below.
        ASSERT_TRUE(clickUntil(kFreeSongListTile, [&] { return wasAskedFor(list); }));
    }

    void playFromTheHomePage()
    {
        listener.start();
        ASSERT_NO_FATAL_FAILURE(openTheFreeList());
        ASSERT_TRUE(clickUntil(kFirstSongOfAList, Listener::isPlaying, 2));
        ASSERT_TRUE(speakers.hearAnything());
    }

    /// In full screen with its key and out again with Escape.
    void goThroughFullScreen() const
    {
        // The state is read afresh at each call, so the same check serves for going in and,
        // negated, for coming out.
        const auto isFullScreen = [&] { return listener.windowProperty("_NET_WM_STATE").contains("FULLSCREEN"); };
        ASSERT_TRUE(Listener::tryUntil([&] { listener.press("F11"); }, isFullScreen));
        ASSERT_TRUE(Listener::tryUntil([&] { listener.press("Escape"); }, [&] { return !isFullScreen(); }));
    }

    // MPRIS gives the length in microseconds: 240000000 becomes 240 s, the unit in which
    // `position` answers. Without a length this is 0.
    static double length() { return Listener::nowPlaying("mpris:length").toDouble() / 1e6; }

    // Members are destroyed in reverse order, so the listener with its client goes before the
    // speakers, the desktop and the service it depends on.
    test::DevService service;
    const test::Desktop desktop;
    test::Speakers speakers;
    Listener listener;
};

TEST_F(MainRoadTest, ATileLeadsToASongWithItsCoverLyricAndControls)
{
    ASSERT_NO_FATAL_FAILURE(playFromTheHomePage());
    EXPECT_TRUE(wasAskedFor("focusPictures"));
    EXPECT_TRUE(waitUntil([&] { return wasAskedFor("type=lyric"); }));
    // `toLocalFile` turns the cover's file URL into a path; while no cover is announced the path
    // is empty, no file exists there and the wait goes on.
    EXPECT_TRUE(waitUntil([] { return QFile::exists(QUrl(Listener::nowPlaying("mpris:artUrl")).toLocalFile()); }));

    const QString first = Listener::nowPlaying("title");
    ASSERT_TRUE(clickUntil(kNext, [&] { return Listener::nowPlaying("title") != first; }));
    // A length of 0 would make the limit 0 and let any position past the start count as the
    // middle. With 200 s the song has to be beyond 90 s.
    ASSERT_TRUE(clickUntil(kMiddleOfTheSong, [] { return length() > 0 && Listener::position() > 0.45 * length(); }));

    listener.click(kQuality);
    listener.click(kLowestQuality);
    ASSERT_TRUE(waitUntil([&] { return wasAskedFor("br=48k"); }));
    ASSERT_TRUE(speakers.hearAnything());
    // The sound was heard after the new quality was asked for, so a song begun again from 0 would
    // show here as a position below the limit.
    EXPECT_GT(Listener::position(), 0.45 * length()) << "the song goes on where it was";

    listener.press("ctrl+shift+Down");
    // Silence is looked for before the space bar pauses the song, because a paused song would be
    // silent whatever the volume.
    EXPECT_TRUE(speakers.hearSilence());
    EXPECT_TRUE(Listener::tryUntil([&] { listener.press("space"); }, [] { return !Listener::isPlaying(); }));
    EXPECT_TRUE(listener.quitFromTheKeyboard());
}

TEST_F(MainRoadTest, AfterFullScreenTheWindowHasItsOwnFrameAgain)
{
    listener.start();
    // Read before the first change to full screen, as the value to compare with afterwards.
    const QString frame = listener.windowProperty("_NET_FRAME_EXTENTS");
    ASSERT_NO_FATAL_FAILURE(goThroughFullScreen());
    // The frame of a window of one size, without the handle for resizing one.
    EXPECT_TRUE(waitUntil([&] { return listener.windowProperty("_NET_FRAME_EXTENTS") == frame; }, 3s))
        << frame.toStdString() << " became " << listener.windowProperty("_NET_FRAME_EXTENTS").toStdString();
    EXPECT_TRUE(listener.quitFromTheKeyboard());
}

/// At 100 % and at 200 %, where one of the client's pixels is two of the screen's.
class AtEachScaleTest : public MainRoadTest, public testing::WithParamInterface<int> {
protected:
    // `GetParam` is static in googletest, so it can be read here although the base that provides
    // it is constructed after MainRoadTest.
    AtEachScaleTest() : MainRoadTest(GetParam()) {}

    bool isBackAt(QPoint place) const
    {
        // The window manager moves windows in its own time, so the place is polled for up to 3 s.
        return waitUntil([&] { return listener.windowPlace() == place; }, 3s);
    }

    std::string cameBack() const
    {
        const QPoint place = listener.windowPlace();
        return QString("it came back at %1, %2").arg(place.x()).arg(place.y()).toStdString();
    }
};

TEST_P(AtEachScaleTest, TheWindowComesBackFromTheMiniWindowAndFullScreenWhereItWasLeft)
{
    listener.start();
    // Where the window manager put it, before the window has a place of its own.
    const QPoint placed = listener.windowPlace();
    ASSERT_NO_FATAL_FAILURE(goThroughFullScreen());
    // What is streamed after the check is evaluated just when it fails, so `cameBack` reports the
    // place found after the wait.
    EXPECT_TRUE(isBackAt(placed)) << "it was at " << placed.x() << ", " << placed.y() << "; " << cameBack();

    // An odd place, which no place in the client's pixels names at 200 %.
    constexpr QPoint kPlace{301, 151};
    // At 200 % the 301 would be 150.5 of the client's pixels, so rounding on the way would show as
    // a window one pixel off.
    listener.moveWindow(kPlace);
    ASSERT_TRUE(isBackAt(kPlace));
    // The mini window is noticed by the main window losing the keyboard. The second ctrl+m then
    // goes to the window that is active by now and has to bring the main one back.
    ASSERT_TRUE(Listener::tryUntil([&] { listener.press("ctrl+m"); }, [&] { return !listener.hasTheKeyboard(); }));
    ASSERT_TRUE(Listener::tryUntil([&] { listener.press("ctrl+m"); }, [&] { return listener.hasTheKeyboard(); }));
    EXPECT_TRUE(isBackAt(kPlace)) << cameBack();

    // A window with a place of its own keeps it in and out of full screen too.
    ASSERT_NO_FATAL_FAILURE(goThroughFullScreen());
    EXPECT_TRUE(isBackAt(kPlace)) << cameBack();
    EXPECT_TRUE(listener.quitFromTheKeyboard());
}

TEST_P(AtEachScaleTest, AfterFullScreenAndTheMiniWindowLettersDoNotGoToTheSearchField)
{
    listener.start();
    ASSERT_NO_FATAL_FAILURE(goThroughFullScreen());
    ASSERT_TRUE(Listener::tryUntil([&] { listener.press("ctrl+m"); }, [&] { return !listener.hasTheKeyboard(); }));
    ASSERT_TRUE(Listener::tryUntil([&] { listener.press("ctrl+m"); }, [&] { return listener.hasTheKeyboard(); }));
    // Nothing was clicked since the window came back, so these letters show where the keyboard
    // focus was put by itself.
    listener.type("qq");
    listener.press("Return");
    // The keys are taken in turn, so once the next ones have had their effect the letters have had theirs.
    ASSERT_NO_FATAL_FAILURE(goThroughFullScreen());
    EXPECT_FALSE(wasAskedFor("all=qq")) << "a search was sent for what was typed";
    EXPECT_TRUE(listener.quitFromTheKeyboard());
}

// The scales 1 and 2 give the names At100 and At200; googletest takes no percent sign in them.
INSTANTIATE_TEST_SUITE_P(, AtEachScaleTest, testing::Values(1, 2),
                         [](const auto& scale) { return QString("At%1").arg(scale.param * 100).toStdString(); });

TEST_F(MainRoadTest, ASearchFindsASongAndBackReturnsToTheList)
{
    listener.start();
    ASSERT_NO_FATAL_FAILURE(openTheFreeList());
    listener.click(kSearchField);
    // Typed in two parts that make up "faded signals". The first holds a blank, which pauses or
    // resumes a song when the field does not have the keyboard.
    listener.type("faded sig");
    // The request for tips shows that the text has reached the field, so the check for a song
    // started by the blank does not come too early.
    ASSERT_TRUE(waitUntil([&] { return wasAskedFor("type=tips"); }));
    EXPECT_FALSE(Listener::isPlaying()) << "the blank belongs to the field";
    listener.type("nals");
    listener.press("Return");
    ASSERT_TRUE(clickUntil(kFirstSearchResult, Listener::isPlaying, 2));
    EXPECT_EQ(Listener::nowPlaying("title"), "Faded Signals");
    EXPECT_TRUE(speakers.hearAnything());

    const auto isTheFoundSong = [] { return Listener::nowPlaying("title") == u"Faded Signals"; };
    listener.click(kBack);
    // The same window holds the list and the search results in turn, so a title other than the
    // found one shows that the click met the list again.
    ASSERT_TRUE(clickUntil(kThirdSongOfAList, std::not_fn(isTheFoundSong), 2));
    listener.click(kForward);
    EXPECT_TRUE(clickUntil(kFirstSearchResult, isTheFoundSong, 2));
}

TEST_F(MainRoadTest, AfterARestartTheSongWaitsAtItsPosition)
{
    ASSERT_NO_FATAL_FAILURE(playFromTheHomePage());
    // Far from the start, so that a position lost in the restart cannot pass for a kept one.
    ASSERT_TRUE(clickUntil(kMiddleOfTheSong, [] { return length() > 0 && Listener::position() > 0.45 * length(); }));
    const QString title = Listener::nowPlaying("title");
    const double position = Listener::position();
    ASSERT_TRUE(listener.endSession());
    ASSERT_TRUE(speakers.hearSilence());

    service.clearRequests();
    listener.start();
    ASSERT_TRUE(waitUntil([&] { return Listener::nowPlaying("title") == title; }));
    // One second of tolerance: left at 100 s, the song may come back at 99 s but not at 0.
    EXPECT_GE(Listener::position(), position - 1);
    EXPECT_FALSE(Listener::isPlaying());
    EXPECT_FALSE(speakers.listen().isAudible());

    ASSERT_TRUE(clickUntil(kPlay, Listener::isPlaying));
    ASSERT_TRUE(speakers.hearAnything());
    EXPECT_GE(Listener::position(), position - 1);
}

TEST_F(MainRoadTest, PagesComeOnceTheServiceIsBack)
{
    // Stopped before the client starts, so its first pages have nothing to load from.
    service.stop();
    listener.start();
    listener.click(kRankListRow);
    listener.click(kBack);
    service.start();
    // The retry button is clicked until the service, now back, is asked for the home page's
    // content; opening the list relies on that page.
    ASSERT_TRUE(clickUntil(kRetry, [&] { return wasAskedFor("recommend"); }));
    ASSERT_NO_FATAL_FAILURE(openTheFreeList());
    EXPECT_TRUE(clickUntil(kFirstSongOfAList, Listener::isPlaying, 2));
}

TEST_F(MainRoadTest, ASecondStartLeavesTheFirstClientAlone)
{
    listener.start();
    test::Process second(test::builtProgram("zeva-music"));
    // The exit code is valid once the second process has ended; the first must then still answer
    // its keyboard.
    ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(listener.quitFromTheKeyboard());
}

} // namespace
