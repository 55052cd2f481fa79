#include "app/account/ZVPlayTotalMgr.h"
#include "app/storage/ZVXKDBManager.h"
#include "tests/app/account/AccountTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualClock.h"

#include <QSignalSpy>

using namespace std::chrono_literals;
using test::Fault;

namespace {

constexpr char kPhone[] = "13512345678";

class LoginManagerTest : public AccountTest {
protected:
    QString requestCode(const QString& phone, int type = LoginManager::kForRegistration)
    {
        return outcomeOf(zvNotificationZevaGetCodeFinish, zvNotificationZevaRegGetCodeFail,
                         [&] { manager().getTelVerifyCodeWithTelum(phone, type); });
    }

    QString registerPhone(const QString& code)
    {
        return outcomeOf(zvNotificationZevaTelRegSucceed, zvNotificationZevaTelRegFail,
                         [&] { manager().registWithTelNum(kPhone, code, "新来的听众", "a&b=c+1%41"); });
    }

    QString lastCode() const { return service.outbox().last().code; }
    void followLastLink() const { (void)service.get("US/mail/confirm?token=" + lastCode()); }
};

TEST_F(LoginManagerTest, SignInFillsTheRecordAndKeepsThePasswordOnlyForAutomaticLogin)
{
    const test::LogCapture log;
    ASSERT_EQ(signInAs("member", "member1234", false), "ok");
    EXPECT_EQ(user().uid, "500002");
    EXPECT_EQ(user().nickName, test::kMemberAccount.nick);
    EXPECT_EQ(user().vip.vip_level, 3);
    EXPECT_EQ(user().vip.mp3_balance, 300);
    EXPECT_EQ(user().pwd, "");
    EXPECT_FALSE(manager().tryAutoLogin());

    ASSERT_EQ(signInAs(test::kDemoAccount.phone, "demo1234"), "ok");
    EXPECT_EQ(user().pwd, "demo1234");
    EXPECT_THAT(log.lines().filter("q="), testing::IsEmpty());
}

TEST_F(LoginManagerTest, EveryWayOfFailingHasItsMessageAndSignsNobodyIn)
{
    EXPECT_FALSE(manager().loginWithAccount("demo", "", true));
    EXPECT_EQ(signInAs("demo", "wrong"), "密码错误");
    EXPECT_EQ(signInAs("nobody&username=demo", "demo1234"), "用户名不存在");

    const std::pair<QByteArray, QString> replies[] = {
        {"not JSON", "Zeva登录失败,请稍后再试"},
        {"{'result':'fail'}", "登录失败"},
        {R"({"result":"fail","msg":"it's late"})", "it's late"},
        {R"({"result":"succ","uid":7})", "服务器出错，请稍后再试"},
    };
    for (const auto& [reply, message] : replies) {
        answerOnce("login_zv", reply);
        EXPECT_EQ(signInAs("demo", "demo1234"), message);
    }

    const auto signInByQQ = [] {
        return outcomeOf(zvNotificationQQLoginDidFinish, zvNotificationQQLoginDidFail,
                         [] { manager().sendQQLoginRequest("token", "60"); });
    };
    answerOnce("login_by_qq", R"({"result":"succ","uid":7,"sid":"8"})");
    EXPECT_EQ(signInByQQ(), "服务器出错请稍后再试") << "a record without a name is not a success";
    service.stop();
    EXPECT_EQ(signInByQQ(), "QQ登录失败,请稍后再试");
    EXPECT_FALSE(CUserInfoManager::Instance().HasUser());
}

TEST_F(LoginManagerTest, AllowancesOverrideTheTopLevelAndAnEmptyNicknameFallsBackToTheName)
{
    answerOnce("login_zv", "{'result':'succ','uid':9007199254740993,'sid':'8','vip_lev':1,"
                           "'dcinfo':'vip_lev-3;bad;ape-1-2;mp3-20','userInfo':{'nickName':'','name':'user01'}}");
    ASSERT_EQ(signInAs("a", "b"), "ok");
    EXPECT_EQ(user().uid, "9007199254740993");
    EXPECT_EQ(user().nickName, "user01");
    EXPECT_EQ(std::tuple(user().vip.vip_level, user().vip.mp3_balance, user().vip.ape_balance), std::tuple(3, 20, 0));
}

TEST_F(LoginManagerTest, TheSessionCheckReportsOnlyACancelledAccount)
{
    test::ManualClock clock;
    test::signIn(service);
    QSignalSpy cancelled(&manager(), &LoginManager::validateLoginWith);
    manager().validateLoginUser(true);
    manager().validateLoginUser(true);

    (void)service.get("_control/accounts/end-sessions?uid=500001");
    clock.advance(10s);
    ASSERT_TRUE(test::waitUntil([&] { return service.requests("validate_ext").size() == 1; }));

    // A held reply would hang this thread if the check waited for it.
    service.addFault({.match = "validate_ext", .kind = Fault::Kind::Hold});
    clock.advance(10s);
    ASSERT_TRUE(test::waitUntil([&] { return service.requests("validate_ext").size() == 2; }));
    EXPECT_TRUE(cancelled.isEmpty());
    (void)service.get("_control/accounts/delete?uid=500001");
    service.clearFaults();
    EXPECT_TRUE(test::waitUntil([&] { return cancelled.size() == 1; }));
}

TEST_F(LoginManagerTest, APhoneRegistersWithItsCodeAndSignsInAfterTheServiceRestarts)
{
    EXPECT_EQ(registerPhone("12345"), "注册失败，请稍后再试") << "no code was asked for";
    EXPECT_EQ(requestCode(test::kDemoAccount.phone), "该手机号已注册，请直接登录");
    ASSERT_EQ(requestCode(kPhone), "ok");
    EXPECT_TRUE(service.requests("send_sms").last().params["tm"].endsWith("000"));

    EXPECT_EQ(registerPhone("0&code=" + lastCode()), "验证码错误");
    EXPECT_EQ(outcomeOf(zvNotificationZevaVerifyTCTFinish, zvNotificationZevaRegVeriCodeFail,
                        [&] { manager().verifyInfoWithTelnum(kPhone, lastCode()); }),
              "ok");
    ASSERT_EQ(registerPhone(lastCode()), "ok");

    service.restart();
    ASSERT_EQ(signInAs(kPhone, "a&b=c+1%41"), "ok");
    EXPECT_EQ(user().nickName, "新来的听众");
    EXPECT_EQ(
        outcomeOf(zvNotificationAutologinDidFinish, zvNotificationAutologinDidFail, [] { manager().tryAutoLogin(); }),
        "ok");
}

TEST_F(LoginManagerTest, AUserNameRegistersEitherWayAndIsSignedIn)
{
    for (const bool isFree : {false, true}) {
        const QString name = isFree ? "免费_1" : "普通_2";
        EXPECT_EQ(outcomeOf(zvNotificationZevaLoginDidFinish, zvNotificationZevaRegDidFail,
                            [&] { manager().regWithUserName(name, "nickname", "pa+ss&1", "12345", isFree); }),
                  "ok");
        EXPECT_EQ(user().name, name);
    }
    EXPECT_FALSE(service.requests("sign_uname.jsp").last().params.contains("sx"));
}

TEST_F(LoginManagerTest, BindingsChangeAndAreReadBack)
{
    test::signIn(service);
    const auto readBindings = [] {
        return outcomeOf(ZVNotificationGetBindingInfoFinish, ZVNotificationGetBindingInfoFail, [] {
            manager().getBindInfo();
            manager().getBindInfo();
        });
    };
    service.addFault({.match = "getBindInfo", .kind = Fault::Kind::Drop, .times = 1});
    EXPECT_EQ(readBindings(), "验证绑定信息失败，请稍后再试");
    ASSERT_EQ(readBindings(), "ok");
    EXPECT_EQ(service.requests("getBindInfo").size(), 2);
    EXPECT_EQ(manager().bindInfoTelNumber(), test::kDemoAccount.phone);

    ASSERT_EQ(outcomeOf(zvNotificationZevaSendVerifyEmailFinish, zvNotificationZevaSendVerifyEmailFail,
                        [] { manager().sendVerifyEmailWithEmailAdress("a&b@mail.test", 1, "bind"); }),
              "ok");
    followLastLink();
    ASSERT_EQ(requestCode(test::kDemoAccount.phone, LoginManager::kUnbind), "ok");
    ASSERT_EQ(outcomeOf(zvNotificationZevaUnchainBindingTelphoneFinish, zvNotificationZevaUnchainBindingTelphoneFail,
                        [&] { manager().bindingTel(test::kDemoAccount.phone, lastCode(), LoginManager::kUnbind, ""); }),
              "ok");

    ASSERT_EQ(readBindings(), "ok");
    EXPECT_EQ(manager().bindInfoTelNumber(), "");
    EXPECT_EQ(manager().bindInfoEmail(), "a&b@mail.test");
}

TEST_F(LoginManagerTest, OnlyAValidNewPasswordIsSent)
{
    test::signIn(service);
    const auto change = [](const char* from, const char* to) {
        return outcomeOf(ZVNotificationModifyPasswordFinish, ZVNotificationModifyPasswordFail,
                         [&] { manager().modifyPassword(from, to); });
    };
    manager().modifyPassword("demo1234", "123456");
    EXPECT_EQ(change("x", "better99"), "原密码错误");
    EXPECT_EQ(change("demo1234", "better99"), "ok");
    EXPECT_EQ(service.requests("change_password").size(), 2);
    EXPECT_EQ(signInAs("demo", "better99"), "ok");
}

TEST_F(LoginManagerTest, ARestartedCountdownRunsOnce)
{
    test::ManualClock clock;
    QSignalSpy ticks(&manager(), &LoginManager::loginAndRegeistSMSTimerChange);
    manager().startSMSCountTimer();
    manager().startSMSCountTimer();
    clock.advance(2min);
    ASSERT_EQ(ticks.size(), 61);
    EXPECT_EQ((QVariantList{ticks[0][0], ticks[59][0], ticks[60][0]}), (QVariantList{59, 0, 0}));
}

class PlayTotalTest : public AccountTest {
protected:
    static bool totalBecomes(qint64 total)
    {
        return test::waitUntil([=] { return ZVPlayTotalMgr::shareIns().currentUser_getPlayTotal() == total; });
    }
};

TEST_F(PlayTotalTest, CountsOnTopOfTheLargerTotalForEachUser)
{
    ZVPlayTotalMgr& totals = ZVPlayTotalMgr::shareIns();
    ZVXKDBManager& database = ZVXKDBManager::sharedZVXKDBManager();
    database.ek2v_save_playtotal(90'000, test::kMemberAccount.uid);

    test::signIn(service);
    ASSERT_TRUE(totalBecomes(test::kDemoAccount.playCount));
    totals.currentUser_increasePlayTotal();
    manager().loginOut();
    ASSERT_TRUE(totalBecomes(0));
    EXPECT_EQ(database.ek2v_playtotal_forUser(test::kDemoAccount.uid), test::kDemoAccount.playCount + 1);

    EXPECT_EQ(
        outcomeOf(ZVPlayTotalChangeNotification, "", [&] { manager().loginWithAccount("member", "member1234", true); }),
        "ok");
    EXPECT_EQ(totals.currentUser_getPlayTotal(), 90'000);
}

TEST_F(PlayTotalTest, ARetryUsesTheRenewedSession)
{
    ZVPlayTotalMgr& totals = ZVPlayTotalMgr::shareIns();
    service.addFault({.match = "play/count"});
    test::signIn(service);
    ASSERT_TRUE(test::waitUntil([&] { return !service.requests("play/count").isEmpty(); }));
    totals.currentUser_increasePlayTotal();
    EXPECT_EQ(totals.currentUser_getPlayTotal(), 0);

    service.clearFaults();
    (void)service.get("_control/accounts/end-sessions?uid=500001");
    ASSERT_TRUE(manager().tryAutoLogin());
    EXPECT_TRUE(totalBecomes(test::kDemoAccount.playCount));
}

} // namespace
