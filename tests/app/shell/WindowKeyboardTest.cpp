#include "app/playback/ZVPlayList.h"
#include "app/shell/window/AppMenu.h"
#include "app/shell/window/WindowModes.h"
#include "tests/app/shell/ClientTest.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

/// Keys pressed as the listener presses them: into whichever window has the keyboard, through its shortcuts.
class WindowKeyboardTest : public ClientTest {
protected:
    WindowKeyboardTest()
    {
        // A current song, so that Space has something to start.
        auto song = std::make_shared<OnlineMediaItemInfo>();
        song->setPersistentId(test::landmark::kLosslessSong);
        song->setMediaType(MediaType::Online);
        ZVPlayList::sharedZVPlayList().addItem(song);
    }

    void press(QKeyCombination key)
    {
        QTest::keyClick(QGuiApplication::focusWindow(), key.key(), key.keyboardModifiers());
        // The window of the new mode has the keyboard before the next key.
        QWidget* front = controller().windowModes().currentShowTypeWindow();
        ASSERT_TRUE(test::waitUntil([front] { return QApplication::activeWindow() == front; }));
    }

    static void typeIntoTheFront(const char* text)
    {
        for (; *text; ++text)
            QTest::keyClick(QGuiApplication::focusWindow(), *text);
    }

    QLineEdit& searchField() { return test::control<QLineEdit>("searchField"); }
    QAction& play() { return *controller().appMenu().action(AppMenu::Command::Play); }
};

constexpr QKeyCombination kFullScreen{Qt::Key_F11};
constexpr QKeyCombination kEscape{Qt::Key_Escape};
constexpr QKeyCombination kMini{Qt::ControlModifier, Qt::Key_M};

/// Both orders, the two ways out of full screen, from the mini window straight into full screen, and each twice.
const std::vector<std::vector<QKeyCombination>> kTrips = {
    {kFullScreen, kFullScreen},
    {kMini, kMini},
    {kFullScreen, kEscape},
    {kMini, kMini},
    {kMini, kMini},
    {kFullScreen, kEscape},
    {kMini, kFullScreen, kFullScreen},
};

TEST_F(WindowKeyboardTest, AfterFullScreenAndTheMiniWindowTheKeyboardIsWhereItWas)
{
    for (const char* resting : {"windowTitleView", "searchField"}) {
        SCOPED_TRACE(resting);
        QWidget& before = test::control(resting);
        before.setFocus();
        searchField().clear();
        for (const std::vector<QKeyCombination>& trip : kTrips) {
            for (const QKeyCombination key : trip)
                ASSERT_NO_FATAL_FAILURE(press(key));
            ASSERT_EQ(controller().windowModes().mode(), ZVWindowMode::Normal);
            EXPECT_EQ(QApplication::focusWidget(), &before)
                << QKeySequence(trip.front()).toString().toStdString() << " then back, to "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        }

        const QSignalSpy played(&play(), &QAction::triggered);
        typeIntoTheFront("qq ");
        const bool isTheField = &before == &searchField();
        EXPECT_EQ(searchField().text(), isTheField ? "qq " : "") << "the letters reach the field only if it was there";
        EXPECT_EQ(played.size(), isTheField ? 0 : 1) << "Space plays, except in the field";
    }
}

} // namespace
