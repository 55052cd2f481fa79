/*
 * Operates the floating lyric window and its settings popup with real pointer events and checks
 * what is shown and stored. Both are shared objects, so every test works on the same instances,
 * which SetUp() puts back at a known place with the pointer away from them. Pointing at the window
 * reveals its buttons, a click on one opens the popup, and moving away hides both. Time comes from
 * a manual clock that pointAt() moves forward, so no test waits for a real delay.
 */
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/sliders/ZVSlider.h"
#include "app/lyrics/desktop/ZVDesktopLrcSettingController.h"
#include "app/lyrics/desktop/ZVDesktopLrcWindowController.h"
#include "app/lyrics/views/ZVSingleLineLyricView.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Pointer.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class DesktopLyricTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The pointer goes to the corner first; the window starts 200 px lower and so does not
        // open under it.
        pointAt({0, 0});
        window.move(0, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void pointAt(QPoint position)
    {
        QCursor::setPos(position);
        QCoreApplication::processEvents();
        // A second of manual time lets delayed reactions to the new position take place.
        clock.advance(1s);
    }

    static void click(QWidget* widget)
    {
        QWidget* top = widget->window();
        // The click goes to the top-level window at the widget's centre, so Qt decides what lies
        // there. A hidden or covered button would not receive it.
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
    }

    void openSettings()
    {
        // The button can be clicked only while the pointer is over the window, so this has to come
        // first.
        pointAt(window.geometry().center());
        click(window.findChild<QWidget*>("desktopLyricSetting"));
        ASSERT_TRUE(popup.isVisable());
    }

    test::ManualClock clock;
    ZVDesktopLrcWindowController& controller = ZVDesktopLrcWindowController::shareWindowController();
    ZVDesktopLrcSettingController& popup = ZVDesktopLrcSettingController::shareView();
    // Members are initialised in this order, and the window is taken from the controller above it.
    ZVDesktopLrcWindow& window = *controller.window();
};

TEST_F(DesktopLyricTest, TheCardStaysWhileThePointerIsOverTheWindowOrItsPopup)
{
    // Samples one pixel of the card away from the text: transparent without the pointer, nearly
    // opaque and dark with it.
    const auto background = [&] { return window.grab().toImage().pixelColor(60, 20); };
    EXPECT_EQ(background().alpha(), 0);
    openSettings();
    EXPECT_GE(background().alpha(), 230);
    EXPECT_LT(background().lightness(), 64) << "dark under the light text";

    // A point 2 px inside the popup's lower left corner counts as over the popup, and the window
    // must keep its card as well.
    pointAt(popup.windowFrame().bottomLeft() + QPoint(2, -2));
    EXPECT_TRUE(window.isDecorated() && popup.isVisable());
    pointAt({0, 0});
    EXPECT_FALSE(window.isDecorated() || popup.isVisable());
    EXPECT_FALSE(window.findChild<QWidget*>("desktopLyricClose")->isVisible());
}

TEST_F(DesktopLyricTest, ChoicesAreStoredAndShownAtOnce)
{
    const auto& settings = ZVLocalDefaultsConfig::defaultLocalDefaultsConfig();
    const auto* line = window.findChild<ZVSingleLineLyricView*>();
    openSettings();
    auto* slider = popup.view()->findChild<ZVSlider*>();
    // Sizes run from 18 to 60, a span of 42, so 10 / 42 stands for size 28.
    EXPECT_FLOAT_EQ(slider->currentValue(), 10.0F / 42);

    click(popup.view()->findChild<QWidget*>("lyricColor3"));
    EXPECT_EQ(settings.lyricColorMode(), 3);
    EXPECT_EQ(line->textColorHighlighted(), QColor(0xF152B9));
    // Clicks near the two ends must reach the limits 18 and 60. Setting and lyric line are both
    // checked after each click, with the popup still open.
    for (const auto& [x, size] : {std::pair{1, 18}, {slider->width() / 2, 40}, {slider->width() - 1, 60}}) {
        QTest::mouseClick(slider, Qt::LeftButton, {}, {x, 5});
        EXPECT_EQ(settings.lyricFontSize(), size);
        EXPECT_EQ(line->textSize(), size);
    }

    // The same button that opened the popup closes it.
    click(window.findChild<QWidget*>("desktopLyricSetting"));
    EXPECT_FALSE(popup.isVisable());
}

TEST_F(DesktopLyricTest, AnyTurnOfTheWheelClosesTheSettings)
{
    for (const char* over : {"lyricColor2", "lyricFontSlider", "desktopLyricSettings", "desktopLyricSetting"}) {
        ASSERT_NO_FATAL_FAILURE(openSettings());
        QWidget* target = popup.view()->window()->findChild<QWidget*>(over);
        // The last name belongs to the button in the lyric window, which the search in the popup
        // does not find.
        target = target ? target : window.findChild<QWidget*>(over);
        ASSERT_TRUE(target) << over;
        test::pointer::wheel(*target, 1);
        EXPECT_FALSE(popup.isVisable()) << "a turn over " << over;
        // If the wheel failed to close the popup, the next openSettings() would close it with its
        // click and spoil the following round.
        popup.dismissPopover();
    }
}

TEST_F(DesktopLyricTest, IsDraggedAndAsksToBeClosed)
{
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, {100, 50});
    QTest::mouseMove(window.windowHandle(), {130, 90});
    // The window has followed the pointer by (30, 40), so the release at (130, 90) is again (100,
    // 50) in its own coordinates.
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, {100, 50});
    EXPECT_EQ(window.pos(), QPoint(30, 240));

    int closes = 0;
    controller.setDesktopLrcCloseBlock([&] { ++closes; });
    pointAt(window.geometry().center());
    click(window.findChild<QWidget*>("desktopLyricClose"));
    EXPECT_EQ(closes, 1);
}

} // namespace
