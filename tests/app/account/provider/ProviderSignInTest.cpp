#include "app/account/provider/ProviderSignIn.h"

#include "tests/app/account/AccountTest.h"

#include <QUrlQuery>

namespace {

class ProviderSignInTest : public AccountTest {
protected:
    /// Where the provider sends the browser once its user has agreed.
    QString approve(const ProviderSignIn& signIn, const QString& provider, const QString& name = "Ann") const
    {
        const QString state = QUrlQuery(signIn.authorizationAddress()).queryItemValue("state");
        return service.get(QString("stand-in/approve?provider=%1&user=%2&state=%3").arg(provider, name, state))
            .headers["location"];
    }

    static QString finishWeibo(ProviderSignIn& signIn, const QString& callback)
    {
        return outcomeOf(zvNotificationSinaLoginDidFinish, zvNotificationSinaLoginDidFail,
                         [&] { EXPECT_FALSE(signIn.shouldNavigateTo(callback)); });
    }
};

TEST_F(ProviderSignInTest, ASecondSignInStoresItsOwnToken)
{
    for (const QString name : {"Ann", "Bob"}) {
        ProviderSignIn signIn(LoginMethod::Weibo);
        ASSERT_EQ(finishWeibo(signIn, approve(signIn, "weibo", name)), "ok");
        EXPECT_EQ(user().nickName, name);
        EXPECT_EQ(user().accessToken, service.requests("login_by_weibo").last().params["access_token"]);
    }
}

TEST_F(ProviderSignInTest, AGrantForAnotherSignInIsRefusedUnused)
{
    ProviderSignIn ours(LoginMethod::Weibo);
    EXPECT_EQ(finishWeibo(ours, approve(ProviderSignIn(LoginMethod::Weibo), "weibo")), "登录失败");
    EXPECT_TRUE(service.requests("access_token").isEmpty());
}

TEST_F(ProviderSignInTest, OnlyTheCallbackItselfIsTakenForIt)
{
    ProviderSignIn signIn(LoginMethod::Weibo);
    const QString callback = approve(signIn, "weibo");
    for (const QString& lookalike :
         {"http://elsewhere.test/?next=" + callback, QString(callback).replace(".jsp", ".jsp/x"),
          QString(callback).replace("127.0.0.1", "127.0.0.2")})
        EXPECT_TRUE(signIn.shouldNavigateTo(lookalike)) << lookalike.toStdString();
    EXPECT_FALSE(signIn.shouldNavigateTo(service.url("help"))) << "a page of the provider's own site";
    EXPECT_FALSE(signIn.shouldNavigateTo(service.url("US/platform/weibo.jsp?error=denied")));
    EXPECT_EQ(finishWeibo(signIn, QString(callback).replace("?", "?first=1&")), "ok");
}

TEST_F(ProviderSignInTest, AnIncompleteTokenFailsWithoutAskingTheService)
{
    ProviderSignIn weibo(LoginMethod::Weibo);
    service.addFault(
        {.match = "access_token", .kind = test::Fault::Kind::Reply, .body = R"({"access_token":"t","expires_in":1})"});
    EXPECT_EQ(finishWeibo(weibo, approve(weibo, "weibo")), "登录失败");

    ProviderSignIn qq(LoginMethod::QQ);
    EXPECT_EQ(outcomeOf(zvNotificationQQLoginDidFinish, zvNotificationQQLoginDidFail,
                        [&] { (void)qq.shouldNavigateTo(approve(qq, "qq").replace("expires_in", "other")); }),
              "登录失败");
    EXPECT_TRUE(service.requests("login_by").isEmpty());
}

} // namespace
