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
        return controller().window().findChild<ZVButton*>("btnLyric")->nameImage() == "index_ci_activation";
    }

    static void chooseStyle(LyricStyle style)
    {
        settings().setLyricStyle(style);
        zv::notifications::post(ZVDesktopLyricStyleChange);
    }

    [[nodiscard]] static bool goes(const QString& name)
    {
        return waitUntil([&] { return !shown(name); });
    }
};

TEST_F(LyricPresenterTest, ALyricThatIsUpFollowsTheStyleAndTheMaskPutsItAway)
{
    chooseStyle(LyricStyle::InWindow);
    EXPECT_FALSE(shown("lyricPage"));
    click("btnLyric");
    EXPECT_TRUE(shown("lyricPage"));

    chooseStyle(LyricStyle::Desktop);
    ASSERT_TRUE(appears("desktopLyricWindow"));
    EXPECT_FALSE(shown("lyricPage"));
    EXPECT_TRUE(isButtonLit());

    chooseStyle(LyricStyle::InWindow);
    EXPECT_FALSE(shown("desktopLyricWindow"));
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
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &lyric; }));
    QTest::keyClick(&lyric, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(goes("desktopLyricWindow"));
}

TEST_F(LyricPresenterTest, FullScreenPutsAwayTheDesktopLyricButNotTheSidePage)
{
    for (const LyricStyle style : {LyricStyle::Desktop, LyricStyle::InWindow}) {
        chooseStyle(style);
        click("btnLyric");
        controller().windowModes().toggleFullScreen();
        controller().windowModes().toggleFullScreen();
        EXPECT_FALSE(shown("desktopLyricWindow"));
        EXPECT_EQ(isButtonLit(), style == LyricStyle::InWindow);
        EXPECT_EQ(shown("lyricPage") != nullptr, style == LyricStyle::InWindow);
    }
}

} // namespace
