/*
 * Builds the mail variant of the confirmation step on top of ConfirmationPanel, which keeps the
 * submitted data and the countdown. Both jobs of the button run through one slot, and the outcome
 * of a resend comes back as a notification.
 */
#include "app/account/registration/ZVRegisteredMail.h"

#include "app/account/LoginManager.h"
#include "app/account/Validators.h"
#include "app/kit/overlays/WebPage.h"

namespace {

QWidget* makeWarning()
{
    zv::Label* warning = zv::login::makeCaption("txtWarningMessage", "如未收到，请查看垃圾邮件");
    warning->setTextColor(zv::theme::kBorderStrong);
    return warning;
}

} // namespace

ZVRegisteredMail::ZVRegisteredMail()
    : ConfirmationPanel({"registeredMailView", "验证邮箱", "验证邮件已发送至", "前往邮箱验证"}, makeWarning())
{
    connect(btnLogin(), &QAbstractButton::clicked, this, &ZVRegisteredMail::clickEMailBtn);
    onResent(zvNotificationZevaResendActiveFinish, "验证邮件已经重新发送");
    alertOnFailure(zvNotificationZevaResendActiveFail);
}

void ZVRegisteredMail::resend()
{
    const auto& [email, nickName, password] = registration();
    LoginManager::instance().regWithEmail(email, nickName, password, LoginMethod::SendActivationEmail);
}

void ZVRegisteredMail::clickEMailBtn()
{
    // std::exchange sets the flag and returns its old value, so the first click falls through to
    // the mail site and the next one signs in. If no site is found for the address, the button is
    // still relabelled and nothing opens.
    if (std::exchange(hasOpenedMail_, true))
        return signIn();
    btnLogin()->setCellLabelText("完成验证并登录");
    if (const std::optional<QString> site = parseEmailAdressToUrl(registration().account))
        zv::openWebPage(*site, this);
}
