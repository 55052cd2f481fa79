#include "app/account/login/ZVLogInWindowController.h"

#include "app/account/AccountNotifications.h"
#include "app/account/login/ZVLogInZevaView.h"
#include "app/account/login/ZVSelectLogInView.h"
#include "app/account/provider/ZVThirdparyLoginView.h"
#include "app/account/registration/ZVRegisteredMail.h"
#include "app/account/registration/ZVRegisteredPhone.h"
#include "app/account/registration/ZVRegisteredView.h"
#include "app/foundation/InterfaceFlags.h"
#include "app/kit/overlays/NetworkNotice.h"
#include "platform/Notifications.h"

namespace {

QString messageOf(const zv::Notification& failure)
{
    return failure.userInfo.value(ZVErrorMessageKey).toString();
}

} // namespace

ZVLogInWindowController::~ZVLogInWindowController()
{
    if (isShown())
        gIsChildPanelShown = false;
    delete sheet_;
}

void ZVLogInWindowController::setParentsWindow(QWidget* window)
{
    if (window == parentsWindow_)
        return;
    logInWindowDisplay(false);
    delete sheet_;
    parentsWindow_ = window;
}

void ZVLogInWindowController::logInWindowDisplay(bool display)
{
    if (display) {
        window()->activateWindow();
        openSelectLogInWindow();
    } else if (isShown()) {
        gIsChildPanelShown = false;
        sheet_->dismiss();
    }
}

QWidget* ZVLogInWindowController::window()
{
    if (!sheet_) {
        buildWindow();
        observeOutcomes();
    }
    return sheet_;
}

void ZVLogInWindowController::buildWindow()
{
    using Self = ZVLogInWindowController;
    sheet_ = new LoginSheet(parentsWindow_);
    selectLoginView_ = sheet_->add<ZVSelectLogInView>();
    loginZevaView_ = sheet_->add<ZVLogInZevaView>();
    registeredView_ = sheet_->add<ZVRegisteredView>();
    registeredPhoneView_ = sheet_->add<ZVRegisteredPhone>();
    registeredMailView_ = sheet_->add<ZVRegisteredMail>();
    thirdparyLoginView_ = sheet_->add<ZVThirdparyLoginView>();

    const auto closeWindow = [this] { logInWindowDisplay(false); };
    const auto openRegisterWindow = [this] { openIfOnline(LoginUIType::Registration); };
    connect(sheet_, &LoginSheet::closeRequested, this, closeWindow);
    connect(thirdparyLoginView_, &ZVThirdparyLoginView::closeRequested, this, closeWindow);
    connect(selectLoginView_, &ZVSelectLogInView::logInClick, this, &Self::logInClick);
    connect(selectLoginView_, &ZVSelectLogInView::regByZeva, this, openRegisterWindow);
    connect(loginZevaView_, &ZVLogInZevaView::regByZeva, this, openRegisterWindow);
    connect(loginZevaView_, &ZVLogInZevaView::otherLogIn, this, &Self::openSelectLogInWindow);
    connect(registeredView_, &ZVRegisteredView::clickExistAccountLogin, this, &Self::openSelectLogInWindow);
    // Later, so that the confirmation panels do not take the first code or mail for one that was sent again.
    connect(registeredView_, &ZVRegisteredView::codeSent, sheet_,
            std::bind_front(&Self::openPhoneCheckViewByPhoneNumber, this), Qt::QueuedConnection);
    connect(registeredView_, &ZVRegisteredView::mailSent, sheet_,
            std::bind_front(&Self::openEMailCheckViewByEMail, this), Qt::QueuedConnection);
}

void ZVLogInWindowController::observeOutcomes()
{
    using zv::notifications::observe;
    for (const char* name : {zvNotificationZevaLoginDidFinish, zvNotificationQQLoginDidFinish,
                             zvNotificationWechatLoginDidFinish, zvNotificationSinaLoginDidFinish})
        observe(name, sheet_, [this] { Q_EMIT logInScuess(false); });
    for (const char* name :
         {zvNotificationQQLoginDidFail, zvNotificationWechatLoginDidFail, zvNotificationSinaLoginDidFail})
        observe(name, sheet_, [this](const zv::Notification& failure) { Q_EMIT logInFailed(messageOf(failure)); });

    observe(zvNotificationZevaLoginDidFail, sheet_,
            [this](const zv::Notification& failure) { zevaLoginFailed(messageOf(failure)); });
    observe(ZVInvalidVerification, sheet_, [this] { alertError("验证码无效,请重新输入"); });
    observe(zvNotificationZevaTelRegSucceed, sheet_, [this] {
        if (isShown())
            openSelectLogInWindow();
    });
}

void ZVLogInWindowController::setwindowFrameWithLoginUIType(LoginUIType type)
{
    struct Page {
        LoginPanel* panel;
        QSize size;
        std::optional<LoginMethod> provider = {};
    };
    const std::map<LoginUIType, Page> pages{
        {LoginUIType::QQ, {thirdparyLoginView_, {730, 500}, LoginMethod::QQ}},
        {LoginUIType::Weibo, {thirdparyLoginView_, {860, 450}, LoginMethod::Weibo}},
        {LoginUIType::WeChat, {thirdparyLoginView_, {512, 530}, LoginMethod::WeChat}},
        {LoginUIType::Account, {loginZevaView_, {320, 442}}},
        {LoginUIType::Chooser, {selectLoginView_, {320, 494}}},
        {LoginUIType::Registration, {registeredView_, {320, 501}}},
        {LoginUIType::SmsCode, {registeredPhoneView_, {320, 343}}},
        {LoginUIType::ActivationMail, {registeredMailView_, {320, 312}}},
    };
    const Page& page = pages.at(type);
    gIsChildPanelShown = true;
    sheet_->showPanel(page.panel, page.size, page.panel->backgroundColor());
    if (page.provider)
        thirdparyLoginView_->updateWebViewWith(*page.provider);
}

void ZVLogInWindowController::openIfOnline(LoginUIType type)
{
    if (zv::requireNetwork(sheet_))
        setwindowFrameWithLoginUIType(type);
}

void ZVLogInWindowController::logInClick(ZVLogInButtonView::LogInType type)
{
    using Button = ZVLogInButtonView::LogInType;
    constexpr std::pair<Button, LoginUIType> kPanels[] = {
        {Button::QQ, LoginUIType::QQ},
        {Button::WeChat, LoginUIType::WeChat},
        {Button::Weibo, LoginUIType::Weibo},
        {Button::Account, LoginUIType::Account},
    };
    for (const auto& [button, panel] : kPanels) {
        if (button == type)
            openIfOnline(panel);
    }
}

void ZVLogInWindowController::openPhoneCheckViewByPhoneNumber(const Registration& registration)
{
    setwindowFrameWithLoginUIType(LoginUIType::SmsCode);
    registeredPhoneView_->showView(registration);
}

void ZVLogInWindowController::openEMailCheckViewByEMail(const Registration& registration)
{
    setwindowFrameWithLoginUIType(LoginUIType::ActivationMail);
    registeredMailView_->showView(registration);
}

void ZVLogInWindowController::zevaLoginFailed(const QString& message)
{
    // The sign-in that follows a registration starts from a panel that has no error line.
    if (loginZevaView_->isInWindow())
        loginZevaView_->showErrorTip(message);
    else
        alertError(message);
}

void ZVLogInWindowController::alertError(const QString& message)
{
    ZVHudAlert::alertWithWindow(sheet_, ZVHudAlert::Type::Error, message);
}
