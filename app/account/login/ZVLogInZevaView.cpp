/*
 * Builds the panel that signs in with an account name and password. reset() loads the last account
 * record into userInfo_ and fills the form from it. A click on the button runs loginByZeva(),
 * which hands the form to LoginManager and puts the button into its waiting state; showErrorTip()
 * or the next reset() brings it back. Choosing another method or registering leaves the panel as a
 * signal.
 */
#include "app/account/login/ZVLogInZevaView.h"

#include "app/account/LoginManager.h"
#include "app/account/login/ZVInputView.h"
#include "app/kit/buttons/ReturnPresses.h"
#include "app/kit/overlays/WebPage.h"
#include "comm/config/CServerConfig.h"
#include "dbmgr/ZVDBService/ZVDBUserService.h"
#include "platform/ServiceSettings.h"

#include <QCheckBox>

using namespace zv::login;

namespace {

void forgetPassword(QWidget* view)
{
    zv::openWebPage(zv::serviceAddress("userCentre") + "US/zezo/login2015new/findPwd.jsp", view);
}

} // namespace

ZVLogInZevaView::ZVLogInZevaView()
    : LoginPanel("loginZevaView", "Zeva账号登录"), inputView_(new ZVInputView), txtError_(makeErrorLine("txtError")),
      btnAutoLogin_(new QCheckBox("自动登录")), logIn_(makePrimaryButton("logIn", "登录"))
{
    inputView_->userNameText()->setIsTips(false);
    btnAutoLogin_->setObjectName("btnAutoLogin");
    btnAutoLogin_->setFont(zv::theme::font(zv::theme::kFontSmall));
    zv::theme::setTextColor(*btnAutoLogin_, zv::theme::kTextSecondary);
    zv::TextButton* forgotten = makeLink("btnForgetPassword", "忘记密码？", zv::theme::kTextSecondary);
    zv::TextButton* other = makeLink("btnOtherLogin", "其他登录方式", zv::theme::kTextSecondary);
    zv::TextButton* registration = makeLink("btnRegistered", "立即注册");

    QVBoxLayout* column = makeColumn();
    column->addWidget(makeLogo(), 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(makeHeading(accessibleName()));
    column->addSpacing(28);
    column->addWidget(inputView_);
    column->addWidget(txtError_);
    column->addLayout(makeRow({btnAutoLogin_, nullptr, forgotten}));
    column->addSpacing(20);
    column->addWidget(logIn_);
    column->addStretch();
    column->addLayout(makeRow({other, nullptr, registration}));
    for (zv::TextButton* link : {forgotten, other, registration})
        link->setHidden(CServerConfig::GetInstance().IsMacAppStoreReview());

    connect(logIn_, &QAbstractButton::clicked, this, &ZVLogInZevaView::loginByZeva);
    submitWithReturn({inputView_->userNameText(), inputView_->passwordText()}, logIn_);
    zv::pressWithReturnInstead(*btnAutoLogin_, *logIn_); // Return signs in from anywhere in the panel
    // Qt emits clicked for the user's own click and not for setChecked(), so filling the box in
    // reset() does not call SetAutoLogin().
    connect(btnAutoLogin_, &QCheckBox::clicked, this,
            [this](bool isTicked) { userInfo_.SetAutoLogin(isTicked, true); });
    connect(forgotten, &QAbstractButton::clicked, this, [this] { forgetPassword(this); });
    connect(other, &QAbstractButton::clicked, this, &ZVLogInZevaView::otherLogIn);
    connect(registration, &QAbstractButton::clicked, this, &ZVLogInZevaView::regByZeva);
}

void ZVLogInZevaView::reset()
{
    // This comes first because the lines below read userInfo_. With no earlier account the
    // fallback has an empty name and a ticked box.
    userInfo_ = zvsync::ZVDBUserService::GetInstance()
                    .GetLastUserInfoOfType(zvsync::LoginType::Account)
                    .value_or(zvsync::CUserInfo{.is_autologin = true});
    txtError_->setText({});
    btnAutoLogin_->setChecked(userInfo_.is_autologin);
    inputView_->setUserNameValue(userInfo_.name);
    inputView_->setPasswordValue({});
    setWaiting(false);
    // The focus goes to the first field still to be filled: the name when none is remembered, else
    // the password, which was cleared above.
    if (userInfo_.name.isEmpty())
        setFocusProxy(inputView_->userNameText());
    else
        setFocusProxy(inputView_->passwordText());
}

void ZVLogInZevaView::loginByZeva()
{
    const QString account = inputView_->userNameValue();
    const QString password = inputView_->passwordValue();
    // The name is checked first, so two empty fields give the message about the name. With both
    // filled in, the empty text clears an earlier error.
    txtError_->setText(account.isEmpty() ? "还没有输入登录名哦" : password.isEmpty() ? "还没有输入密码哦" : "");
    // The checks above only choose the text. The call is made with empty fields too, and its
    // result alone decides whether the button waits.
    setWaiting(LoginManager::instance().loginWithAccount(account, password, btnAutoLogin_->isChecked()));
}

void ZVLogInZevaView::showErrorTip(const QString& message)
{
    setWaiting(false);
    // Messages are compared as whole strings, so any wording not listed here ends up as the
    // general "wrong name or password".
    if (message == "用户名不存在")
        txtError_->setText("该用户不存在，请核实后重新输入。");
    else if (message == LoginManager::kAccountServiceFailed) // No refusal, so the password may well be right.
        txtError_->setText(message);
    else
        txtError_->setText("登录名或密码错误，请重新输入。");
}

// While disabled, the button takes no second click, so one sign-in is under way at a time from
// here.
void ZVLogInZevaView::setWaiting(bool waiting)
{
    logIn_->setEnabled(!waiting);
    logIn_->setCellLabelText(waiting ? "登录中…" : "登录");
}
