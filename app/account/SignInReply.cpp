#include "app/account/SignInReply.h"

#include "comm/json/DictReader.h"
#include "comm/json/DictionaryGetters.h"
#include "platform/Clock.h"

namespace {

zvsync::Vip vipOf(const DictReader& reply)
{
    return {.vip_level = reply["vip_lev"].IntValue(),
            .vip_status = reply["vip_type"].IntValue(),
            .mp3_balance = reply["mp3"].IntValue(),
            .ape_balance = reply["ape"].IntValue(),
            .mkv_balance = reply["mkv"].IntValue(),
            .mv_balance = reply["mv"].IntValue(),
            .vip_sync_time = zv::Clock::secondsSinceEpoch(),
            .vip_expire = reply["vip_expire"].IntValue(),
            .vip_next_avail_date = reply["next_avail_date"].StringValue()};
}

zvsync::UserProfile profileOf(const DictReader& info)
{
    return {.birthday = info["birthday"].StringValue(),
            .constellation = qint8(info["constellation"].IntValue()),
            .userLevel = info["level"].IntValue(),
            .residentCity = info["residentCity"].StringValue(),
            .address = info["address"].StringValue(),
            .gender = qint8(info["gender"].IntValue()),
            .signature = info["signature"].StringValue()};
}

} // namespace

QMap<QString, QString> parseDCInfo(const QString& text)
{
    QMap<QString, QString> entries;
    for (const QString& entry : text.split(';')) {
        if (const QStringList pieces = entry.split('-'); pieces.size() == 2)
            entries.insert(pieces[0], pieces[1]);
    }
    return entries;
}

QMap<QString, QString> parseLoginInfo(const QString& text)
{
    QMap<QString, QString> entries;
    for (const QString& line : text.split("\r\n")) {
        if (const qsizetype equals = line.indexOf('='); equals > 0)
            entries.insert(line.left(equals), line.mid(equals + 1));
    }
    return entries;
}

zvsync::CUserInfo withSignInReply(zvsync::CUserInfo user, QJsonObject reply)
{
    const QMap<QString, QString> allowances = parseDCInfo(reply.value("dcinfo").toString());
    for (const auto& [name, value] : allowances.asKeyValueRange())
        reply[name] = value;

    const DictReader top(reply);
    const DictReader info(top["userInfo"]);
    user.status = zvsync::LoginStatus::SignedIn;
    user.uid = zv_stringValueForKey(reply, "uid");
    user.sid = zv_stringValueForKey(reply, "sid");
    user.level = top["lev"].IntValue();
    user.vip = vipOf(top);
    user.profile = profileOf(info);
    user.photo = info["pic"].StringValue();
    user.photo300 = top["pic300"].Object().toString(info["pic300"].StringValue());
    user.nickName = info["nickName"].StringValue();
    if (info["nickName"].IsString() && user.nickName.isEmpty())
        user.nickName = info["name"].StringValue();
    return user;
}
