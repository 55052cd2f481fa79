/*
 * Sends the typed SMS code together with the registration data that the base panel keeps, and
 * leaves the button disabled until a notification reports the outcome. Success leads on to
 * signIn(), failure enables the button again.
 */
#include "app/account/registration/ZVRegisteredPhone.h"

#include "app/account/LoginManager.h"
#include "platform/Notifications.h"

ZVRegisteredPhone::ZVRegisteredPhone()
    : ZVRegisteredPhone(zv::login::makeTextField("txtSecurityCode", "请输入短信验证码", "短信验证码"))
{}

// The field goes to the base constructor as well as into a member, so the public constructor
// creates it first and delegates here.
ZVRegisteredPhone::ZVRegisteredPhone(ZVTextControl* codeField)
    : ConfirmationPanel({"registeredPhoneView", "验证手机号", "验证码已发送至", "完成验证并登录"}, codeField),
      txtSecurityCode_(codeField)
{
    setFocusProxy(codeField);
    connect(btnLogin(), &QAbstractButton::clicked, this, &ZVRegisteredPhone::checkOKAndLogin);
    zv::login::submitWithReturn({codeField}, btnLogin());

    onResent(zvNotificationZevaGetCodeFinish, "验证码已发送，请注意查收");
    alertOnFailure(zvNotificationZevaRegGetCodeFail);
    alertOnFailure(zvNotificationZevaTelRegFail);
    // Undoes the disabling in checkOKAndLogin(), so that a mistyped code can be corrected and sent
    // again.
    zv::notifications::observe(zvNotificationZevaTelRegFail, this, [this] { btnLogin()->setEnabled(true); });
    zv::notifications::observe(zvNotificationZevaTelRegSucceed, this, [this] { signIn(); });
}

void ZVRegisteredPhone::reset()
{
    ConfirmationPanel::reset();
    txtSecurityCode_->setStringValue({});
    btnLogin()->setEnabled(true);
}

void ZVRegisteredPhone::resend()
{
    LoginManager::instance().getTelVerifyCodeWithTelum(registration().account, LoginManager::kForRegistration);
}

void ZVRegisteredPhone::checkOKAndLogin()
{
    const QString code = txtSecurityCode_->stringValue();
    if (code.isEmpty())
        return alert(ZVHudAlert::Type::Warning, "请输入验证码");
    // A code is good once, so a second click would report a failure after the success.
    btnLogin()->setEnabled(false);
    // The names bind by position, and the members are all strings: reordering Registration would
    // swap them here without a compile error.
    const auto& [phone, nickName, password] = registration();
    LoginManager::instance().registWithTelNum(phone, code, nickName, password);
}
