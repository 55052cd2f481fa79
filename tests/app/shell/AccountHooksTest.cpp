/*
 * Signs accounts in and out through the whole client and checks that the main window follows: the
 * name, the lists in the sidebar, the selected page and the history behind the back button.
 * Sessions end here by a click, by an invalid session, by an account deleted at the service and by
 * a failed automatic login, and all of these must lead to the same signed-out state. The automatic
 * login tests build the client a second time over what the first one stored.
 */
#include "app/account/LoginManager.h"
#include "app/foundation/InterfaceFlags.h"
#include "app/kit/text/Label.h"
#include "platform/Notifications.h"
#include "tests/app/shell/ClientTest.h"
#include "tests/support/Desktop.h"
#include "tests/support/ManualClock.h"
#include "user/CUserInfoManager.h"

using testing::ElementsAre;

namespace {

class AccountHooksTest : public ClientTest {
protected:
    static QString shownName() { return test::control<zv::Label>("userName").text(); }
    static int userListCount() { return sidebar().rows().endOfUserLists() - SidebarRow::kFirstList; }
    // The collected lists run to the end of the sidebar, so whatever follows their index is
    // counted.
    static int collectedCount() { return sidebar().rows().rowCount() - sidebar().rows().getCollectecIndex(); }

    void expectSignedOut()
    {
        EXPECT_FALSE(settings().logIn());
        EXPECT_EQ(shownName(), "登录");
        EXPECT_EQ(userListCount(), 0);
        // Rows from kLiked on belong to the user, so both the selection and the history have to
        // stay below it.
        EXPECT_EQ(sidebar().selectedRow(), SidebarRow::kRecommend);
        for (const ZVSelectModel& entry : controller().router().history().arrViewController())
            EXPECT_LT(entry.modelID, SidebarRow::kLiked) << "back must not lead to the user's pages";
    }
};

TEST_F(AccountHooksTest, TheLikedSongsAskForASignIn)
{
    clickRow(SidebarRow::kLiked);
    EXPECT_TRUE(test::appears("loginWindow"));
    EXPECT_EQ(sidebar().selectedRow(), SidebarRow::kRecommend);
}

TEST_F(AccountHooksTest, TheAccountPopoverShowsTheMembersBadge)
{
    signIn(devservice::kMemberAccount);
    test::click("userControl");
    EXPECT_TRUE(test::waitUntil([] { return test::control("userVipStateIcon").isVisible(); }));
}

TEST_F(AccountHooksTest, SigningOutTakesTheUsersListsAndPagesAway)
{
    signIn();
    EXPECT_EQ(shownName(), devservice::kDemoAccount.nick);
    ASSERT_GT(userListCount(), 0);
    // Two of the user's pages are opened first, so that signing out has something to take out of
    // the history.
    clickRow(SidebarRow::kFirstList);
    clickRow(SidebarRow::kLiked);

    test::click("userControl");
    test::click("btnLogout");
    expectSignedOut();
    EXPECT_FALSE(test::control("btnPreviousView").isEnabled()) << "only the home page is left";
    test::settle();
    EXPECT_FALSE(CUserInfoManager::Instance().HasUser());
    EXPECT_FALSE(ZVHudAlert::sharedZVHudAlert().isShown());
}

TEST_F(AccountHooksTest, AnInvalidSessionStopsTheWindowLookingSignedIn)
{
    signIn();
    CUserInfoManager::Instance().ChangeStatus(zvsync::UserEvent::SessionInvalid);
    ASSERT_TRUE(test::isTold("登录已失效，请重新登录"));
    expectSignedOut();
}

TEST_F(AccountHooksTest, ASynchronisationThatCannotStartLeavesTheListsEditable)
{
    // Makes the client believe that an automatic login has just ended; cloudIn is then set as if a
    // synchronisation were under way.
    zv::notifications::post(zvNotificationAutologinDidFinish);
    ASSERT_TRUE(settings().cloudIn());
    // With a session id of this length the request never reaches the service, so no answer will
    // come to reset cloudIn. The failure to start has to do it.
    const QString tooLongToSend(5000, u'7');
    ASSERT_TRUE(CUserInfoManager::Instance().SetUserInfo(
        {.status = zvsync::LoginStatus::SignedIn, .uid = "42", .sid = tooLongToSend, .name = "someone"}));
    test::settle();
    EXPECT_TRUE(settings().logIn());
    EXPECT_FALSE(settings().cloudIn());
    EXPECT_THAT(service.requests("op=ucheck"), testing::IsEmpty());
}

TEST_F(AccountHooksTest, ACancelledAccountIsSignedOutAndAnotherOffered)
{
    signIn();
    // Has to exist before the question is asked; it answers the alert and keeps its text for the
    // check below.
    const test::AlertAnswerer yes;
    ASSERT_EQ(service.get(QString("_control/accounts/delete?uid=%1").arg(devservice::kDemoAccount.uid)).status, 200);
    LoginManager::instance().validateLoginUserState();

    ASSERT_TRUE(test::appears("loginWindow"));
    EXPECT_THAT(yes.questions, ElementsAre("当前账号在其他设备已注销"));
    expectSignedOut();
}

/// The keyring is there before the client starts.
struct WithKeyring {
    const test::Desktop desktop{{.keyring = true}};
};
// The order of the bases matters: WithKeyring is built before the ClientTest constructor starts
// the client, and torn down after the client is gone. A member of this class would come too late.
class AutomaticLoginTest : WithKeyring, public AccountHooksTest {};

TEST_F(AutomaticLoginTest, IsSilentAndItsFailureOfflineIsNoModalAlert)
{
    test::ManualClock clock;
    signIn();
    clock.advance(std::chrono::seconds(3));
    ASSERT_TRUE(test::waitUntil([] { return collectedCount() > 0; })) << "the collected lists are stored";
    const int lists = userListCount();
    // Replaces the client by a new one, while the service, the keyring and the stored lists carry
    // on.
    start();
    ASSERT_TRUE(test::waitUntil([] { return settings().logIn() && !settings().cloudIn(); }));
    EXPECT_EQ(userListCount(), lists);
    EXPECT_FALSE(ZVHudAlert::sharedZVHudAlert().isShown());

    service.stop();
    const test::AlertAnswerer any;
    start();
    ASSERT_TRUE(test::isTold("自动登录失败，请手动登录"));
    EXPECT_FALSE(gIsAutoLoggingIn);
    EXPECT_THAT(any.questions, testing::IsEmpty());
    expectSignedOut();
    // A list that shows for a moment would be gone again by the time of a check, so each insertion
    // is looked at and the flag stays set once raised.
    bool collectedShown = false;
    const QObject watch;
    QObject::connect(&sidebar().rows(), &QAbstractItemModel::rowsInserted, &watch,
                     [&] { collectedShown |= collectedCount() > 0; });
    clock.advance(std::chrono::seconds(5));
    test::settle();
    EXPECT_FALSE(collectedShown) << "the stored collected lists do not show for a moment";
}

TEST_F(AutomaticLoginTest, IsTriedAgainQuietlyUntilItGetsThrough)
{
    signIn();
    const int lists = userListCount();
    service.addFault({.match = "auto_login", .kind = test::Fault::Kind::Drop});
    start();
    ASSERT_TRUE(test::isTold("自动登录失败，请手动登录"));
    // The first failure may be told. Its message has to be gone before the retries, or it could
    // not be told apart from one of theirs.
    ASSERT_TRUE(test::waitUntil([] { return !ZVHudAlert::sharedZVHudAlert().isShown(); }));

    test::ManualClock clock;
    // Compares with the count before the step, so that only a request sent after these five
    // minutes counts as a retry.
    const auto retry = [&] {
        const auto before = service.requests("auto_login").size();
        clock.advance(std::chrono::minutes(5));
        return test::waitUntil([&] { return service.requests("auto_login").size() > before; });
    };
    ASSERT_TRUE(retry());
    ASSERT_TRUE(test::waitUntil([] { return !CUserInfoManager::Instance().IsLogin(); }));
    test::settle();
    EXPECT_FALSE(ZVHudAlert::sharedZVHudAlert().isShown());

    service.clearFaults();
    ASSERT_TRUE(retry());
    ASSERT_TRUE(test::waitUntil([] { return settings().logIn() && !settings().cloudIn(); }));
    EXPECT_EQ(userListCount(), lists);
}

} // namespace
