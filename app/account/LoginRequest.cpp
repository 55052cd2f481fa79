#include "app/account/LoginRequest.h"

#include "catalogue/source/ZVBaseRecommandManager.h"
#include "comm/appinfo/CAppInfo.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/coding/UrlCoding.h"
#include "platform/Log.h"
#include "platform/ServiceSettings.h"
#include "user/AccountProtocol.h"

namespace {

/// The two operations that are missing here go to the account base itself.
constexpr std::pair<LoginMethod, const char*> kPathWords[] = {
    {LoginMethod::AutoLogin, "login/auto_login"},
    {LoginMethod::Account, "login_zv"},
    {LoginMethod::WeChat, "login_by_weixin"},
    {LoginMethod::QQ, "login_by_qq"},
    {LoginMethod::Weibo, "login_by_weibo"},
    {LoginMethod::SendSms, "send_sms"},
    {LoginMethod::RegisterMobile, "register_mobile"},
    {LoginMethod::RegisterEmail, "register_email"},
    {LoginMethod::VerifyEmail, "verify_email"},
    {LoginMethod::BindEmail, "login/bind_email"},
    {LoginMethod::BindMobile, "login/bind_mobile"},
    {LoginMethod::FindPasswordByMobile, "find_pwd_mobile"},
    {LoginMethod::FindPasswordByEmail, "find_pwd_email"},
    {LoginMethod::GetBindInfo, "login/getBindInfo"},
    {LoginMethod::Logout, "login/logout"},
    {LoginMethod::Upload, "upload"},
    {LoginMethod::ChangePassword, "login/change_password"},
    {LoginMethod::SetProviderPassword, "login/change_password_third"},
    {LoginMethod::SendActivationEmail, "send_active_bind_email"},
    {LoginMethod::RegisterFreeName, "sign_uname"},
};

LoginReply replyOf(LoginMethod method, const OnCompleteParam& result)
{
    if (result.error || result.data.isEmpty())
        return {};
    const bool isPlain = method == LoginMethod::RegisterFreeName;
    return {true, isPlain ? zv::account::parseReply(result.data) : zv::account::readReply(result.data)};
}

} // namespace

void LoginRequest::send(LoginMethod method, Parameters parameters, zv::Callback<LoginReply> done)
{
    // The query holds passwords and tokens, under a key that is no secret.
    qCDebug(zv::trace) << "account request" << getMethodString(method);
    Completion completion(done.owner(),
                          [method, done](const OnCompleteParam& result) { done.callNow(replyOf(method, result)); });
    std::make_shared<LoginRequest>(method, std::move(parameters), std::move(completion))->sendRequest();
}

LoginRequest::LoginRequest(LoginMethod method, Parameters parameters, Completion completion)
    : ZVRequest(std::move(completion)), loginType_(method), param_(std::move(parameters))
{}

QString LoginRequest::getMethodString(LoginMethod method)
{
    const auto* entry = std::ranges::find(kPathWords, method, [](const auto& pair) { return pair.first; });
    return entry == std::end(kPathWords) ? QString() : entry->second;
}

QString LoginRequest::passwordForm(const QString& password)
{
    return encodeAsURIComponent(stringTransformToBass64String(password));
}

std::optional<QString> LoginRequest::buildURL() const
{
    const QString word = getMethodString(loginType_);
    if (loginType_ == LoginMethod::RegisterFreeName)
        return zv::serviceAddress("userCentre") + "US/2014/api/" + word + ".jsp?" + encodeURLParams(param_);

    Parameters parameters = withCommonParameters();
    for (QString& value : parameters)
        value = zv::guardQueryValue(value);
    return zv::account::encipheredAddress(word, "mac", buildURLWithParams(parameters));
}

LoginRequest::Parameters LoginRequest::withCommonParameters() const
{
    const Parameters device{{"dev_id", ZVBaseRecommandManager::instance().curRecommendId()},
                            {"dev_name", zv::account::kDeviceName}};
    Parameters parameters = device;
    parameters.insert(param_);
    if (loginType_ == LoginMethod::SendSms) {
        parameters.insert(device);
        parameters["urlencode"] = "0";
    }

    const CAppInfo& app = CAppInfo::GetInstance();
    parameters.insert({{"devType", app.GetDeviceModel()},
                       {"devResolution", app.GetScreenSizeString()},
                       {"version", app.GetVersionString()},
                       {"src", app.GetInstallSource()},
                       {"from", "mac"},
                       {"sx", GetSessionId()}});
    return parameters;
}
