/*
 * Tests the touch bar strip twice: alone, with simulated fingers, and inside the running client,
 * where it steers the real player. Alone, it shows when a touch counts as a grab and when outside
 * updates are accepted. In the client, dragging moves the value at once but seeks on release, and
 * the buttons change play, mode and window. The client part sets its option before start(), since
 * the strip is expected from the start on.
 */
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/sliders/ZVSlider.h"
#include "app/lyrics/desktop/ZVDesktopLrcWindowController.h"
#include "app/shell/touchbar/ZVTouchBarCustomView.h"
#include "platform/UserDefaults.h"
#include "tests/app/playback/PlaybackFixture.h"
#include "tests/app/shell/ClientTest.h"

#include <QSignalSpy>
#include <QToolTip>

namespace {

using test::control;
using test::player;

TEST(TouchBarStrip, FollowsOneFingerThatStartsNearTheKnob)
{
    ZVTouchBarCustomView strip;
    strip.resize(230, 30);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    const QSignalSpy ends(&strip, &ZVTouchBarCustomView::sliderValueChangeEnd);
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each call returns a temporary sequence that sends its touch points when destroyed at the end
    // of the statement, so one statement is one event.
    const auto touch = [&] { return QTest::touchEvent(&strip, screen.get()); };

    // At 31 the finger is too far from the knob to grab it and the strip stays open to updates,
    // whereas the press at 20 below does take hold.
    touch().press(0, {31, 9});
    EXPECT_TRUE(strip.canUpdate());
    touch().release(0, {31, 9});

    touch().press(0, {20, 9});
    touch().move(0, {120, 9});
    // A second finger comes and goes while the first rests. It must neither move the value nor end
    // the drag.
    touch().stationary(0).press(1, {110, 9});
    touch().stationary(0).release(1, {10, 9});
    // While held, the strip ignores values from outside: 0.1 is dropped and the finger's 0.5
    // stays.
    strip.updatFloatValue(0.1F);
    EXPECT_FLOAT_EQ(strip.currentValue(), 0.5F);
    EXPECT_EQ(ends.size(), 0);

    // A cancelled touch has no release, so it must end the drag itself, with one end signal. After
    // that updates count again, and 1.5 is cut to 1.
    QTouchEvent cancel(QEvent::TouchCancel, screen.get());
    QApplication::sendEvent(&strip, &cancel);
    EXPECT_EQ(ends.size(), 1);
    strip.updatFloatValue(1.5F);
    EXPECT_FLOAT_EQ(strip.currentValue(), 1);
}

struct WithSound {
    test::Desktop desktop{{.sound = true}};
    test::Tunes tunes;
};

// Bases are constructed in the order written, so the desktop with sound exists before the client's
// fixture and outlives it. Swapping them would build the client first.
class TouchBarTest : protected WithSound, public ClientTest {};

TEST_F(TouchBarTest, ComesWithItsSettingAndDrivesThePlayer)
{
    test::settle();
    EXPECT_FALSE(test::shown("touchBar"));
    zv::UserDefaults::standard().setValue("TouchBarAvailable", true);
    start();
    ASSERT_TRUE(test::appears("touchBar"));
    const QRect desktopLyric = ZVDesktopLrcWindowController::shareWindowController().window()->frameGeometry();
    EXPECT_FALSE(desktopLyric.intersects(control("touchBar").frameGeometry()));
    auto* play = control("touchBar").findChild<ZVButton*>("btnPlay");
    EXPECT_FALSE(play->isEnabled() || test::shown("customView"));

    test::queue().setListArrayWithArray({test::song(1, tunes.make("1.flac", 1000))});
    player().playItemIndex(0, true);
    ASSERT_TRUE(test::waitUntil([] { return player().bIsPlaying() && player().totalTime() > 0; }));
    test::pointer::click(*play);
    ASSERT_TRUE(test::waitUntil([] { return !player().bIsPlaying(); }));

    auto& strip = control<ZVTouchBarCustomView>("customView");
    const QSignalSpy seeks(&player(), &ZVMusicPlayer::seeked);
    // The press has to land on the knob, so its place is worked out from the value: at 0 that is x
    // = 1. The move then goes to the middle, hence about 0.5.
    test::pointer::press(strip, QPoint(int(strip.currentValue() * float(strip.width())) + 1, 9));
    test::pointer::moveTo(strip);
    const float held = strip.currentValue();
    EXPECT_NEAR(held, 0.5, 0.05);
    // The main window's slider follows the finger already, while the player is not asked to seek
    // before the release, and then once.
    EXPECT_FLOAT_EQ(control<ZVSlider>("playCurrentTimeSlider").currentValue(), held);
    EXPECT_EQ(seeks.size(), 0);
    test::pointer::release(strip);
    EXPECT_EQ(seeks.size(), 1);
    EXPECT_NEAR(player().currentTime(), held * player().totalTime(), 1);

    test::click("popoverTouchBarItem");
    test::click("segPlayMode1");
    EXPECT_EQ(player().playMode(), PlayMode::Random);
    EXPECT_EQ(control<ZVButton>("popoverTouchBarItem").nameImage(), "index_touchBar_random");

    control("mainWindow").activateWindow(); // the strip never takes activation, yet it has tool tips
    ASSERT_TRUE(test::waitUntil([] { return QApplication::activeWindow() == &control("mainWindow"); }));
    test::pointer::moveTo(control("btnWindowModeChange"));
    EXPECT_TRUE(test::waitUntil([] { return QToolTip::isVisible() && QToolTip::text() == "切换窗口"; }));
    test::click("btnWindowModeChange");
    EXPECT_EQ(controller().windowModes().mode(), ZVWindowMode::Mini);
    test::click("btnWindowModeChange");
    EXPECT_EQ(controller().windowModes().mode(), ZVWindowMode::Normal);
}

} // namespace
