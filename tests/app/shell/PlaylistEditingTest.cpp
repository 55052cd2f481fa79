/*
 * Creates, renames, deletes and gives up song lists through the sidebar, and checks its rows
 * against the stored lists. create and chooseFromMenu open the title field or trigger a menu
 * entry, and enterName fills in the field. New names are checked by the test service, where faults
 * can hold or replace the answer to reach refusals and late replies. A test signs in first, since
 * edits are otherwise met with a question.
 */
#include "sync/CloudManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "sync/sheets/ZVCollectSheetorMgr.h"
#include "tests/app/shell/ClientTest.h"

#include <QLineEdit>
#include <QMenu>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Picks out the name check among the service's requests, both to place a fault on it and to see
// whether it has arrived.
constexpr auto kNameCheck = "op=verifykeyword";
constexpr auto kSensitiveReply = R"({"result":"ok","list":[{"issensitive":true}]})";

class PlaylistEditingTest : public ClientTest {
protected:
    static QStringList rowTitles()
    {
        // Covers the listener's own lists alone: endOfUserLists is one past the last of them, so
        // rows from there on are left out.
        QStringList titles;
        for (int row = SidebarRow::kFirstList; row < sidebar().rows().endOfUserLists(); ++row)
            titles << sidebar().rows().at(row).title;
        return titles;
    }

    static bool isStored(const QString& title) { return CPlaylistManager::Instance().HasPlaylistNamed(title); }

    static void enterName(const QString& name)
    {
        // The field may open with text in it, such as a name that failed before, so it is emptied
        // before typing.
        test::control<QLineEdit>("txtTitle").clear();
        test::type(name);
        test::press(Qt::Key_Return);
    }

    static void create(const QString& name)
    {
        test::click("btnAdd");
        enterName(name);
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        ASSERT_TRUE(test::isTold(QString("列表 “%1” 创建成功").arg(name)));
    }

    static void chooseFromMenu(int row, const QString& action)
    {
        const QPoint point = sidebar().visualRect(sidebar().rows().index(row)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, sidebar().viewport()->mapToGlobal(point));
        // sendEvent returns when the event has been handled, so the menu must be up by then
        // without blocking; a menu that ran its own loop would never let the test reach the next
        // line.
        QApplication::sendEvent(sidebar().viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        // The entry is found by object name while the menu is up, and triggered once the menu is
        // hidden and the window active again. A title field opened by the entry can then take the
        // keyboard.
        QAction* entry = menu->findChild<QAction*>(action);
        menu->hide();
        sidebar().activateWindow(); // as a window manager would
        entry->trigger();
    }
};

TEST_F(PlaylistEditingTest, AListIsCreatedRenamedAndDeletedInPlace)
{
    signIn(devservice::kMemberAccount);
    const QStringList others = rowTitles();
    create("晨跑");
    create("夜读");
    // New lists go on top, so the one created last comes first, and the lists from before keep
    // their order below.
    EXPECT_EQ(rowTitles(), QStringList({"夜读", "晨跑"}) + others);

    chooseFromMenu(SidebarRow::kFirstList + 1, "editPlayList");
    // Escape must leave the field open, for enterName goes on to use it. The spaces around the new
    // name are trimmed before it is stored.
    test::press(Qt::Key_Escape);
    enterName("  晚风  ");
    ASSERT_TRUE(test::isTold("歌单重命名成功"));
    EXPECT_TRUE(isStored("晚风"));
    EXPECT_EQ(sidebar().selectedRow(), SidebarRow::kRecommend) << "a row's menu must not navigate";

    // Row kFirstList is 夜读, the newer list. After the deletion 晚风 moves up into that row and the
    // selection stays on the same number.
    clickRow(SidebarRow::kFirstList);
    const test::AlertAnswerer yes;
    test::press(Qt::Key_Delete);
    ASSERT_TRUE(test::isTold("删除列表成功"));
    EXPECT_FALSE(isStored("夜读"));
    EXPECT_EQ(rowTitles(), QStringList("晚风") + others);
    EXPECT_EQ(sidebar().selectedRow(), SidebarRow::kFirstList) << "the next list has moved into its place";

    controller().router().previousView();
    EXPECT_EQ(sidebar().selectedRow(), SidebarRow::kRecommend) << "back skips the deleted list";
}

TEST_F(PlaylistEditingTest, ARefusedNameChangesNothingAndSaysWhy)
{
    signIn();
    create("晨跑");
    const QStringList before = rowTitles();
    using Kind = test::Fault::Kind;
    // Names without a fault are refused before or regardless of the service's answer; the last two
    // pass as names and fail on the reply. Creating and renaming have their own wording, so both
    // are listed. The 21 characters are one over the limit of 20, and "pc默认列表" is refused as taken
    // although isStored finds no such list.
    const struct {
        QString name;
        std::optional<test::Fault> fault;
        QString whenCreating;
        QString whenRenaming;
    } cases[] = {
        {"  ", {}, "列表名不能为空！", "列表名不能为空！"},
        {QString(21, u'长'), {}, "列表名不能超过20个汉字！", "列表名不能超过20个文字！"},
        {"pc默认列表", {}, "该表名已存在。", "该表名已存在。"},
        {"甲", test::Fault{.match = kNameCheck, .kind = Kind::Reply, .body = kSensitiveReply},
         "抱歉，歌单名称中包含敏感信息，新建播放列表失败", "抱歉，歌单名称中包含敏感信息，歌单重命名失败"},
        {"乙", test::Fault{.match = kNameCheck, .kind = Kind::Reply, .body = "<html>"}, "数据异常，新建播放列表失败",
         "数据异常，歌单重命名失败"},
    };
    for (const auto& [name, fault, whenCreating, whenRenaming] : cases) {
        SCOPED_TRACE(name.toStdString());
        // The faults have no count and would stay in force: without this, 乙 would still get the
        // answer meant for 甲.
        service.clearFaults();
        if (fault)
            service.addFault(*fault);
        test::click("btnAdd");
        enterName(name);
        EXPECT_TRUE(test::isTold(whenCreating));
        chooseFromMenu(SidebarRow::kFirstList, "editPlayList");
        enterName(name);
        EXPECT_TRUE(test::isTold(whenRenaming));
        EXPECT_EQ(rowTitles(), before);
        EXPECT_FALSE(isStored(name));
    }

    // From here the service is unreachable, which is reported as a network failure and not as a
    // bad name.
    service.stop();
    test::click("btnAdd");
    enterName("离线");
    EXPECT_TRUE(test::isTold("新建播放列表失败，请检查网络"));
    test::click("btnAdd");
    EXPECT_EQ(test::control<QLineEdit>("txtTitle").text(), "离线") << "what was typed is offered again";
}

TEST_F(PlaylistEditingTest, ALateRefusalRemovesItsOwnRowWhereverThatHasMoved)
{
    signIn();
    // With times = 1 the fault is used up by the first check, so the check for 准时 gets through
    // while 迟到 is still waiting.
    service.addFault({.match = kNameCheck, .kind = test::Fault::Kind::Hold, .times = 1});
    test::click("btnAdd");
    enterName("迟到");
    // The held request must have arrived before the second list is created, or the fault could
    // catch the wrong name.
    ASSERT_TRUE(test::waitUntil([&] { return !service.requests(kNameCheck).isEmpty(); }));
    create("准时");
    service.stop();

    // 准时 has pushed 迟到 from the first row to the second. Taking away the row number remembered
    // from the start would remove 准时 instead.
    ASSERT_TRUE(test::waitUntil([] { return !rowTitles().contains("迟到"); }));
    EXPECT_EQ(rowTitles().first(), "准时");
}

TEST_F(PlaylistEditingTest, ANameTakenWhileItIsCheckedMakesNoSecondList)
{
    signIn(devservice::kMemberAccount);
    service.addFault({.match = kNameCheck, .kind = test::Fault::Kind::Hold});
    test::click("btnAdd");
    enterName("晨跑");
    // Stored behind the sidebar's back while the check is held, so the name was free when typed
    // and is taken when the answer comes. It has to be looked up again then.
    CPlaylistManager::Instance().CreatePlaylist("晨跑");
    service.clearFaults();

    EXPECT_TRUE(test::isTold("该表名已存在。"));
    EXPECT_EQ(CPlaylistManager::Instance().CustomPlaylistInfos().size(), 1);
}

TEST_F(PlaylistEditingTest, EditsWaitForASignInAndForTheSynchronisation)
{
    {
        const test::AlertAnswerer yes;
        test::click("btnAdd");
        EXPECT_THAT(yes.questions, ElementsAre("登录后才能完成此操作！"));
    }
    test::click("closeWindow");
    signIn();

    // Holding this request keeps the synchronisation running, and cloudIn tells when it has begun.
    // btnAdd must then ask to wait and open no title field.
    service.addFault({.match = "op=ucheck", .kind = test::Fault::Kind::Hold});
    CloudManager::Instance().SyncNow();
    ASSERT_TRUE(test::waitUntil([] { return settings().cloudIn(); }));
    const test::AlertAnswerer yes;
    test::click("btnAdd");
    EXPECT_THAT(yes.questions, ElementsAre("正在进行云同步，请稍等！"));
    EXPECT_FALSE(test::shown<QLineEdit>("txtTitle"));
}

TEST_F(PlaylistEditingTest, RowsFollowListsThatChangedElsewhere)
{
    signIn();
    create("改名");
    create("删除");
    // The first row is 删除, created last, so the selected list is the one deleted below. Its page
    // has gone, and the selection falls back to the recommendations.
    clickRow(SidebarRow::kFirstList);
    auto& lists = CPlaylistManager::Instance();
    lists.DeletePlaylist(*lists.PlaylistNamed("删除"));
    lists.RenamePlaylist(*lists.PlaylistNamed("改名"), "新名");
    lists.CreatePlaylist("新增");

    // The three changes went straight to the stored lists; the synchronisation is what makes the
    // sidebar read them again.
    CloudManager::Instance().SyncNow();
    ASSERT_TRUE(test::waitUntil([] { return rowTitles().contains("新增"); }));
    EXPECT_EQ(rowTitles().first(), "新名");
    EXPECT_THAT(rowTitles(), Not(Contains("删除")));
    EXPECT_EQ(sidebar().selectedRow(), SidebarRow::kRecommend);
}

TEST_F(PlaylistEditingTest, ACollectedListIsGivenUpFromItsMenu)
{
    signIn();
    const SidebarModel& rows = sidebar().rows();
    // Collected lists arrive some time after signing in. A row count above the index of the first
    // one means at least one is there.
    ASSERT_TRUE(test::waitUntil([&] { return rows.rowCount() > rows.getCollectecIndex(); }));
    // Kept as a copy, because the row it is read from disappears and the key is still needed for
    // the two checks at the end.
    const ListKey sheet = *rows.at(rows.getCollectecIndex()).playlistInfo;

    const test::AlertAnswerer yes;
    chooseFromMenu(rows.getCollectecIndex(), "deleteCollectSongList");
    ASSERT_TRUE(test::isTold("删除收藏成功"));
    EXPECT_EQ(rows.rowOf(sheet), SidebarRow::kNone);
    EXPECT_FALSE(ZVCollectSheetorMgr::shareIns().isCollectedForSheetId(sheet.id));
}

} // namespace
