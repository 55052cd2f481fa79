/*
 * Works the lyric button, the style setting, the mask, Escape and full screen, and checks which
 * lyric widgets are shown and whether the button is lit. The style changes by two routes:
 * chooseStyle stores it and posts the notification itself, while chooseInPreferences clicks the
 * radio button and so covers that wiring too. A lyric may take time to come or go, so isUpIn,
 * isDown and goes poll until the state is reached, while a bare shown check asks about this very
 * moment.
 */
#include "app/foundation/NotificationNames.h"
#include "app/kit/buttons/ZVButton.h"
#include "platform/Notifications.h"
#include "tests/app/shell/ClientTest.h"

namespace {

using namespace test;

class LyricPresenterTest : public ClientTest {
protected:
    bool isButtonLit()
    {
        // Lit is judged by the exact image name the button carries, so renaming that image turns
        // every lit check false. The button has to exist, as the result of findChild is used
        // directly.
        return controller().window().findChild<ZVButton*>("btnLyric")->nameImage() == "index_ci_activation";
    }

    static void chooseStyle(LyricStyle style)
    {
        // The setting is stored before the notification goes out, so a receiver that reads it back
        // finds the new style.
        settings().setLyricStyle(style);
        zv::notifications::post(ZVDesktopLyricStyleChange);
    }

    [[nodiscard]] static bool goes(const QString& name)
    {
        return waitUntil([&] { return !shown(name); });
    }

    /// As the listener makes the choice: with the radio button of the preferences.
    void chooseInPreferences(LyricStyle style)
    {
        controller().appMenu().action(AppMenu::Command::Preferences)->trigger();
        // The cell's name ends in the enumerator's number, so a style with value 1 is looked for
        // as codeMatrixLyric1. Renumbering LyricStyle therefore means renaming the cells.
        const QString cell = "codeMatrixLyric" + QString::number(qToUnderlying(style));
        pointer::click(control(cell), QPoint(8, control(cell).height() / 2));
    }

    /// The lyric of that style has come all the way into view, and the other is gone.
    [[nodiscard]] static bool isUpIn(LyricStyle style)
    {
        return waitUntil([style] {
            const auto* page = shown("navigationContainer");
            const auto* mask = shown("mask");
            // Being visible is not enough, as the page may still be on its way in. Only when its
            // right edge meets that of the mask's parent has it arrived.
            const bool sidePage = page && mask && page->geometry().right() == mask->parentWidget()->geometry().right();
            const bool desktop = shown("desktopLyricWindow") != nullptr;
            return style == LyricStyle::Desktop ? desktop && !page : sidePage && !desktop;
        });
    }

    [[nodiscard]] static bool isDown()
    {
        // The mask counts as well: a page that has gone but left its mask behind is not down yet.
        return waitUntil(
            [] { return !shown("navigationContainer") && !shown("mask") && !shown("desktopLyricWindow"); });
    }
};

TEST_F(LyricPresenterTest, ChangingTheStyleShowsAnUpLyricAgainInTheNewOneAndOnlyStoresItOtherwise)
{
    constexpr LyricStyle kDesktop = LyricStyle::Desktop, kSide = LyricStyle::InWindow;
    const struct {
        LyricStyle from, to;
        bool up;
    } cases[] = {{kDesktop, kSide, true}, {kSide, kDesktop, true}, {kDesktop, kSide, false}, {kSide, kDesktop, false}};
    // All four cases run in one client, so each has to end with the lyric down for the next to
    // start from a known state.
    for (const auto& change : cases) {
        SCOPED_TRACE(testing::Message() << "from " << qToUnderlying(change.from) << ", up " << change.up);
        chooseInPreferences(change.from);
        // Also shows that picking the starting style does not bring up a lyric by itself.
        ASSERT_TRUE(isDown());
        if (change.up) {
            click("btnLyric");
            ASSERT_TRUE(isUpIn(change.from));
        }

        chooseInPreferences(change.to);
        EXPECT_EQ(settings().lyricStyle(), change.to);
        // The continue skips the closing click below, which would open a lyric here instead of
        // putting one away.
        if (!change.up) {
            EXPECT_TRUE(isDown());
            EXPECT_FALSE(isButtonLit());
            continue;
        }
        EXPECT_TRUE(isUpIn(change.to));
        EXPECT_TRUE(isButtonLit());
        click("btnLyric");
        EXPECT_TRUE(isDown());
        EXPECT_FALSE(isButtonLit());
    }
}

TEST_F(LyricPresenterTest, ALyricThatIsUpFollowsTheStyleAndTheMaskPutsItAway)
{
    chooseStyle(LyricStyle::InWindow);
    EXPECT_FALSE(shown("lyricPage"));
    click("btnLyric");
    EXPECT_TRUE(shown("lyricPage"));

    chooseStyle(LyricStyle::Desktop);
    ASSERT_TRUE(appears("desktopLyricWindow"));
    // There is no wait here: once the desktop window has appeared, the side page must already be
    // gone.
    EXPECT_FALSE(shown("lyricPage"));
    EXPECT_TRUE(isButtonLit());

    chooseStyle(LyricStyle::InWindow);
    EXPECT_FALSE(shown("desktopLyricWindow"));
    // The point is near the mask's top left corner, away from the side page at the right edge.
    pointer::click(control("mask"), QPoint(10, 10));
    EXPECT_TRUE(goes("lyricPage"));
    EXPECT_FALSE(shown("mask"));
    EXPECT_FALSE(isButtonLit());
}

TEST_F(LyricPresenterTest, EscapePutsTheSidePageAway)
{
    chooseStyle(LyricStyle::InWindow);
    click("btnLyric");
    ASSERT_TRUE(shown("lyricPage"));
    QTest::keyClick(&controller().window(), Qt::Key_Escape);
    EXPECT_TRUE(goes("lyricPage"));
    EXPECT_FALSE(isButtonLit());
}

TEST_F(LyricPresenterTest, TheKeysWorkWhileTheDesktopLyricHasTheKeyboard)
{
    chooseStyle(LyricStyle::Desktop);
    click("btnLyric");
    QWidget& lyric = control("desktopLyricWindow");
    lyric.activateWindow(); // as a click on it does
    // Activation is up to the window system and may come later, so the key waits until Qt reports
    // the lyric as the active window.
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &lyric; }));
    QTest::keyClick(&lyric, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(goes("desktopLyricWindow"));
}

TEST_F(LyricPresenterTest, FullScreenPutsAwayTheDesktopLyricButNotTheSidePage)
{
    // Desktop goes first because full screen puts that lyric away. The second round then starts
    // with nothing up, and its click opens the side page.
    for (const LyricStyle style : {LyricStyle::Desktop, LyricStyle::InWindow}) {
        chooseStyle(style);
        click("btnLyric");
        controller().windowModes().toggleFullScreen();
        // The second toggle leaves full screen again, so the checks also show that the desktop
        // lyric does not return by itself.
        controller().windowModes().toggleFullScreen();
        EXPECT_FALSE(shown("desktopLyricWindow"));
        EXPECT_EQ(isButtonLit(), style == LyricStyle::InWindow);
        EXPECT_EQ(shown("lyricPage") != nullptr, style == LyricStyle::InWindow);
    }
}

} // namespace
