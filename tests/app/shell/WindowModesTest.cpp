/*
 * Takes the window modes through their changes and checks that mode, visible window and page agree
 * after them. The steps are called on WindowModes directly, or come from keys, buttons and window
 * states as a listener or window manager would cause them. Full screen uses the player window
 * itself with its normal content hidden, while the mini mode has a window of its own.
 */
#include "tests/app/shell/ModesFixture.h"

#include <QTimer>

namespace {

using namespace test;
using WindowModesTest = ModesFixture;

TEST_F(WindowModesTest, ShowsOneWindowWhateverTheOrder)
{
    using enum ZVWindowMode;
    // Pairs a step with the mode it must lead to, starting from the mode the row above left
    // behind, so rows cannot be reordered freely. showMiniWindow, for example, does nothing in
    // full screen but leads to Mini from Normal.
    const std::pair<void (WindowModes::*)(), ZVWindowMode> steps[] = {
        {&WindowModes::miniModeOrDefaultMode, Mini},       {&WindowModes::reOpenWindow, Mini},
        {&WindowModes::toggleFullScreen, FullScreen},      {&WindowModes::showMiniWindow, FullScreen},
        {&WindowModes::miniModeOrDefaultMode, FullScreen}, {&WindowModes::reOpenWindow, FullScreen},
        {&WindowModes::toggleFullScreen, Normal},          {&WindowModes::toggleFullScreen, FullScreen},
        {&WindowModes::showNormalWindow, Normal},          {&WindowModes::showMiniWindow, Mini},
        {&WindowModes::miniModeOrDefaultMode, Normal},
    };
    for (const auto& [step, mode] : steps) {
        (modes.*step)();
        settle();
        // Stops at the first wrong mode, since the following steps would start from the wrong
        // place.
        ASSERT_EQ(modes.mode(), mode);
        QWidgetList visible = QApplication::topLevelWidgets();
        visible.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
        EXPECT_THAT(visible, testing::ElementsAre(modes.currentShowTypeWindow()));
        EXPECT_EQ(window.isVisible(), mode != Mini);
        EXPECT_EQ(window.isFullScreen(), mode == FullScreen);
        EXPECT_EQ(window.windowContentView()->isVisible(), mode == Normal);
    }
    // The trips through full screen must not leave their size behind.
    EXPECT_EQ(window.size(), ZVPlayerWindow::kNormalSize);
}

TEST_F(WindowModesTest, EveryWayOutOfFullScreenLeadsToTheNormalWindow)
{
    const std::function<void()> waysOut[] = {
        [] { QTest::keyClick(&control("fullScreenPage"), Qt::Key_Escape); },
        [] { click("btnExitFullScreen"); },
        [this] { window.setWindowState(Qt::WindowNoState); },
    };
    for (const auto& leave : waysOut) {
        modes.toggleFullScreen();
        settle();
        leave();
        EXPECT_EQ(modes.mode(), ZVWindowMode::Normal);
        EXPECT_TRUE(window.windowContentView()->isVisible());
    }

    // The mode follows the window manager the other way too.
    settle();
    // Full screen is set on the window and not through modes, yet its page must appear.
    window.setWindowState(Qt::WindowFullScreen);
    EXPECT_TRUE(shown("fullScreenPage"));
}

TEST_F(WindowModesTest, ClosingTheMiniWindowQuitsWhereNoStatusItemLeadsBack)
{
    constexpr int kStillRunning = 1;
    modes.showMiniWindow();
    // Queued before exec(), so it fires once the loop runs. Closing should end the loop with 0; if
    // it does not, the second timer ends it after five seconds with 1, and the test fails instead
    // of hanging.
    QTimer::singleShot(0, &window, [this] {
        click("btnClose");
        QTimer::singleShot(std::chrono::seconds(5), &window, [] { QCoreApplication::exit(kStillRunning); });
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);

    modes.reOpenWindow();
    EXPECT_EQ(modes.mode(), ZVWindowMode::Mini);
    EXPECT_TRUE(modes.currentShowTypeWindow()->isVisible());
}

} // namespace
