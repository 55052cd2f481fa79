/*
 * Works the play bar through its buttons, sliders and keys, and compares what it shows with the
 * shared player, the favourites and the downloads. Most tests begin with queue(), which makes one
 * song current without playing it, and then read a button's state from its image name. What
 * depends on the account or on a file is waited for, while the rest is checked straight after the
 * input.
 */
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/text/Label.h"
#include "app/library/ZVDataManager.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "sync/mirror/CPlaylistManager.h"
#include "tests/app/shell/ClientTest.h"
#include "tests/support/ManualClock.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class PlayBarTest : public ClientTest {
protected:
    static ZVMusicPlayer& player() { return ZVMusicPlayer::sharedZVMusicPlayer(); }
    static QString faceOf(const QString& button) { return test::control<ZVButton>(button).nameImage(); }
    static bool isEnabled(const QString& name) { return test::control(name).isEnabled(); }

    /// Makes a song the current one without starting it.
    static OnlineMediaItemPtr queue(MediaType type = MediaType::Online)
    {
        auto song = std::make_shared<OnlineMediaItemInfo>();
        song->setPersistentId(test::landmark::kLosslessSong);
        song->setTitle("晚风");
        song->setMediaType(type);
        // Emptying the list first leaves the new song as its single entry, so a second call within
        // a test replaces the song instead of adding to it.
        ZVPlayList::sharedZVPlayList().setListArrayWithArray({});
        ZVPlayList::sharedZVPlayList().addItem(song);
        return song;
    }
};

TEST_F(PlayBarTest, OffersOnlyWhatTheSongAllows)
{
    const QStringList transport{"btnPrevious", "btnPlay", "btnNext"};
    const QStringList ofTheService{"btnMyFavority", "btnDownload", "btnShare", "btnAddToPlaylist", "btnLess"};
    EXPECT_EQ(test::control<zv::Label>("songMainTitle").text(), "Zeva音乐");
    EXPECT_EQ(test::control("songMainTitle").toolTip(), "Zeva音乐");
    // With nothing queued, the bar shows the application's name and offers none of these buttons.
    EXPECT_TRUE(std::ranges::none_of(transport + ofTheService, isEnabled));

    // A song of this type can be played, but the five buttons that need the service stay disabled.
    // The same song queued as Online enables them all.
    queue(MediaType::ITunes);
    EXPECT_TRUE(std::ranges::all_of(transport, isEnabled));
    EXPECT_TRUE(std::ranges::none_of(ofTheService, isEnabled));

    queue();
    EXPECT_TRUE(std::ranges::all_of(transport + ofTheService, isEnabled));
    EXPECT_EQ(test::control("songMainTitle").toolTip(), "晚风");
}

TEST_F(PlayBarTest, TheModeButtonGoesRoundAndIgnoresADoubleClick)
{
    // Time moves only by advance, so the two clicks of a turn fall at the same instant and the
    // second must be dropped. If both counted, the faces after the four turns would be random,
    // single, random, single.
    test::ManualClock clock;
    player().setPlayMode(PlayMode::Single);
    QStringList faces;
    for (int turn = 0; turn < 4; ++turn) {
        clock.advance(1s);
        test::click("btnPlayMode");
        test::click("btnPlayMode");
        faces << faceOf("btnPlayMode");
    }
    EXPECT_THAT(faces, ElementsAre("index_big_circle", "index_big_random", "index_big_order", "index_big_single"));

    player().setPlayListType(PlayListType::Radio);
    EXPECT_FALSE(isEnabled("btnPlayMode"));
}

TEST_F(PlayBarTest, VolumeStopsAtItsEndsAndMuteForgetsIt)
{
    player().setVolume(0.95F);
    // One step is 0.1, as the last step of this test shows, so 0.95 would become 1.05 and has to
    // stop at exactly 1.
    test::press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(player().volume(), 1);
    test::press(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(faceOf("btnVolumn"), "index_volume_mute");
    // Coming out of mute counts up from zero, to 0.1, and does not bring back the volume of 1 from
    // before.
    test::press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(player().volume(), 0.1F);
    EXPECT_EQ(faceOf("btnVolumn"), "index_volume");
}

TEST_F(PlayBarTest, TheVolumeButtonIsLitWhileItsPanelIsOpen)
{
    test::click("btnVolumn");
    ASSERT_TRUE(test::appears("sldVolume"));
    EXPECT_EQ(faceOf("btnVolumn"), "index_volume_activation");
    test::click("btnVolumn");
    EXPECT_EQ(faceOf("btnVolumn"), "index_volume");
}

TEST_F(PlayBarTest, DraggingTheIdleSliderDoesNotHoldThePosition)
{
    // No song is queued here, so the player must not be left believing that a drag is going on
    // after the slider is let go.
    const QWidget& slider = test::control("playCurrentTimeSlider");
    test::pointer::press(slider);
    test::pointer::moveTo(slider, QPoint(20, 5));
    test::pointer::release(slider);
    EXPECT_FALSE(player().isDragSlider());
}

TEST_F(PlayBarTest, ADragEndsWhenItsControlGoesOutOfSight)
{
    queue();
    // The order matters: the first pass ends in full screen, where circleSlider is then pressed,
    // and the second pass toggles back out of it.
    for (const char* name : {"playCurrentTimeSlider", "circleSlider"}) {
        SCOPED_TRACE(name);
        const QWidget& control = test::control(name);
        const QPoint top(control.width() / 2, 10);
        test::pointer::press(control, top);
        test::pointer::moveTo(control, top + QPoint(20, 0));
        ASSERT_TRUE(player().isDragSlider());
        controller().windowModes().toggleFullScreen();
        // Checked before any release: hiding the control must end the drag by itself.
        EXPECT_FALSE(player().isDragSlider());
        // The pressed control is hidden by now, so the button is released through the window.
        // Otherwise it would still count as held in the next pass.
        QTest::mouseRelease(controller().window().windowHandle(), Qt::LeftButton);
    }
}

TEST_F(PlayBarTest, TheHeartBelongsToTheSignedInListener)
{
    const qint64 song = queue()->persistentId();
    {
        // Answers the question with its second button, and only within this block, so the click
        // made after signing in meets no prepared answer.
        const test::AlertAnswerer no("alertSecondButton");
        test::click("btnMyFavority");
        EXPECT_THAT(no.questions, ElementsAre("登录后喜欢的歌曲才能被记录哟！"));
    }
    signIn(devservice::kMemberAccount);
    test::click("btnMyFavority");
    ASSERT_TRUE(test::isTold("成功添加到'我喜欢听'列表中，请在'我的歌单'里面查看!"));
    EXPECT_TRUE(CPlaylistManager::Instance().IsFavorite(song));
    EXPECT_EQ(faceOf("btnMyFavority"), "index_like_after");

    controller().accountHooks().signOut();
    // The song is still the current one; the heart goes out because the favourite belongs to the
    // account.
    EXPECT_TRUE(test::waitUntil([] { return faceOf("btnMyFavority") == u"index_like_before"; }));
}

TEST_F(PlayBarTest, TheDownloadButtonFollowsTheFile)
{
    const OnlineMediaItemPtr song = queue();
    test::click("btnDownload");
    ASSERT_TRUE(test::waitUntil([] { return faceOf("btnDownload") == u"index_downloaded"; }));
    // Once the file is there, btnLess is no longer offered for this song.
    EXPECT_FALSE(isEnabled("btnLess"));

    // Deleting goes past the play bar, which has to notice by itself and show the download face
    // again.
    ZVDataManager::dataManager().deleteDownloaded({song});
    EXPECT_TRUE(test::waitUntil([] { return faceOf("btnDownload") == u"index_download"; }));
}

} // namespace
