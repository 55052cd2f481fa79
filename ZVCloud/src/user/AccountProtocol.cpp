#include "user/AccountProtocol.h"

#include "catalogue/source/ZVBaseRecommandManager.h"
#include "comm/appinfo/CAppInfo.h"
#include "comm/cipher/QueryCipher.h"
#include "comm/cipher/ReplyKey.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/coding/UrlCoding.h"
#include "comm/json/DictReader.h"
#include "comm/request/QueryText.h"
#include "platform/ServiceSettings.h"

#include <QJsonDocument>

QByteArray GetSessionId()
{
    static const QByteArray key = MakeSessionIdString();
    return key;
}

namespace zv::account {
namespace {

using zvsync::CUserInfo;
using zvsync::Vip;

constexpr char kCoreSender[] = "ip";

void applyAccount(const DictReader& reply, CUserInfo& user)
{
    constexpr std::pair<const char*, void (CUserInfo::*)(int, bool)> kNumbers[] = {
        {"lev", &CUserInfo::SetLevel},
        {"vip_lev", &CUserInfo::SetVipLevel},
        {"vip_type", &CUserInfo::SetVipStatus},
        {"vip_expire", &CUserInfo::SetVipExpire},
    };
    // In this order "nick" wins over "uname".
    constexpr std::pair<const char*, void (CUserInfo::*)(const QString&, bool)> kTexts[] = {
        {"sid", &CUserInfo::SetSid},
        {"uname", &CUserInfo::SetNickName},
        {"nick", &CUserInfo::SetNickName},
        {"next_avail_date", &CUserInfo::SetVipNextAvailDate},
    };
    constexpr std::tuple<const char*, int Vip::*, int Vip::*> kAllowances[] = {
        {"dcmp3", &Vip::mp3_balance, &Vip::mp3_count},
        {"dcape", &Vip::ape_balance, &Vip::ape_count},
        {"dcmkv", &Vip::mkv_balance, &Vip::mkv_count},
    };

    for (const auto& [key, set] : kNumbers) {
        if (reply[key].IsString())
            (user.*set)(reply[key].IntValue(), true);
    }
    for (const auto& [key, set] : kTexts) {
        if (reply[key].IsString())
            (user.*set)(reply[key].StringValue(), true);
    }
    for (const auto& [key, balance, used] : kAllowances) {
        if (reply[key].IsString())
            user.vip.*balance = reply[key].IntValue() - user.vip.*used;
    }
    user.photo = reply["head"].Object().toString(user.photo);
}

void applyProfile(const DictReader& info, CUserInfo& user)
{
    zvsync::UserProfile& profile = user.profile;
    const std::pair<const char*, QString&> texts[] = {
        {"birthday", profile.birthday}, {"address", profile.address}, {"signature", profile.signature},
        {"pic300", user.photo300},      {"pic", user.photo},
    };
    for (const auto& [key, field] : texts)
        field = info[key].Object().toString(field);

    if (info["constellation"].IsNumber())
        profile.constellation = info["constellation"].CharValue();
    if (info["level"].IsNumber())
        profile.userLevel = info["level"].IntValue();
    if (info["gender"].IsString())
        profile.gender = qint8(info["gender"].IntValue());
    if (const DictValue nick = info["nickName"]; nick.IsString()) {
        const QString name = info["name"].Object().toString(user.nickName);
        user.SetNickName(nick.StringValue().isEmpty() ? name : nick.StringValue(), true);
    }
}

} // namespace

QString addressOf(const QString& pathWord)
{
    return serviceAddress("accounts") + "US_NEW/zeva/" + pathWord;
}

QString encipheredAddress(const QString& pathWord, const QString& sender, const QString& query)
{
    const QByteArray cipherText = DesEncryptToBase64(defaultCallKey(), query.toUtf8()).value_or(QByteArray());
    return addressOf(pathWord) + "?f=" + sender + "&q=" + cipherText;
}

std::optional<QJsonObject> parseReply(QByteArray text)
{
    // Replacing first would break a proper reply that has an apostrophe within a text.
    QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        document = QJsonDocument::fromJson(text.replace('\'', '"'));
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

std::optional<QJsonObject> readReply(const QByteArray& body)
{
    return parseReply(DesDecryptFromBase64(GetSessionId(), body.trimmed()).value_or(QByteArray()));
}

QString autoLoginAddress(const CUserInfo& user)
{
    const CAppInfo& app = CAppInfo::GetInstance();
    const QString deviceId = ZVBaseRecommandManager::instance().curRecommendId();
    // This operation alone wants the password escaped before it becomes Base64, as well as after.
    const QString password = encodeAsURIComponent(stringTransformToBass64String(encodeAsURIComponent(user.pwd)));
    const QString query =
        formatQuery("uid=%1&sid=%2&sx=%3&username=%4&password=%5&dev_id=%6&dev_name=%7&src=%8&from=mac&devType=%9"
                    "&devResolution=%10&version=%11",
                    user.uid, user.sid, QString(GetSessionId()), user.name, Escaped{password},
                    deviceId.isEmpty() ? QString("1") : deviceId, Escaped{kDeviceName}, app.GetInstallSource(),
                    app.GetDeviceModel(), app.GetScreenSizeString(), app.GetVersionString());
    return encipheredAddress("login/auto_login", kCoreSender, query);
}

QString logoutAddress(const CUserInfo& user)
{
    return encipheredAddress("login/logout", kCoreSender,
                             formatQuery("sx=%1&dev=ip&uid=%2&sid=%3", QString(GetSessionId()), user.uid, user.sid));
}

void applyAutoLoginReply(const QJsonObject& reply, CUserInfo& user)
{
    applyAccount(DictReader(reply), user);
    applyProfile(DictReader(reply["userInfo"]), user);
}

} // namespace zv::account
