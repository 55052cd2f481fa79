#include "app/account/login/ZVListTipsView.h"
#include "app/account/login/ZVLogInWindowController.h"
#include "app/account/registration/ZVRegisteredView.h"
#include "app/foundation/InterfaceFlags.h"
#include "app/kit/buttons/ReturnPresses.h"
#include "comm/config/CServerConfig.h"
#include "platform/Reachability.h"
#include "tests/app/account/AccountTest.h"
#include "tests/support/ManualClock.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

/// The login window over a stand-in for the main window, which closes it on an outcome as the real one does.
class LoginWindowTest : public AccountTest {
protected:
    LoginWindowTest()
    {
        zv::applyTheme(*qApp);
        mainWindow.resize(1000, 670);
        mainWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
        login.setParentsWindow(&mainWindow);
        const auto close = [this] { login.logInWindowDisplay(false); };
        QObject::connect(&login, &ZVLogInWindowController::logInScuess, &mainWindow, close);
        QObject::connect(&login, &ZVLogInWindowController::logInFailed, &mainWindow, close);
    }

    /// The control of that name that can be seen, if any.
    template <class Widget = QWidget>
    Widget* shown(const QString& name)
    {
        const QList<Widget*> widgets = mainWindow.findChildren<Widget*>(name);
        const auto visible = std::ranges::find_if(widgets, &QWidget::isVisible);
        return visible == widgets.end() ? nullptr : *visible;
    }

    bool appears(const QString& name)
    {
        return test::waitUntil([&] { return shown(name); });
    }
    void click(const QString& name) { QTest::mouseClick(shown(name), Qt::LeftButton, {}, QPoint(8, 8)); }
    QString textOf(const QString& name) { return shown<zv::Label>(name)->text(); }
    QString valueOf(const QString& name) { return shown<zv::InputBox>(name)->stringValue(); }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    void type(const QString& name, const QString& text)
    {
        QLineEdit* field = shown<zv::InputBox>(name)->label();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    void open(const QString& choice)
    {
        login.logInWindowDisplay(true);
        click(choice);
    }

    void fillForm(const QString& accountField, const QString& account, const QString& password, const QString& again)
    {
        type(accountField, account);
        type("txtNickname", "listener_1");
        type("txtPassword", password);
        type("txtPasswordVerify", again);
        press(Qt::Key_Return);
    }

    bool alerts(const QString& message, ZVHudAlert::Type type = ZVHudAlert::Type::Error)
    {
        const ZVHudAlert& hud = ZVHudAlert::sharedZVHudAlert();
        return test::waitUntil([&] { return hud.message() == message && hud.alertType() == type; });
    }

    bool closesSignedIn()
    {
        return test::waitUntil([&] { return !login.isShown(); }) && !user().sid.isEmpty();
    }

    QWidget mainWindow;
    ZVLogInWindowController& login = ZVLogInWindowController::shareWindowController();
};

TEST_F(LoginWindowTest, TheChooserNeedsTheAgreementAndANetwork)
{
    login.logInWindowDisplay(true);
    click("btnCheckProtocol");
    EXPECT_FALSE(shown("btnZeva")->isEnabled());
    EXPECT_TRUE(shown("btnRegistered")->isEnabled());
    EXPECT_TRUE(gIsChildPanelShown);
    press(Qt::Key_Escape);
    EXPECT_FALSE(gIsChildPanelShown);

    zv::Reachability::instance().force(zv::Reachability::Status::NotReachable);
    open("btnZeva");
    EXPECT_TRUE(alerts("无法连接网络，操作失败。"));
    EXPECT_TRUE(shown("selectLoginView"));
}

TEST_F(LoginWindowTest, TheReviewSwitchLeavesOnlyTheAccount)
{
    CServerConfig::GetInstance().SetMacAppStoreReview(true);
    login.logInWindowDisplay(true);
    EXPECT_FALSE(shown("btnQQ") || shown("btnRegistered"));
    click("btnZeva");
    EXPECT_FALSE(shown("btnForgetPassword") || shown("btnOtherLogin"));
}

TEST_F(LoginWindowTest, FailedSignInsSayWhyAndKeepWhatWasTyped)
{
    const auto errorAfterReturn = [this] {
        press(Qt::Key_Return);
        EXPECT_TRUE(test::waitUntil([this] { return !textOf("txtError").isEmpty(); }));
        return textOf("txtError");
    };
    zv::pressFocusedButtonsWithReturn(*qApp);
    open("btnZeva");
    auto* autoLogin = shown<QCheckBox>("btnAutoLogin");
    autoLogin->setFocus();
    EXPECT_EQ(errorAfterReturn(), "还没有输入登录名哦") << "Return on the automatic-login box signs in as well";
    EXPECT_TRUE(autoLogin->isChecked());
    type("userNameText", "nobody");
    EXPECT_EQ(errorAfterReturn(), "还没有输入密码哦");
    type("passwordText", "wrong");
    EXPECT_EQ(errorAfterReturn(), "该用户不存在，请核实后重新输入。");
    type("userNameText", "demo");
    EXPECT_EQ(errorAfterReturn(), "登录名或密码错误，请重新输入。");

    type("passwordText", "demo1234");
    service.stop();
    EXPECT_EQ(errorAfterReturn(), "Zeva登录失败,请稍后再试");
    service.start();
    click("logIn");
    ASSERT_TRUE(closesSignedIn());

    open("btnZeva");
    EXPECT_EQ(valueOf("userNameText"), "demo");
    EXPECT_EQ(valueOf("passwordText"), "");
}

TEST_F(LoginWindowTest, TabStaysWithinTheWindow)
{
    QLineEdit behind(&mainWindow);
    behind.show();
    open("btnZeva");
    press(Qt::Key_Tab);
    EXPECT_TRUE(shown("passwordText")->hasFocus());
    for (int presses = 0; presses < 8; ++presses) {
        press(Qt::Key_Tab);
        EXPECT_FALSE(behind.hasFocus());
    }
}

TEST_F(LoginWindowTest, ANewListenerRegistersByPhone)
{
    test::ManualClock clock;
    open("btnRegistered");
    fillForm("txtPhoneNumber", "12345678901", "123456", "1234567");
    EXPECT_EQ(textOf("txtPhoneNumberTips"), "请输入符合规范的中国大陆手机号码。");
    EXPECT_EQ(textOf("txtPasswordTips"), "两次输入密码不一致，请重新输入。");
    fillForm("txtPhoneNumber", test::kDemoAccount.phone, "abc123", "abc123");
    EXPECT_TRUE(alerts("该手机号已注册，请直接登录"));
    EXPECT_EQ(valueOf("txtPassword"), "abc123");

    service.addFault({.match = "send_sms", .kind = test::Fault::Kind::Hold});
    fillForm("txtPhoneNumber", "13512345678", "abc123", "abc123");
    EXPECT_EQ(shown<ZVLogInButtonView>("btnRegistered")->cellLabelText(), "注册中…");
    EXPECT_FALSE(shown("btnRegistered")->isEnabled());
    service.clearFaults();
    ASSERT_TRUE(appears("registeredPhoneView"));
    EXPECT_EQ(textOf("txtTime"), "60秒重新发送");
    clock.advance(59s);
    EXPECT_EQ(textOf("txtTime"), "1秒重新发送");
    clock.advance(1s);
    click("btnSendVerification");
    EXPECT_TRUE(alerts("验证码已发送，请注意查收", ZVHudAlert::Type::Success));

    type("txtSecurityCode", "00000");
    click("btnLogin");
    EXPECT_TRUE(alerts("验证码错误"));
    type("txtSecurityCode", service.outbox().last().code);
    click("btnLogin");
    ASSERT_TRUE(closesSignedIn());
    EXPECT_EQ(user().nickName, "listener_1");
    EXPECT_TRUE(user().is_autologin);
}

TEST_F(LoginWindowTest, AMailRegistrationCompletesTheAddressAndWaitsForTheLink)
{
    open("btnRegistered");
    shown<ZVRegisteredView>("registeredView")->initControl(false);
    type("txtMail", "me@");
    type("txtMail", "me@ina");
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(valueOf("txtMail"), "me@sina.com");
    EXPECT_FALSE(ZVListTipsView::shareView().isVisable());

    // An address without a web-mail site keeps the browser shut.
    fillForm("txtMail", "me@localhost", "abc123", "abc123");
    ASSERT_TRUE(appears("registeredMailView"));
    click("btnLogin");
    click("btnLogin");
    EXPECT_TRUE(alerts("账号尚未激活，请先点击验证邮件中的链接"));
    (void)service.get("US/mail/confirm?token=" + service.outbox().last().code);
    click("btnLogin");
    EXPECT_TRUE(closesSignedIn());
}

TEST_F(LoginWindowTest, EachProviderSignsInThroughItsPage)
{
    const std::pair<const char*, zvsync::LoginType> providers[] = {{"btnQQ", zvsync::LoginType::QQ},
                                                                   {"btnMicroBlog", zvsync::LoginType::Weibo},
                                                                   {"btnWeChat", zvsync::LoginType::WeChat}};
    for (const auto& [button, loginType] : providers) {
        SCOPED_TRACE(button);
        open(button);
        ASSERT_TRUE(appears("webView"));
        // The page gives its button the focus, but does not say when.
        ASSERT_TRUE(test::waitUntil([this] {
            if (shown("webView")) {
                press(Qt::Key_Return);
                QTest::qWait(250);
            }
            return !login.isShown();
        }));
        EXPECT_EQ(user().loginType, loginType);
        manager().loginOut();
    }
}

TEST_F(LoginWindowTest, EscapeClosesTheWindowFromAProvidersPage)
{
    open("btnQQ");
    ASSERT_TRUE(appears("webView"));
    ASSERT_TRUE(shown("webView")->isAncestorOf(QApplication::focusWidget()));
    press(Qt::Key_Escape);
    // No waiting: the browser hands the key back in a test, after a while, but not on a real desktop.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(login.isShown());
    EXPECT_FALSE(gIsChildPanelShown);
}

TEST_F(LoginWindowTest, AProviderPageThatCannotLoadIsAFailure)
{
    QSignalSpy failed(&login, &ZVLogInWindowController::logInFailed);
    service.stop();
    open("btnQQ");
    ASSERT_TRUE(test::waitUntil([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(failed[0][0].toString(), "登录失败");
}

} // namespace
