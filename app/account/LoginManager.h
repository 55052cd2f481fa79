#pragma once

#include "app/account/AccountNotifications.h"
#include "app/account/LoginInfoModel.h"
#include "app/account/LoginRequest.h"
#include "dbmgr/records/CUserInfo.h"
#include "platform/Latest.h"
#include "platform/Shared.h"
#include "platform/Timer.h"

#include <QObject>

struct RequestOutcomes;

/// Signs the listener in and out, registers accounts and edits them. Each operation sends one request and announces
/// its outcome with a notification of AccountNotifications.h. For the main thread.
class LoginManager : public QObject {
    Q_OBJECT

public:
    /// The code of validateLoginWith().
    static constexpr int kUserNoLongerExists = 1;
    /// The `type` of an SMS code for a registration, and of a binding operation that unbinds.
    static constexpr int kForRegistration = 0;
    static constexpr int kUnbind = 3;
    /// The message of an account sign-in that the service neither accepted nor refused.
    static constexpr char kAccountServiceFailed[] = "Zeva登录失败,请稍后再试";

    static LoginManager& instance() { return zv::shared<LoginManager>(); }

    // Signing in and out. Of several sign-ins under way only the last one counts.

    /// False, with nothing sent, when the account or the password is empty.
    bool loginWithAccount(const QString& account, const QString& password, bool isAutoLogin);
    /// Keeps a provider's token for the record of the sign-in that follows.
    void saveLoginInfo(const LoginInfoModel& model) { curLoginInfoModel_ = model; }
    void sendQQLoginRequest(const QString& accessToken, const QString& expireDate);
    void sendSinaLoginRequest(const QString& accessToken, const QString& expireDate);
    void sendWechatLoginRequest(const QString& accessToken, const QString& expireDate, const QString& openId);
    /// Whether an automatic login has started; see CUserInfoManager::TryAutoLogin.
    bool tryAutoLogin();
    void loginOut();
    /// Starts or stops asking the service, every 10 s, whether the user still exists.
    void validateLoginUser(bool validate);
    void validateLoginUserState();

    /// `method` is that of the account or of a provider.
    static void notifyLoginDidBegin(LoginMethod method);
    static void notifyLoginDidFail(LoginMethod method, const QString& message = {});

    /// The desktop has no provider applications to hand over to, so these have nothing to do.
    static void wechatLogin() {}
    static void showTipBoxWithText(const QString& /*text*/, int /*position*/) {}
    static bool handleOpenURL(const QString& /*url*/) { return true; }

    // Registering. An input that the validators refuse makes an operation send and report nothing.

    void getTelVerifyCodeWithTelum(const QString& phone, int type);
    void registWithTelNum(const QString& phone, const QString& code, const QString& nickName, const QString& password);
    /// Checks an SMS code. True when the request was sent.
    bool verifyInfoWithTelnum(const QString& phone, const QString& code);
    /// `method` is RegisterEmail, or SendActivationEmail to have the mail sent again.
    void regWithEmail(const QString& email, const QString& nickName, const QString& password, LoginMethod method);
    void resendActiveEmail(const QString& email);
    /// Signs the new account in as well.
    void regWithUserName(const QString& name, const QString& nickName, const QString& password, const QString& code,
                         bool isFree = false);
    [[nodiscard]] static QString getSecretStringWith(const QString& phone, int type, qint64 tm);

    // Bindings and passwords of the current user.

    /// Does nothing while an earlier call waits for its reply.
    void getBindInfo();
    void getBindTelNumAndEmail(const QJsonObject& bindInfo);
    void sendVerifyEmailWithEmailAdress(const QString& email, int type, const QString& method);
    void bindingTel(const QString& phone, const QString& code, int type, const QString& method);
    void modifyPassword(const QString& oldPassword, const QString& newPassword);
    void modifyPasswordForThirdPartyNewPassword(const QString& newPassword);

    [[nodiscard]] bool haveGetBindInfo() const { return haveGetBindInfo_; }
    [[nodiscard]] QJsonObject bindInfoDic() const { return bindInfoDic_; }
    /// These two are empty when nothing is bound.
    [[nodiscard]] QString bindInfoTelNumber() const { return bindInfoTelNumber_; }
    [[nodiscard]] QString bindInfoEmail() const { return bindInfoEmail_; }

    // The minute before a code or a mail may be sent again. Starting again starts the minute again.

    void startSMSCountTimer() { startCountdown(smsCountTimer_, &LoginManager::loginAndRegeistSMSTimerChange); }
    void stopSMSCountTimer() { smsCountTimer_.stop(); }
    void startEmailCountTimer() { startCountdown(emailCountTimer_, &LoginManager::loginAndRegeistEmailTimerChange); }
    void stopEmailCountTimer() { emailCountTimer_.stop(); }

Q_SIGNALS:
    /// The session check found that the account was cancelled elsewhere.
    void validateLoginWith(int code);
    /// Every second of a countdown: 59 down to 0, and 0 once more as it stops.
    void loginAndRegeistSMSTimerChange(int secondsLeft);
    void loginAndRegeistEmailTimerChange(int secondsLeft);

private:
    using Parameters = LoginRequest::Parameters;
    using OnReply = std::function<void(const QJsonObject&)>;

    /// `credentials` holds what the reply does not tell about the user.
    void signIn(LoginMethod method, Parameters parameters, zvsync::CUserInfo credentials);
    void signInWithProvider(LoginMethod method, Parameters parameters);
    void onLoginSuccess(LoginMethod method, const QJsonObject& reply, zvsync::CUserInfo credentials);

    /// `onSuccess` runs before the success is announced.
    void send(LoginMethod method, Parameters parameters, const RequestOutcomes& outcomes, OnReply onSuccess = {});
    void sendPassword(LoginMethod method, Parameters parameters, const QString& newPassword);
    [[nodiscard]] bool requireRegTm();
    [[nodiscard]] OnReply keepRegTm();
    void startCountdown(zv::Timer& timer, void (LoginManager::*tell)(int));

    LoginInfoModel curLoginInfoModel_;
    zv::Latest signIns_;
    zv::Timer sessionCheck_;
    zv::Latest sessionReplies_;

    /// The service's time stamp of the last code or mail, which must accompany the code.
    QString regTm_;
    bool isGettingBindInfo_ = false;
    bool haveGetBindInfo_ = false;
    QJsonObject bindInfoDic_;
    QString bindInfoTelNumber_;
    QString bindInfoEmail_;
    zv::Timer smsCountTimer_;
    zv::Timer emailCountTimer_;
};
