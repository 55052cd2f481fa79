/*
 * Opens the mini window and checks its panels, cover picture, song details, queue list and
 * dragging. A click starts a change and clock.advance carries it on, so the milliseconds passed
 * decide which stage a check sees. Songs go in through the queue and pictures through the player,
 * and the results are read back from widgets found by name or from pixels grabbed off the cover.
 */
#include "app/foundation/Product.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/shell/mini/CoverView.h"
#include "app/shell/mini/ZVMiniImageView.h"
#include "app/shell/mini/ZVMiniWindowController.h"
#include "app/songs/queue/QueueTableView.h"
#include "tests/app/shell/ModesFixture.h"
#include "tests/support/Home.h"

#include <QScreen>

namespace {

using namespace std::chrono_literals;
using namespace test;

class MiniPlayerTest : public ModesFixture {
protected:
    // The base constructor has already shown the main window, so each test begins with a switch
    // from normal to mini mode.
    MiniPlayerTest() { modes.showMiniWindow(); }

    [[nodiscard]] ZVMiniWindowController& mini() const
    {
        // The cast to a reference throws std::bad_cast when the current window is of another type,
        // so call this only in mini mode.
        return dynamic_cast<ZVMiniWindowController&>(*modes.currentShowTypeWindow());
    }

    /// Gives the song a picture whose left half has this colour and whose right half is black.
    static void givePicture(const QColor& left)
    {
        QImage picture(340, 340, QImage::Format_RGB32);
        picture.fill(Qt::black);
        // The painter is a temporary that ends with this statement, so it has let go of the
        // picture before save runs.
        QPainter(&picture).fillRect(0, 0, 170, 340, left);
        // The colour names the file, so pictures of different colours get different paths and do
        // not overwrite each other.
        const QString path = Home::current().path(left.name() + ".png");
        ASSERT_TRUE(picture.save(path));
        player().setPlaySongPic(path);
        settle();
    }

    // The height is fixed at 100 because the test pictures vary only from left to right, with
    // their edge at x = 170.
    [[nodiscard]] QColor coverAt(int x) const { return colourAt(control("songImageView"), {x, 100}); }
};

TEST_F(MiniPlayerTest, PanelsOpenDownwardsAndShareOneArea)
{
    const QRect open = mini().geometry();
    // The order matters, as each step starts from the panel the last one left. The lyric is open
    // at first, so its button closes it, and the second click on btnMusicList does the same for
    // the list.
    const struct {
        const char* button;
        DisplayType panel;
    } steps[] = {
        {"btnLyric", DisplayType::FaceOnly}, {"btnMusicList", DisplayType::List},
        {"btnImage", DisplayType::Cover},    {"btnLyric", DisplayType::Lyric},
        {"btnMusicList", DisplayType::List}, {"btnMusicList", DisplayType::FaceOnly},
        {"btnImage", DisplayType::Cover},
    };
    for (const auto& [button, panel] : steps) {
        click(button);
        clock.advance(250ms);
        ASSERT_EQ(mini().displayType(), panel);
        // The top left corner stays put. Closing a panel shrinks the window to the cover's size,
        // and opening any panel restores the full size.
        EXPECT_EQ(mini().geometry(),
                  QRect(open.topLeft(), panel == DisplayType::FaceOnly ? CoverView::kSize : open.size()));
        EXPECT_EQ(shown("lyricView") != nullptr, panel == DisplayType::Lyric);
        EXPECT_EQ(shown("songListTableView") != nullptr, panel == DisplayType::List);
        // This leans on the order of the enumerators: the cover is expected for Lyric and those
        // after it, but not for FaceOnly or List.
        EXPECT_EQ(shown("songImageView") != nullptr, panel >= DisplayType::Lyric);
        EXPECT_EQ(control<ZVButton>("btnLyric").nameImage().endsWith("activation"), panel == DisplayType::Lyric);
        EXPECT_EQ(control<ZVButton>("btnMusicList").nameImage().endsWith("activation"), panel == DisplayType::List);
    }

    click("btnWindowNormal");
    EXPECT_EQ(modes.mode(), ZVWindowMode::Normal);
    modes.showMiniWindow();
    // The last step left Cover open, and that choice has to outlast the trip through normal mode.
    EXPECT_EQ(mini().displayType(), DisplayType::Cover);
}

TEST_F(MiniPlayerTest, AClickClearsTheCoverAndAnotherBlursItUnderTheLyric)
{
    queueSongs(1);
    givePicture(Qt::white);
    // Long enough for the new picture to fade in fully, so the colours below are exact.
    clock.advance(1100ms);

    click("songImageView");
    EXPECT_FALSE(shown("lyricView"));
    clock.advance(150ms);
    click("songImageView"); // ignored
    // Now 350 ms after the first click. Had the second one counted, the panel would be on its way
    // back to Lyric.
    clock.advance(200ms);
    EXPECT_EQ(mini().displayType(), DisplayType::Cover);
    // The points at 165 and 175 lie 5 pixels either side of the edge at 170, so a blur would tint
    // both.
    EXPECT_EQ(coverAt(165), QColor(Qt::white));
    EXPECT_EQ(coverAt(175), QColor(Qt::black));

    click("songImageView");
    clock.advance(150ms);
    // On the way back the lyric comes late: still hidden after 150 ms, shown by 350 ms. In the
    // other direction it went at once.
    EXPECT_FALSE(shown("lyricView"));
    clock.advance(200ms);
    EXPECT_TRUE(shown("lyricView"));
    // One fifth white over four fifths of a grey of 26 gives 51 + 20.8 = 71.8, so 70 to 73 passes.
    EXPECT_NEAR(coverAt(10).red(), 0.2 * 255 + 0.8 * 26, 2);
    EXPECT_GT(coverAt(175).red(), coverAt(330).red() + 10) << "the white has spread over the edge";
}

TEST_F(MiniPlayerTest, ANewPictureFadesInAndOneMissedWhileHiddenIsCaughtUp)
{
    queueSongs(1);
    // Switches to the plain cover, as the lyric's darkened blur would spoil the colour checks.
    click("btnImage");
    givePicture(Qt::red);
    clock.advance(1100ms);

    givePicture(Qt::blue);
    clock.advance(500ms);
    // Halfway through the fade red has dropped from 255 and blue has risen from 0, so both are
    // near 128.
    EXPECT_NEAR(coverAt(10).red(), 128, 16);
    EXPECT_NEAR(coverAt(10).blue(), 128, 16);

    // The normal window takes over first, so the green picture arrives while the mini window is
    // hidden.
    modes.showNormalWindow();
    givePicture(Qt::green);
    modes.showMiniWindow();
    settle();
    clock.advance(1100ms);
    EXPECT_EQ(coverAt(10), QColor(Qt::green));
}

TEST_F(MiniPlayerTest, TheFaceShowsTheSongOrItsIdleLook)
{
    EXPECT_EQ(textOf("txtName"), kProductName);
    EXPECT_EQ(textOf("txtTitle"), kProductSlogan);
    EXPECT_EQ(textOf("txtTimeEnd"), "00:00");
    for (const char* button : {"btnPlay", "btnPrevious", "btnNext", "btnMyFavority"})
        EXPECT_FALSE(control(button).isEnabled()) << button;

    queueSongs(1);
    player().setTotalTime(200);
    player().setCurrentTime(65.9);
    EXPECT_EQ(textOf("txtName"), "歌100001");
    EXPECT_EQ(textOf("txtTitle"), "歌手0");
    // Fractions of a second are dropped: 65.9 shows as 01:05, not 01:06. The total of 200 is 3 *
    // 60 + 20.
    EXPECT_EQ(textOf("txtTimeBegin"), "01:05");
    EXPECT_EQ(textOf("txtTimeEnd"), "03:20");
    EXPECT_TRUE(control("btnPlay").isEnabled());
}

TEST_F(MiniPlayerTest, TheListFollowsTheQueueAndDeletesOnlyWhileItIsShown)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mini()));
    click("btnMusicList");
    EXPECT_TRUE(shown("txtNoneSongs"));

    queueSongs(4);
    auto& list = control<QueueTableView>("songListTableView");
    EXPECT_FALSE(shown("txtNoneSongs"));
    EXPECT_THAT(list.selectedRows(), testing::ElementsAre(0));
    // Row 2 is not the current song, so deleting it shortens the queue but leaves the first song
    // current.
    list.selectRow(2);
    press(Qt::Key_Delete);
    EXPECT_EQ(list.getDisplayItems().size(), 3);
    EXPECT_EQ(list.getDisplayItems(), queue().getItemsListArray());
    EXPECT_EQ(currentId(), landmark::kFirstSong);

    list.selectRow(1);
    click("btnLyric");
    // The key goes to the native window rather than to a chosen widget, so Qt's own focus decides
    // who gets it. With the list hidden, its selected row must survive.
    QTest::keyClick(mini().windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(queue().getItemsListArray().size(), 3);
}

TEST_F(MiniPlayerTest, DraggingStopsOnlyAtTheTopOfTheScreen)
{
    mini().move(100, 100);
    QWidget& face = control("miniFace");
    QTest::mousePress(&face, Qt::LeftButton, {}, {4, 4});
    QTest::mouseMove(&face, {-146, -300});
    QTest::mouseRelease(&face, Qt::LeftButton, {}, {4, 4});
    // The pointer moves by (-150, -304) from the press at (4, 4). From (100, 100) that gives x =
    // -50, which is allowed off the screen, and y = -204, which is held at the top.
    EXPECT_EQ(mini().pos(), QPoint(-50, mini().screen()->availableGeometry().top()));
}

} // namespace
