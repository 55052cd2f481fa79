/*
 * Walks through the listener's own pages, namely recent, downloads, iTunes, liked and personal,
 * with a test service behind the client. A test usually clicks a sidebar row, waits in reaches for
 * the page's view state, and then compares the ids in table(). Stopping the service or giving it a
 * fault separates what a page does from local data from what needs an answer. The sound tests add
 * a desktop and speakers, which have to exist before the client does.
 */
#include "app/kit/Theme.h"
#include "app/library/DownloadFolder.h"
#include "app/library/ITunesLibrary.h"
#include "app/pages/base/ZVViewController.h"
#include "app/pages/mine/MembershipCards.h"
#include "app/pages/mine/downloads/DownloadingTableView.h"
#include "app/paid/ZVMusicFeeManager.h"
#include "app/songs/row/SongColumns.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "platform/PropertyList.h"
#include "sync/mirror/CPlaylistManager.h"
#include "tests/app/library/Songs.h"
#include "tests/app/shell/ClientTest.h"
#include "tests/support/Desktop.h"
#include "tests/support/Speakers.h"
#include "tests/support/Tunes.h"

#include <QDir>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr qint64 kSong = landmark::kFirstSong;

class MyMusicTest : public ClientTest {
protected:
    // Looked up afresh at each call, so no reference is carried over a change of page.
    static ZVSonglistTableView& table() { return control<ZVSonglistTableView>("songListView"); }

    static bool reaches(const QString& page, ViewState state)
    {
        return waitUntil([&] { return control<ZVViewController>(page).viewState() == state; });
    }

    // The rectangle is in the viewport's coordinates, so clicks based on it must go to viewport()
    // and not to the view.
    static QRect rowOf(QAbstractItemView& view, int row) { return view.visualRect(view.model()->index(row, 0)); }

    static void deleteRow(int row)
    {
        // The click selects the row first, as Delete works on the selection.
        pointer::click(*table().viewport(), rowOf(table(), row).center());
        press(Qt::Key_Delete);
    }

    // The member pointer picks which of the row's buttons to press. A cell view built on the row's
    // rectangle yields the button's place, so passing 0 and btnDelete clicks the middle of the
    // first row's delete button.
    static void clickTaskButton(int row, QRect ZVDownloadingCellView::*button)
    {
        auto& tasks = control<DownloadingTableView>("downloadingListView");
        pointer::click(*tasks.viewport(), (ZVDownloadingCellView(rowOf(tasks, row)).*button).center());
        settle();
    }
};

/// The sound server has to be there before the client starts.
struct WithSound {
    Desktop desktop{{.sound = true}};
    Speakers speakers;
};

// Bases are built in the order listed, so WithSound has to stay first. Destruction runs backwards,
// so the speakers also outlast the client.
class MyMusicSoundTest : protected WithSound, public MyMusicTest {
protected:
    static void playRow(int row)
    {
        table().selectRow(row);
        table().playSongList();
    }
};

TEST_F(MyMusicSoundTest, ADownloadedSongPlaysWithTheServiceStoppedAndBecomesRecent)
{
    ZVMusicFeeManager::instance().downloadMediaInfos({onlineSong(kSong)});
    ASSERT_TRUE(waitUntil([] { return lists().isDownLoadedItem(kSong); }));
    // The download is complete by now, so what plays later can only come from the local file.
    service.stop();
    start();

    clickRow(SidebarRow::kRecent);
    // Empty before anything has played, which ties the row found later to this playback.
    EXPECT_TRUE(reaches("recentPage", ViewState::Empty));
    clickRow(SidebarRow::kDownloads);
    pointer::click(*control("downloadedPage").findChild<QWidget*>("btnPlay"));
    EXPECT_TRUE(speakers.hearAnything());

    clickRow(SidebarRow::kRecent);
    EXPECT_THAT(idsOf(table().getDisplayItems()), ElementsAre(kSong));
    deleteRow(0);
    EXPECT_TRUE(reaches("recentPage", ViewState::Empty));
}

TEST_F(MyMusicSoundTest, TheITunesPageSaysWhereItLooksAndPlaysWhatItFindsThere)
{
    clickRow(SidebarRow::kITunes);
    ASSERT_TRUE(reaches("iTunesPage", ViewState::Empty));
    EXPECT_THAT(control("noticeText").property("text").toString().toStdString(),
                HasSubstr("/iTunes/iTunes Music Library.xml"));

    Tunes tunes;
    // The file mirrors an iTunes library: Tracks maps an id to a dictionary whose Location is a
    // file URL, not a plain path.
    const QVariantMap track{{"Location", QUrl::fromLocalFile(tunes.make("own.flac", 1000)).toString()}};
    ASSERT_TRUE(zv::plist::write(ITunesLibrary::filePath(), QVariantMap{{"Tracks", QVariantMap{{"1", track}}}}));
    // The page has already looked and found nothing, so it is told to look again now that the file
    // exists.
    click("btnReload");
    ASSERT_TRUE(reaches("iTunesPage", ViewState::Content));
    playRow(0);
    EXPECT_TRUE(speakers.hear(1000));
}

TEST_F(MyMusicTest, DownloadsArePausedResumedAndDeletedFromTheirPage)
{
    // Set before the downloads are added, so that both stop after 1000 bytes and stay unfinished
    // while the buttons are tried.
    service.addFault({.match = "audio/", .kind = Fault::Kind::Stall, .bytes = 1000});
    lists().addDownloads({onlineSong(kSong), onlineSong(kSong + 1)});
    clickRow(SidebarRow::kDownloads);
    ASSERT_TRUE(reaches("downloadingPage", ViewState::Content));

    clickTaskButton(1, &ZVDownloadingCellView::btnBeginOrPause);
    // Pausing the second row must leave the first one running.
    EXPECT_FALSE(lists().downloadingItem(kSong)->isAtRest());
    EXPECT_TRUE(lists().downloadingItem(kSong + 1)->isAtRest());
    click("btnPauseAll");
    clickTaskButton(0, &ZVDownloadingCellView::btnDelete);
    EXPECT_FALSE(lists().isDownLoadedOrDownLoading(kSong));
    // Only the paused second song is left, so there is nothing more to pause.
    EXPECT_FALSE(control("btnPauseAll").isEnabled());

    // The fault goes first, or the resumed download would stall again and the page would never
    // empty.
    service.clearFaults();
    click("btnResumeAll");
    ASSERT_TRUE(reaches("downloadingPage", ViewState::Empty));

    // Leaves the downloads and comes back, after which the table is expected to list the finished
    // song.
    clickRow(SidebarRow::kRecent);
    clickRow(SidebarRow::kDownloads);
    ASSERT_THAT(idsOf(table().getDisplayItems()), ElementsAre(kSong + 1));
    // Answers the question that deleting a downloaded song raises, so it has to exist before the
    // key is pressed.
    const AlertAnswerer agree;
    deleteRow(0);
    EXPECT_TRUE(reaches("downloadedPage", ViewState::Empty));
    EXPECT_EQ(agree.questions.size(), 1);
    // Deleting the row must remove the file from the disk as well.
    EXPECT_TRUE(QDir(zv::downloads::folder()).isEmpty());
}

TEST_F(MyMusicTest, TheLikedPageFollowsTheFavouritesAndTheUser)
{
    signIn();
    clickRow(SidebarRow::kLiked);
    ASSERT_TRUE(reaches("likedPage", ViewState::Content));
    const QList<qint64> liked = idsOf(table().getDisplayItems());

    CPlaylistManager::Instance().AddToFavorites(onlineSong(kSong)->itemInfo);
    // A new favourite goes to the front: with a and b liked before, the table becomes kSong, a, b.
    ASSERT_TRUE(waitUntil([&] { return idsOf(table().getDisplayItems()) == QList{kSong} + liked; }));

    // Without the service too.
    service.stop();
    // The heart is found by laying out the columns on the row's rectangle. Row 0 is the song just
    // added, so this click takes it out again.
    pointer::click(*table().viewport(), SongColumns(SongRowKind::Like, rowOf(table(), 0)).like.center());
    ASSERT_TRUE(waitUntil([&] { return idsOf(table().getDisplayItems()) == liked; }));
    const AlertAnswerer agree;
    ZVHudAlert::sharedZVHudAlert().dismiss();
    deleteRow(0);
    ASSERT_TRUE(waitUntil([&] { return idsOf(table().getDisplayItems()) == liked.mid(1); }));
    // The playlist manager must agree, not only the table.
    EXPECT_FALSE(CPlaylistManager::Instance().IsFavorite(liked.first()));

    service.start();
    click("userControl");
    click("btnLogout");
    ASSERT_TRUE(waitUntil([] { return !settings().logIn(); }));
    // This account likes nothing, so an empty page shows that the previous user's songs are gone.
    signIn(devservice::kMemberAccount);
    clickRow(SidebarRow::kLiked);
    EXPECT_TRUE(reaches("likedPage", ViewState::Empty));
}

TEST_F(MyMusicTest, ThePersonalPageShowsMembershipsAndPurchasesOnceTheServiceAnswers)
{
    signIn();
    // Added after signing in, so only the requests that follow can meet the fault.
    service.addFault({.match = "music.pay"});
    click("userControl");
    click("btnPersonalCenter");
    ASSERT_TRUE(reaches("personalPage", ViewState::NetworkError));
    // The cards fill in although the page itself reports a network error, so they do not wait for
    // the purchases.
    EXPECT_TRUE(
        waitUntil([] { return control("membershipCards").accessibleName().contains("到期；豪华VIP：未开通"); }));

    // Cleared before the notice's button is clicked, so that the retry gets its answer.
    service.clearFaults();
    click("noticeButton");
    ASSERT_TRUE(reaches("personalPage", ViewState::Content));
    const OnlineMediaItemPtr latest = table().getDisplayItems().first();
    EXPECT_EQ(latest->persistentId(), landmark::kPurchaseSong);
    EXPECT_GT(latest->price, 0);

    click("btnDownloadAll");
    EXPECT_TRUE(waitUntil([] { return lists().isDownLoadedItem(landmark::kPurchaseSong); }));

    // The cards reach the page's right margin at any width, and start on the grid.
    const auto& cards = static_cast<const MembershipCards&>(control("membershipCards"));
    const QWidget& page = control("personalPage");
    for (const int width : {1040, 1330}) {
        controller().window().resize(width, controller().window().height());
        test::settle();
        const QList<QRect> frames = cards.cardFrames();
        // An assertion rather than an expectation, because last() below needs a list that is not
        // empty.
        ASSERT_EQ(frames.size(), 3);
        // QRect::topRight lies on the last pixel inside: a frame at x = 100 with a width of 50
        // gives 149, and the added 1 makes it the true edge, 150. The frames are in the cards'
        // coordinates, hence the mapping to the page.
        EXPECT_EQ(cards.mapTo(&page, frames.last().topRight()).x() + 1, page.width() - zv::theme::kPageMargin);
        for (const QRect& frame : frames)
            EXPECT_EQ(cards.mapTo(&page, frame.topLeft()).x() % 4, 0) << width;
    }
}

} // namespace
