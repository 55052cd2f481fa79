/*
 * Tests the panel that adds songs to a playlist, from the rules for a name to the list that ends
 * up stored. A test opens the panel over a plain window, clicks a row or types a name, and then
 * compares the message shown with the lists held by the playlist manager. Name checks go to a test
 * service whose answers can be spoiled or held back, which lets the tests choose when an answer
 * arrives.
 */
#include "app/foundation/InterfaceFlags.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/scrolling/ZVTableView.h"
#include "app/kit/text/Label.h"
#include "app/playlists/PlaylistEdits.h"
#include "app/playlists/PlaylistNames.h"
#include "app/playlists/ZVPlaylistWindowController.h"
#include "platform/Reachability.h"
#include "sync/CloudManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "tests/support/DevService.h"
#include "tests/support/Interface.h"

#include <gmock/gmock.h>

#include <QScrollBar>

namespace {

// Picks out the name check among the service's requests, both to spoil its answers and to count
// how often it was asked.
constexpr auto kNameCheck = "op=verifykeyword";
constexpr int kFormHeight = 237;

OnlineMediaItemList songs(std::initializer_list<qint64> ids)
{
    OnlineMediaItemList items;
    for (const qint64 id : ids) {
        items << std::make_shared<OnlineMediaItemInfo>();
        items.last()->setPersistentId(id);
        items.last()->setTitle(QString::number(id));
        items.last()->setMediaType(MediaType::Online);
    }
    return items;
}

// Each test gets user 42, the signed-in setting and an active window, which the simulated key
// presses need to reach a field. The service is declared before the window, so it is there first
// and goes last.
class PlaylistWindowTest : public testing::Test {
protected:
    PlaylistWindowTest()
    {
        zv::applyTheme(*qApp);
        CloudManager::Instance().LoadUser("42", false);
        ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().setLogIn(true);
        window.resize(1000, 670);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static CPlaylistManager& lists() { return CPlaylistManager::Instance(); }

    static void clickRow(int row)
    {
        auto& table = test::control<ZVTableView>("playlistTableView");
        test::pointer::click(*table.viewport(), table.visualRect(table.model()->index(row, 0)).center());
    }

    static QList<qint64> idsIn(qint64 list)
    {
        // A list that cannot be loaded reads as an empty one here, so a comparison with expected
        // ids fails and nothing is dereferenced.
        QList<qint64> ids;
        for (const MediaItemPtr& song : lists().LoadItems(list).value_or(MediaItemList()))
            ids << song->persistentId;
        return ids;
    }

    test::DevService service;
    QWidget window;
};

TEST_F(PlaylistWindowTest, NamesAreCheckedInOrder)
{
    using enum PlaylistNameCheck;
    lists().CreatePlaylist("Jazz");
    // Only a name of no characters counts as empty; three spaces pass. Twenty characters pass and
    // a twenty-first is too long, counted in characters and not in UTF-8 bytes, of which 长 takes
    // three. A taken name is compared with case, so "jazz" is free beside "Jazz".
    const std::pair<QString, PlaylistNameCheck> cases[] = {
        {"", Empty},
        {"   ", Acceptable},
        {QString(20, u'长'), Acceptable},
        {QString(20, u'长') + ':', TooLong},
        {"我喜欢听", Taken},
        {"Pc默认列表", Taken},
        {"Jazz", Taken},
        {"jazz", Acceptable},
        {"a|b", Acceptable},
        {"问？", ForbiddenCharacter},
        {"a;op=DELETE", ForbiddenCharacter},
        {"a\r\nb", ForbiddenCharacter},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(checkPlaylistName(name), expected) << name.toStdString();
}

TEST_F(PlaylistWindowTest, SongsGoToTheChosenListOnce)
{
    const qint64 list = lists().CreatePlaylist("晨跑")->playlistId();
    chooseListAndAdd(songs({1, 2, 3, 4, 5}), &window);
    EXPECT_TRUE(gIsChildPanelShown);
    clickRow(5); // after the new list and the favourites, each below its space
    ASSERT_TRUE(test::isTold("添加歌曲成功"));
    EXPECT_FALSE(gIsChildPanelShown);

    EXPECT_FALSE(addItemsToPlaylist(list, songs({2}), &window));
    EXPECT_TRUE(test::isTold("歌单中已经包含相关歌曲，不支持重复添加！"));
    // The numbers are places in the list, not song ids. Places 1, 3 and 4 hold songs 2, 4 and 5,
    // and place 9 is past the end, so three songs go and songs 1 and 3 stay. The places come
    // unsorted, so the removal must not let one deletion shift the next.
    EXPECT_EQ(deleteItemsFromPlaylist(list, QList{1, 4, 3, 9}), 3);
    EXPECT_THAT(idsIn(list), testing::ElementsAre(1, 3));
}

TEST_F(PlaylistWindowTest, NoListIsLeftBehindWhenNothingCanBeAdded)
{
    // The flag makes the only song one that cannot be added, so the call has to fail before it
    // leaves an empty list behind.
    const OnlineMediaItemList refused = songs({1});
    refused.first()->itemInfo->copyrightFlag = 1;
    EXPECT_FALSE(createPlaylistWithItems("晨跑", refused, &window));
    zv::Reachability::instance().force(zv::Reachability::Status::NotReachable);
    EXPECT_FALSE(createPlaylistWithItems("晨跑", songs({2}), &window));
    EXPECT_TRUE(test::isTold("无法连接网络，操作失败。"));
    EXPECT_FALSE(lists().HasPlaylistNamed("晨跑"));
}

TEST_F(PlaylistWindowTest, RowsStayWholeBetweenTheirSpaces)
{
    for (const char* name : {"一", "二", "三", "四"})
        lists().CreatePlaylist(name);
    chooseListAndAdd(songs({1}), &window);
    auto& table = test::control<ZVTableView>("playlistTableView");
    const QAbstractItemModel& rows = *table.model();
    ASSERT_EQ(rows.rowCount(), 2 * 5 + 2); // the new list, the favourites and four lists
    for (int row = 0; row < rows.rowCount(); ++row) {
        // Even rows are spaces and odd rows are entries: 1 is the new list, 3 the favourites, and
        // 5, 7, 9 and 11 the four lists made above.
        const bool spacer = row % 2 == 0;
        EXPECT_EQ(rows.index(row, 0).flags().testFlag(Qt::ItemIsSelectable), !spacer) << row;
        EXPECT_EQ(table.visualRect(rows.index(row, 0)).height(), spacer ? 20 : 50) << row;
    }
    EXPECT_EQ(rows.index(5, 0).data().toString(), "一");

    // A click on a space chooses nothing, so the panel stays open.
    clickRow(2);
    EXPECT_TRUE(gIsChildPanelShown);
    // Rows 0 to 7 are four spaces and four entries, 4 * (20 + 50) = 280 pixels, and the view ends
    // exactly there. QRect::bottom() is the last row of pixels inside, hence the height less one.
    EXPECT_EQ(table.visualRect(rows.index(7, 0)).bottom(), table.viewport()->height() - 1);

    // Each step of the list is a row with its space, and the end of the list is such a step too.
    QScrollBar& bar = *table.verticalScrollBar();
    EXPECT_EQ(bar.singleStep(), 70);
    EXPECT_EQ(bar.maximum() % 70, 0);
    bar.setValue(bar.maximum());
    EXPECT_EQ(table.visualRect(rows.index(rows.rowCount() - 1, 0)).bottom(), table.viewport()->height() - 1);
}

TEST_F(PlaylistWindowTest, ARefusedNameStaysInTheFormForAnotherTry)
{
    // Only the first check is spoiled, so the same name can succeed on the next try without being
    // typed again.
    service.addFault({.match = kNameCheck, .kind = test::Fault::Kind::Corrupt, .times = 1});
    chooseListAndAdd(songs({1}), &window);
    clickRow(1);
    // The card grows to the form's height first.
    ASSERT_TRUE(test::waitUntil([] { return test::control("editNameView").height() == kFormHeight; }));
    const QRect field = test::control("txtPlaylistName").geometry();
    const QRect confirm = test::control("btnOK").geometry();
    test::type(" 晨跑 ");
    test::press(Qt::Key_Return);
    EXPECT_EQ(test::control<zv::Label>("labelMessage").text(), "数据异常，请稍后再试");
    EXPECT_EQ(test::control("txtPlaylistName").geometry(), field); // the message takes a place kept for it
    EXPECT_EQ(test::control("btnOK").geometry(), confirm);

    // Twice, as an impatient listener would.
    test::press(Qt::Key_Return);
    test::press(Qt::Key_Return);
    ASSERT_TRUE(test::isTold("添加歌曲成功"));
    // One spoiled check and one for each of the two key presses make three. Both later answers
    // must be in before the lists are counted, or a second list made by the last answer would go
    // unseen.
    ASSERT_TRUE(test::waitUntil([&] { return service.requests(kNameCheck).size() == 3; }));
    test::settle();
    ASSERT_EQ(lists().CustomPlaylistInfos().size(), 1);
    EXPECT_EQ(lists().CustomPlaylistInfos().first()->playlistTitle(), "晨跑");
}

TEST_F(PlaylistWindowTest, AnAnswerAfterCancelDoesNothing)
{
    // The answer is held until the faults are cleared, which leaves time to cancel the form and
    // open a new panel.
    service.addFault({.match = kNameCheck, .kind = test::Fault::Kind::Hold});
    chooseListAndAdd(songs({1}), &window);
    clickRow(1);
    test::type("晨跑");
    test::press(Qt::Key_Return);
    ASSERT_TRUE(test::appears("labelLoading"));
    test::press(Qt::Key_Escape);
    chooseListAndAdd(songs({2}), &window);
    service.clearFaults();

    bool laterCheckAnswered = false;
    // A check asked after the release serves as a marker: once it is answered, the held answer has
    // had its chance to do harm. It must neither create the list nor close the panel opened since.
    verifyPlaylistName("夜读", 0, {&window, [&](NameVerdict) { laterCheckAnswered = true; }});
    ASSERT_TRUE(test::waitUntil([&] { return laterCheckAnswered; }));
    test::settle();
    EXPECT_THAT(lists().CustomPlaylistInfos(), testing::IsEmpty());
    EXPECT_TRUE(test::shown("playlistTableView"));
}

TEST_F(PlaylistWindowTest, OverASmallWindowItIsADialog)
{
    // Too small to hold the card, so the panel becomes a window of its own; closing that window
    // must reset the flag as well.
    window.resize(300, 100);
    chooseListAndAdd(songs({1}), &window);
    QWidget& dialog = test::control("playlistWindow");
    EXPECT_TRUE(dialog.isWindow());
    dialog.close();
    EXPECT_FALSE(gIsChildPanelShown);
}

} // namespace
