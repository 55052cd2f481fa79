#include "app/account/LoginManager.h"

#include "app/account/SignInReply.h"
#include "comm/coding/Digest.h"
#include "comm/coding/UrlCoding.h"
#include "comm/config/CServerConfig.h"
#include "platform/Notifications.h"
#include "platform/ServiceSettings.h"
#include "platform/http/Fetch.h"
#include "user/CUserInfoManager.h"

using zvsync::CUserInfo;
using zvsync::LoginType;

namespace {

constexpr std::chrono::seconds kSessionCheckInterval{10};

/// What differs between the ways of signing in.
struct SignInKind {
    LoginMethod method;
    LoginType type;
    const char* didBegin;
    const char* didFinish;
    const char* didFail;
    const char* noAnswer;
    const char* unreadable = "登录失败,请稍后再试";
    const char* incomplete = "服务器出错请稍后再试";
};

constexpr SignInKind kKinds[] = {
    {LoginMethod::Account, LoginType::Account, nullptr, zvNotificationZevaLoginDidFinish,
     zvNotificationZevaLoginDidFail, LoginManager::kAccountServiceFailed, LoginManager::kAccountServiceFailed,
     "服务器出错，请稍后再试"},
    {LoginMethod::QQ, LoginType::QQ, zvNotificationQQLoginDidBegin, zvNotificationQQLoginDidFinish,
     zvNotificationQQLoginDidFail, "QQ登录失败,请稍后再试"},
    {LoginMethod::Weibo, LoginType::Weibo, zvNotificationSinaLoginDidBegin, zvNotificationSinaLoginDidFinish,
     zvNotificationSinaLoginDidFail, "新浪微博登录失败,请稍后再试"},
    {LoginMethod::WeChat, LoginType::WeChat, zvNotificationWechatLoginDidBegin, zvNotificationWechatLoginDidFinish,
     zvNotificationWechatLoginDidFail, "微信登录失败,请稍后再试"},
};

const SignInKind& kindOf(LoginMethod method)
{
    const auto* kind = std::ranges::find(kKinds, method, &SignInKind::method);
    return kind == std::end(kKinds) ? kKinds[0] : *kind;
}

LoginRequest::Parameters withInstallSource(LoginRequest::Parameters parameters)
{
    if (CServerConfig::GetBool("kHelloVip", false))
        parameters["install_source"] = "zvplayer_mac_vip";
    return parameters;
}

LoginRequest::Parameters tokenParameters(const QString& type, const QString& accessToken, const QString& expireDate)
{
    return withInstallSource({{"type", type}, {"access_token", accessToken}, {"expires_in", expireDate}});
}

} // namespace

bool LoginManager::loginWithAccount(const QString& account, const QString& password, bool isAutoLogin)
{
    if (account.isEmpty() || password.isEmpty())
        return false;
    const Parameters parameters{{"username", encodeAsURIComponent(account)},
                                {"password", LoginRequest::passwordForm(password)}};
    signIn(LoginMethod::Account, withInstallSource(parameters),
           {.name = account, .pwd = isAutoLogin ? password : QString(), .is_autologin = isAutoLogin});
    return true;
}

void LoginManager::sendQQLoginRequest(const QString& accessToken, const QString& expireDate)
{
    signInWithProvider(LoginMethod::QQ, tokenParameters("qq", accessToken, expireDate));
}

void LoginManager::sendSinaLoginRequest(const QString& accessToken, const QString& expireDate)
{
    signInWithProvider(LoginMethod::Weibo, tokenParameters("weibo", accessToken, expireDate));
}

void LoginManager::sendWechatLoginRequest(const QString& accessToken, const QString& expireDate, const QString& openId)
{
    Parameters parameters;
    if (!accessToken.isNull() && !expireDate.isNull() && !openId.isNull()) {
        const QString secret = digest_Md5_Str(accessToken + openId + expireDate + zv::serviceKey("wechatSigning"));
        parameters = {
            {"access_token", accessToken}, {"expires_in", expireDate}, {"openid", openId}, {"secret", secret}};
    }
    signInWithProvider(LoginMethod::WeChat, parameters);
}

void LoginManager::signInWithProvider(LoginMethod method, Parameters parameters)
{
    signIn(method, std::move(parameters),
           {.is_autologin = true,
            .loginType = kindOf(method).type,
            .accessToken = curLoginInfoModel_.accessToken,
            .tokenExpired = curLoginInfoModel_.tokenExpired,
            .openId = curLoginInfoModel_.openId});
}

void LoginManager::signIn(LoginMethod method, Parameters parameters, CUserInfo credentials)
{
    const auto onReply = [this, method, credentials = std::move(credentials)](const LoginReply& reply) {
        if (!reply.object)
            notifyLoginDidFail(method, reply.arrived ? kindOf(method).unreadable : kindOf(method).noAnswer);
        else if (reply.object->value("result") != "succ")
            notifyLoginDidFail(method, reply.object->value("msg").toString());
        else
            onLoginSuccess(method, *reply.object, credentials);
    };
    LoginRequest::send(method, std::move(parameters), {this, signIns_.only(onReply)});
}

void LoginManager::onLoginSuccess(LoginMethod method, const QJsonObject& reply, CUserInfo credentials)
{
    if (method != LoginMethod::Account)
        credentials.name = reply["uname"].toString();
    const CUserInfo user = withSignInReply(std::move(credentials), reply);
    if (!user.uid.isEmpty() && CUserInfoManager::Instance().SetUserInfo(user))
        zv::notifications::post(kindOf(method).didFinish);
    else
        notifyLoginDidFail(method, kindOf(method).incomplete);
}

void LoginManager::notifyLoginDidBegin(LoginMethod method)
{
    if (const char* name = kindOf(method).didBegin)
        zv::notifications::post(name);
}

void LoginManager::notifyLoginDidFail(LoginMethod method, const QString& message)
{
    zv::notifications::post(kindOf(method).didFail, {},
                            {{ZVErrorMessageKey, message.isEmpty() ? QString("登录失败") : message}});
}

bool LoginManager::tryAutoLogin()
{
    return CUserInfoManager::Instance().TryAutoLogin();
}

void LoginManager::loginOut()
{
    signIns_.cancel();
    CUserInfoManager::Instance().Logout();
}

void LoginManager::validateLoginUser(bool validate)
{
    if (!validate) {
        sessionCheck_.stop();
        sessionReplies_.cancel();
    } else if (!sessionCheck_.isActive()) {
        sessionCheck_.startRepeating(kSessionCheckInterval, [this] { validateLoginUserState(); });
    }
}

void LoginManager::validateLoginUserState()
{
    const CUserInfoManager& user = CUserInfoManager::Instance();
    const qint64 uid = user.GetUserId();
    const QString query = QString("u.s?type=validate_ext&uid=%1&sid=%2&req_enc=utf8&res_enc=utf8");
    const auto onReply = [this, uid, &user](const zv::http::Reply& reply) {
        const QMap<QString, QString> lines = parseLoginInfo(QString::fromUtf8(reply.body));
        if (uid == user.GetUserId() && lines["result"] == "fail" && lines["reason"] == "error_user_not_exist")
            Q_EMIT validateLoginWith(kUserNoLongerExists);
    };
    zv::http::fetch({.url = zv::serviceAddress("accounts") + query.arg(uid).arg(user.GetSessionId())},
                    {this, sessionReplies_.also(onReply)});
}
