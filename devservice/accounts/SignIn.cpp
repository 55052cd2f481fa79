#include "devservice/accounts/AccountCall.h"
#include "devservice/accounts/Accounts.h"

namespace devservice {
namespace {

constexpr int kDownloadsPerVipLevel = 100;

/// What both kinds of sign-in say about the listener, with a new session.
QJsonObject welcome(Service& service, const Request& request, const Account& account, qint64 earlierSid = 0)
{
    const QString avatar = request.base + QString("avatar/%1?size=").arg(account.uid);
    const QJsonObject profile{{"name", account.name},
                              {"nickName", account.nick},
                              {"pic", avatar + "120"},
                              {"pic300", avatar + "300"},
                              {"birthday", ""},
                              {"address", ""},
                              {"residentCity", ""},
                              {"signature", ""},
                              {"constellation", 0},
                              {"gender", "0"},
                              {"level", 1}};
    return {{"uid", account.uid},
            {"sid", AccountBook(service.store).openSession(account.uid, earlierSid)},
            {"uname", account.name},
            {"lev", "1"},
            {"userInfo", profile}};
}

QJsonObject signedIn(Service& service, const Request& request, const Account& account)
{
    QJsonObject reply = done(welcome(service, request, account));
    reply["result"] = "succ";
    reply["dcinfo"] = QString("vip_lev-%1;vip_type-%2;mp3-%3;ape-%3;mkv-0;mv-0")
                          .arg(account.vipLevel)
                          .arg(int(account.vipLevel > 0))
                          .arg(account.vipLevel * kDownloadsPerVipLevel);
    return reply;
}

QJsonObject signInByAccount(Service& service, const Request& request)
{
    const std::optional<Account> account = AccountBook(service.store).findByLogin(request.query.text("username"));
    if (!account)
        return refused("用户名不存在");
    if (!account->hasPassword(passwordIn(request, "password")))
        return refused("密码错误");
    if (!account->isActive)
        return refused("账号尚未激活，请先点击验证邮件中的链接");
    return signedIn(service, request, *account);
}

/// A provider's user gets an account at their first sign-in.
QJsonObject signInByProvider(Service& service, const Request& request)
{
    const Query& query = request.query;
    const QString provider = request.path.section('_', -1);
    const QString token = query.text("access_token");
    const QString signedText = token + query.text("openid") + query.text("expires_in") + agreed::kWechatSigning;
    if (provider == "weixin" && query.text("secret") != md5(signedText))
        return refused("签名错误");
    const std::optional<ProviderUser> user = userOfToken(service.store, provider, token);
    if (!user)
        return refused("授权已失效，请重新登录");

    const AccountBook accounts(service.store);
    accounts.add(
        {.name = QString(user->identity).replace(':', '_'), .nick = user->name, .providerIdentity = user->identity});
    const std::optional<Account> account = accounts.findByLogin(user->identity);
    return account ? signedIn(service, request, *account) : refused("用户名已被占用");
}

/// Unlike a sign-in, it answers under "ret", and its password was percent-encoded before it became Base64.
QJsonObject signInAgain(Service& service, const Request& request)
{
    const std::optional<Account> account = AccountBook(service.store).find(request.query.number("uid"));
    if (!account)
        return refused("用户名不存在");
    const QString password =
        QString::fromUtf8(QByteArray::fromPercentEncoding(passwordIn(request, "password").toUtf8()));
    if (password.isEmpty() && !callerOf(service, request))
        return refused({});
    if (!password.isEmpty() && !account->hasPassword(password))
        return refused("密码已修改，请重新登录");

    QJsonObject reply = welcome(service, request, *account, request.query.number("sid"));
    reply["ret"] = "succ";
    reply["vip_lev"] = QString::number(account->vipLevel);
    reply["vip_type"] = QString::number(int(account->vipLevel > 0));
    reply["dcmp3"] = reply["dcape"] = QString::number(account->vipLevel * kDownloadsPerVipLevel);
    return reply;
}

QJsonObject signOut(Service& service, const Request& request)
{
    AccountBook(service.store).change(request.query.number("uid"), [&](Account& account) {
        account.sessions.removeAll(request.query.text("sid"));
    });
    return done();
}

QJsonObject playCount(Service& service, const Request& request)
{
    const std::optional<Account> caller = callerOf(service, request);
    return caller ? done({{"playCount", caller->playCount}}) : refused("请先登录");
}

Reply checkSession(Service& service, const Request& request)
{
    if (!AccountBook(service.store).find(request.query.number("uid")))
        return Reply::text("result=fail\r\nreason=error_user_not_exist\r\n");
    return Reply::text(callerOf(service, request) ? "result=ok\r\n" : "result=fail\r\nreason=error_sid_invalid\r\n");
}

} // namespace

void addSignIn(Service& service)
{
    addAccountCall(service, "login_zv", signInByAccount);
    for (const char* word : {"login_by_qq", "login_by_weibo", "login_by_weixin"})
        addAccountCall(service, word, signInByProvider);
    addAccountCall(service, "login/auto_login", signInAgain);
    addAccountCall(service, "login/logout", signOut);
    addAccountCall(service, "play/count", playCount);
    service.router.add("u.s", "type", "validate_ext",
                       [&service](const Request& request) { return checkSession(service, request); });
}

} // namespace devservice
