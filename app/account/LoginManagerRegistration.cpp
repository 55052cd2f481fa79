#include "app/account/LoginManager.h"

#include "app/account/RequestOutcomes.h"
#include "app/account/Validators.h"
#include "comm/coding/Digest.h"
#include "comm/coding/UrlCoding.h"
#include "comm/json/DictionaryGetters.h"
#include "platform/Notifications.h"
#include "platform/ServiceSettings.h"
#include "platform/UserDefaults.h"
#include "user/UserManager.h"

namespace outcomes = zv::outcomes;

namespace {

constexpr int kCountdownSeconds = 60;

LoginRequest::Parameters withUser(LoginRequest::Parameters parameters)
{
    const zvsync::CUserInfo user = zvsync::UserManager::GetUserMgr().GetUser();
    parameters["uid"] = user.GetUid();
    parameters["sid"] = user.sid.isEmpty() ? "0" : user.sid;
    return parameters;
}

LoginRequest::Parameters withNewAccount(LoginRequest::Parameters parameters, const QString& nickName,
                                        const QString& password)
{
    parameters["nick"] = encodeAsURIComponent(nickName);
    parameters["password"] = LoginRequest::passwordForm(password);
    return parameters;
}

void recordAutoLoginChoice(const QJsonObject& /*reply*/)
{
    for (const char* key : {"LoginKeepPwdBtnSelected", "LoginAutoLoginBtnSelected"})
        zv::UserDefaults::standard().setValue(key, "1");
}

} // namespace

void LoginManager::send(LoginMethod method, Parameters parameters, const RequestOutcomes& outcomes, OnReply onSuccess)
{
    const auto onReply = [this, method, outcomes, onSuccess = std::move(onSuccess)](const LoginReply& reply) {
        if (method == LoginMethod::GetBindInfo)
            isGettingBindInfo_ = false;
        if (!outcomes.accept(reply))
            return;
        if (onSuccess)
            onSuccess(*reply.object);
        zv::notifications::post(outcomes.finished);
    };
    LoginRequest::send(method, std::move(parameters), {this, onReply});
}

bool LoginManager::requireRegTm()
{
    if (!regTm_.isEmpty())
        return true;
    zv::notifications::post(ZVInvalidVerification);
    return false;
}

LoginManager::OnReply LoginManager::keepRegTm()
{
    return [this](const QJsonObject& reply) { regTm_ = QString::number(longLongValueForKey(reply, "tm")); };
}

QString LoginManager::getSecretStringWith(const QString& phone, int type, qint64 tm)
{
    const auto digest = [](const QString& text) { return digest_Md5_Str(text).toUpper(); };
    return digest(digest(zv::serviceKey("smsSigning")) + digest(phone + QString::number(type) + QString::number(tm)));
}

void LoginManager::getTelVerifyCodeWithTelum(const QString& phone, int type)
{
    if (phone.isEmpty())
        return;
    const qint64 tm = std::chrono::milliseconds(std::chrono::seconds(zv::Clock::secondsSinceEpoch())).count();
    send(LoginMethod::SendSms,
         {{"mobile", phone},
          {"type", QString::number(type)},
          {"tm", QString::number(tm)},
          {"secret", getSecretStringWith(phone, type, tm)}},
         outcomes::kSmsCode, keepRegTm());
}

void LoginManager::registWithTelNum(const QString& phone, const QString& code, const QString& nickName,
                                    const QString& password)
{
    const RequestOutcomes& outcome = outcomes::kPhoneRegistration;
    if (!requireRegTm() || nickName.isEmpty() || password.isEmpty())
        return outcome.announceFailure(outcome.noAnswer.message, outcome.noAnswer.code);
    send(LoginMethod::RegisterMobile,
         withNewAccount({{"mobile", phone}, {"code", code}, {"tm", regTm_}}, nickName, password), outcome,
         recordAutoLoginChoice);
}

bool LoginManager::verifyInfoWithTelnum(const QString& phone, const QString& code)
{
    if (!requireRegTm() || !validateCellPhoneWithRegex(phone) || !validateCheckCode(code))
        return false;
    send(LoginMethod::CheckSmsCode, {{"mobile", phone}, {"code", code}, {"tm", regTm_}}, outcomes::kCodeCheck);
    return true;
}

void LoginManager::regWithEmail(const QString& email, const QString& nickName, const QString& password,
                                LoginMethod method)
{
    if (email.isEmpty() || nickName.isEmpty() || password.isEmpty())
        return;
    const Parameters parameters = withNewAccount({{"email", email}}, nickName, password);
    if (method == LoginMethod::RegisterEmail)
        send(method, parameters, outcomes::kMailRegistration, recordAutoLoginChoice);
    else
        send(LoginMethod::SendActivationEmail, parameters, outcomes::kActivationMail);
}

void LoginManager::resendActiveEmail(const QString& email)
{
    if (validateEMail(email))
        send(LoginMethod::SendActivationEmail, {{"email", email}}, outcomes::kActivationMail);
}

void LoginManager::regWithUserName(const QString& name, const QString& nickName, const QString& password,
                                   const QString& code, bool isFree)
{
    if (!validateUserName(name) || !validateNickName(nickName) || !validatePassword(password) ||
        !validateCheckCode(code))
        return;

    const auto onRegistered = [this, name, password](const QJsonObject& reply) {
        recordAutoLoginChoice(reply);
        loginWithAccount(name, password, true);
    };
    if (!isFree) {
        return send(LoginMethod::RegisterName,
                    withNewAccount({{"username", encodeAsURIComponent(name)}}, nickName, password),
                    outcomes::kNameRegistration, onRegistered);
    }
    const auto onReply = [onRegistered](const LoginReply& reply) {
        if (!reply.object || reply.object->value("result") != "succ")
            return;
        onRegistered(*reply.object);
        zv::notifications::post(zvNotificationZevaRegDidFinish);
    };
    LoginRequest::send(LoginMethod::RegisterFreeName, {{"username", name}, {"password", password}, {"nick", nickName}},
                       {this, onReply});
}

void LoginManager::getBindInfo()
{
    if (std::exchange(isGettingBindInfo_, true))
        return;
    send(LoginMethod::GetBindInfo, withUser({}), outcomes::kBindingInfo, [this](const QJsonObject& reply) {
        bindInfoDic_ = reply;
        getBindTelNumAndEmail(reply);
    });
}

void LoginManager::getBindTelNumAndEmail(const QJsonObject& bindInfo)
{
    haveGetBindInfo_ = true;
    if (bindInfo["hasBind"] != 1)
        return;
    bindInfoTelNumber_ = zv_stringValueForKey(bindInfo, "mobile");
    bindInfoEmail_ = bindInfo["email"].toString();
}

void LoginManager::sendVerifyEmailWithEmailAdress(const QString& email, int type, const QString& method)
{
    if (!validateEMail(email))
        return;
    const QString nickName = zvsync::UserManager::GetUserMgr().GetUser().nickName;
    send(LoginMethod::BindEmail,
         withUser({{"email", email}, {"nick", nickName}, {"type", QString::number(type)}, {"method", method}}),
         type == kUnbind ? outcomes::kUnbindMail : outcomes::kBindMail, keepRegTm());
}

void LoginManager::bindingTel(const QString& phone, const QString& code, int type, const QString& method)
{
    if (!requireRegTm() || !validateCellPhoneWithRegex(phone))
        return;
    send(LoginMethod::BindMobile,
         withUser(
             {{"mobile", phone}, {"code", code}, {"tm", regTm_}, {"type", QString::number(type)}, {"method", method}}),
         type == kUnbind ? outcomes::kUnbindPhone : outcomes::kBindPhone);
}

void LoginManager::modifyPassword(const QString& oldPassword, const QString& newPassword)
{
    // The old password may date from before the present rules, so it is not held to them.
    if (!oldPassword.isEmpty())
        sendPassword(LoginMethod::ChangePassword, {{"oldpwd", LoginRequest::passwordForm(oldPassword)}}, newPassword);
}

void LoginManager::modifyPasswordForThirdPartyNewPassword(const QString& newPassword)
{
    sendPassword(LoginMethod::SetProviderPassword, {}, newPassword);
}

void LoginManager::sendPassword(LoginMethod method, Parameters parameters, const QString& newPassword)
{
    if (!validatePassword(newPassword))
        return;
    parameters = withUser(std::move(parameters));
    parameters["newpwd"] = LoginRequest::passwordForm(newPassword);
    parameters["mdkey"] = digest_Md5_Str(parameters.value("uid") + zv::serviceKey("passwordSigning"));
    send(method, std::move(parameters), outcomes::kPassword);
}

void LoginManager::startCountdown(zv::Timer& timer, void (LoginManager::*tell)(int))
{
    auto secondsLeft = std::make_shared<int>(kCountdownSeconds);
    timer.startRepeating(std::chrono::seconds(1), [this, &timer, tell, secondsLeft] {
        const int left = --*secondsLeft;
        if (left < 0)
            timer.stop();
        Q_EMIT(this->*tell)(std::max(left, 0));
    });
}
