#include "comm/request/RequestIdentity.h"
#include "dbmgr/ZVDBService/ZVDBUserService.h"
#include "platform/Notifications.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SignIn.h"

#include "comm/cipher/QueryCipher.h"

#include <QDirIterator>

using namespace std::chrono_literals;
using test::Fault;
using testing::ElementsAre;
using zvsync::CUserInfo;
using zvsync::LoginStatus;
using zvsync::UserManager;

namespace {

/// Everything that the bridge announces and asks for, in order.
class Trace : public QObject {
public:
    Trace()
    {
        using Bridge = CUserInfoManager;
        using zv::notifications::observe;
        Bridge* bridge = &Bridge::Instance();
        connect(bridge, &Bridge::userLoadRequested, this, [this](const QString& uid) { lines_ << "load " + uid; });
        connect(bridge, &Bridge::userResetRequested, this, [this] { lines_ << "reset"; });
        connect(bridge, &Bridge::syncStartRequested, this, [this] { lines_ << "sync"; });
        connect(bridge, &Bridge::syncStopRequested, this, [this] { lines_ << "stop"; });
        observe(zvNotificationAutologinDidFinish, this, [this] { lines_ << "finished"; });
        observe(zvNotificationAutologinDidFail, this,
                [this](const zv::Notification& note) { lines_ << "failed:" + note.object.toString(); });
        observe(zvNotificationLoginStateChanged, this,
                [this](const zv::Notification& note) { lines_ << note.object.toString(); });
    }

    /// The lines since the last call, once one of them begins with `last`.
    QStringList until(const QString& last)
    {
        const auto matches = [&](const QString& line) { return line.startsWith(last); };
        EXPECT_TRUE(test::waitUntil([&] { return std::ranges::any_of(lines_, matches); }));
        test::settle();
        return std::exchange(lines_, {});
    }

private:
    QStringList lines_;
};

UserManager& core()
{
    return UserManager::GetUserMgr();
}

QByteArray enciphered(const QByteArray& reply)
{
    return *DesEncryptToBase64(GetSessionId(), reply);
}

class UserManagerTest : public testing::Test {
protected:
    /// Leaves the demo user stored as a run that ended without signing out leaves it, and nobody signed in.
    CUserInfo storeDemoUser()
    {
        const CUserInfo user = test::signIn(service);
        CUserInfoManager::Instance().Logout();
        test::settle();
        zvsync::ZVDBUserService::GetInstance().SetSid(user.uid, user.sid);
        return user;
    }

    test::DevService service;
};

TEST_F(UserManagerTest, WithoutAUserAnswersDefaultsAndChangesNothing)
{
    Trace trace;
    core().SetVipLevel(3);
    CUserInfoManager::Instance().Logout();
    EXPECT_FALSE(core().SetUserInfo({.status = LoginStatus::SignedIn, .uid = "7", .name = "no session"}));
    EXPECT_FALSE(CUserInfoManager::Instance().TryAutoLogin());

    EXPECT_EQ(core().GetUid(), "0");
    EXPECT_EQ(core().GetVip(), std::nullopt);
    EXPECT_EQ(core().GetLevel(), -1);
    EXPECT_EQ(core().GetConstellation(), -1);
    EXPECT_FALSE(core().SetUserInfo(std::nullopt));
    EXPECT_THAT(trace.until("0"), ElementsAre("reset", "0"));
}

TEST_F(UserManagerTest, SignInLoadsListsAndLogoutEndsTheSession)
{
    Trace trace;
    const CUserInfo user = test::signIn(service);
    EXPECT_THAT(trace.until("1"), ElementsAre("load 500001", "sync", "1"));
    EXPECT_EQ(RequestIdentity::shared().sessionId(), user.sid);

    CUserInfoManager::Instance().Logout();
    EXPECT_THAT(trace.until("0"), ElementsAre("stop", "reset", "0"));
    EXPECT_EQ(RequestIdentity::shared().userId(), "0");
    const QString check = "u.s?type=validate_ext&uid=500001&sid=" + user.sid;
    EXPECT_TRUE(test::waitUntil([&] { return service.get(check).body.contains("error_sid_invalid"); }));
    EXPECT_FALSE(CUserInfoManager::Instance().TryAutoLogin()) << "who signed out stays signed out at the next start";
    EXPECT_EQ(CUserInfoManager::Instance().ReadLastLogin()->name, "demo");
}

TEST_F(UserManagerTest, DownloadsUsedHereComeOffTheAllowanceOfALaterSignIn)
{
    CUserInfo user = test::signIn(service);
    core().SetMp3Count(3);
    core().SetIsMerged(true);

    user.vip.mp3_balance = 10;
    ASSERT_TRUE(core().SetUserInfo(user));
    EXPECT_EQ(core().GetVip()->mp3_balance, 7);
    EXPECT_EQ(core().GetVip()->mp3_count, 3);
    EXPECT_EQ(core().GetIsMerged(), 1);
}

TEST_F(UserManagerTest, AutomaticLoginRenewsTheSessionAndLoadsListsOnce)
{
    const CUserInfo before = storeDemoUser();
    Trace trace;
    ASSERT_TRUE(CUserInfoManager::Instance().TryAutoLogin());

    EXPECT_THAT(trace.until("1"), ElementsAre("load 500001", "6", "finished", "sync", "1"));
    EXPECT_NE(core().GetSid(), before.sid);
    EXPECT_EQ(zvsync::ZVDBUserService::GetInstance().GetLastUserInfo()->sid, core().GetSid());
    EXPECT_TRUE(core().GetPhoto300().startsWith(service.url("avatar/")));
}

TEST_F(UserManagerTest, ARefusedAutomaticLoginForgetsTheUser)
{
    storeDemoUser();
    zvsync::ZVDBUserService::GetInstance().SetPwd("500001", "a b+/=&x");
    Trace trace;
    ASSERT_TRUE(CUserInfoManager::Instance().TryAutoLogin());

    EXPECT_THAT(trace.until("failed"), ElementsAre("load 500001", "6", "reset", "0", "failed:密码已修改，请重新登录"));
    EXPECT_EQ(service.requests("auto_login").last().params["password"], QByteArray("a%20b%2B%2F%3D%26x").toBase64());
    EXPECT_FALSE(CUserInfoManager::Instance().TryAutoLogin()) << "the next start is not refused again";
}

TEST_F(UserManagerTest, AReplyThatIsLostLeavesTheUserOfflineUntilARetry)
{
    storeDemoUser();
    Trace trace;
    service.addFault({.match = "auto_login", .kind = Fault::Kind::Drop});
    ASSERT_TRUE(CUserInfoManager::Instance().TryAutoLogin());
    EXPECT_THAT(trace.until("2"), ElementsAre("load 500001", "6", "failed:", "8", "2"));
    EXPECT_FALSE(CUserInfoManager::Instance().IsLogin());

    service.clearFaults();
    ASSERT_TRUE(core().AutoLogin());
    EXPECT_THAT(trace.until("1"), ElementsAre("finished", "sync", "1"));
}

TEST_F(UserManagerTest, AReplyThatIsUnreadableOrLacksTheProfileOnlyFails)
{
    const struct {
        Fault fault;
        QString renewedSid; ///< empty where the stored session stays
    } cases[] = {
        {{.kind = Fault::Kind::Corrupt}, ""},
        {{.kind = Fault::Kind::Fail}, ""},
        {{.kind = Fault::Kind::Reply, .body = enciphered(R"({"ret":"succ","sid":"777"})")}, "777"},
    };
    for (auto [fault, renewedSid] : cases) {
        SCOPED_TRACE(renewedSid.toStdString());
        const QString stored = storeDemoUser().sid;
        const QString sid = renewedSid.isEmpty() ? stored : renewedSid;
        Trace trace;
        fault.match = "auto_login";
        service.addFault(fault);
        ASSERT_TRUE(CUserInfoManager::Instance().TryAutoLogin());
        EXPECT_THAT(trace.until("failed"), ElementsAre("load 500001", "6", "failed:"));
        EXPECT_EQ(core().GetStatus(), LoginStatus::SignedIn);
        EXPECT_EQ(core().GetSid(), sid);
        EXPECT_EQ(zvsync::ZVDBUserService::GetInstance().GetLastUserInfo()->sid, sid);

        service.clearFaults();
        ASSERT_TRUE(core().AutoLogin());
        EXPECT_THAT(trace.until("1"), ElementsAre("finished", "sync", "1"));
    }
}

TEST_F(UserManagerTest, ASilentServiceEndsInOfflineAndTheNextUserGetsTheirOwnLists)
{
    storeDemoUser();
    test::ManualClock clock;
    Trace trace;
    service.addFault({.match = "auto_login", .kind = Fault::Kind::Hold});
    ASSERT_TRUE(CUserInfoManager::Instance().TryAutoLogin());
    clock.advance(30s);
    EXPECT_THAT(trace.until("2"), testing::Contains("failed:"));

    test::signIn(service, test::kMemberAccount);
    EXPECT_THAT(trace.until("1"), ElementsAre("load 500002", "sync", "1"));
}

TEST_F(UserManagerTest, ALateReplyDoesNotReachTheNextUser)
{
    storeDemoUser();
    service.addFault({.match = "auto_login", .kind = Fault::Kind::Hold});
    ASSERT_TRUE(CUserInfoManager::Instance().TryAutoLogin());
    ASSERT_TRUE(test::waitUntil([&] { return !service.requests("auto_login").isEmpty(); }));
    const CUserInfo member = test::signIn(service, test::kMemberAccount);

    service.clearFaults();
    EXPECT_FALSE(test::waitUntil([&] { return core().GetSid() != member.sid; }, 300ms));
    EXPECT_EQ(core().GetNickName(), member.nickName);
}

TEST_F(UserManagerTest, AnInvalidSessionIsReportedAfterTheLogout)
{
    test::signIn(service);
    Trace trace;
    core().ChangeStatus(zvsync::UserEvent::SessionInvalid);
    EXPECT_THAT(trace.until("3"), ElementsAre("reset", "0", "reset", "3"));
}

TEST_F(UserManagerTest, AfterARestartWithoutAKeyringNobodyIsSignedIn)
{
    test::signIn(service);
    test::restartClient();
    EXPECT_FALSE(CUserInfoManager::Instance().TryAutoLogin());
    EXPECT_EQ(CUserInfoManager::Instance().ReadLastLogin()->name, "demo");
}

TEST(AutomaticLoginTest, SurvivesARestartThroughTheKeyringAndLeavesThePasswordNowhereElse)
{
    const test::Desktop desktop({.keyring = true});
    const test::DevService service;
    const test::LogCapture log;
    test::signIn(service);
    test::restartClient();
    {
        Trace trace;
        ASSERT_TRUE(CUserInfoManager::Instance().TryAutoLogin());
        EXPECT_THAT(trace.until("1"), testing::Contains("finished"));
    }
    test::restartClient();

    QByteArray written = log.lines().join('\n').toUtf8();
    for (QDirIterator files(test::Home::current().path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        if (!file.fileName().contains("keyring") && file.open(QIODevice::ReadOnly))
            written += file.readAll();
    }
    const QByteArray password = test::kDemoAccount.password;
    ASSERT_TRUE(written.contains("userInfo"));
    written.replace('\0', ""); // so that UTF-16 shows too
    for (const QByteArray& form : {password, password.toBase64().chopped(2), password.toHex(),
                                   service.requests("auto_login").last().rawQuery.toUtf8()})
        EXPECT_FALSE(written.contains(form)) << form.toStdString();
}

} // namespace
