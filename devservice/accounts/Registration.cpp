#include "devservice/accounts/AccountCall.h"
#include "devservice/accounts/Accounts.h"
#include "devservice/accounts/Tickets.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace devservice {
namespace {

constexpr qint64 kCodeForRegistration = 0;
constexpr qint64 kUnbind = 3;
constexpr char kMailLinkPath[] = "US/mail/confirm";
constexpr char kWrongCode[] = "验证码错误";
constexpr char kNotSignedIn[] = "请先登录";

Tickets smsCodes(Service& service)
{
    return {service.store, "sms"};
}

Tickets mailLinks(Service& service)
{
    return {service.store, "mail"};
}

QJsonObject sendCode(Service& service, const Request& request)
{
    const Query& query = request.query;
    const QString phone = query.text("mobile");
    const QString signedText = phone + query.text("type") + query.text("tm");
    if (query.text("secret") != md5(md5(agreed::kSmsSigning).toUpper() + md5(signedText).toUpper()).toUpper())
        return refused("签名错误");
    if (query.number("type") == kCodeForRegistration && AccountBook(service.store).findByLogin(phone))
        return refused("该手机号已注册，请直接登录");

    const QString code = QString::number(QRandomGenerator::system()->bounded(10'000, 100'000));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    smsCodes(service).issue(phone, {{"code", code}, {"tm", now}});
    service.outbox.send("sms", phone, QString("【Zeva音乐】您的验证码是 %1。").arg(code), code);
    return done({{"tm", now}});
}

bool hasValidCode(Service& service, const Query& query)
{
    return smsCodes(service).read(query.text("mobile")) ==
           QJsonObject{{"code", query.text("code")}, {"tm", query.number("tm")}};
}

/// Following the link activates the account and makes `boundAddress` its mail address.
QJsonObject mailLink(Service& service, const Request& request, qint64 uid, const QString& boundAddress)
{
    const QString token = randomToken();
    mailLinks(service).issue(token, {{"uid", uid}, {"email", boundAddress}});
    service.outbox.send("mail", request.query.text("email"),
                        "请打开以下链接完成验证：" + request.base + kMailLinkPath + "?token=" + token, token);
    return done({{"tm", QDateTime::currentMSecsSinceEpoch()}});
}

Reply followMailLink(Service& service, const Request& request)
{
    const std::optional<QJsonObject> link = mailLinks(service).redeem(request.query.text("token"));
    if (!link)
        return standInPage("邮箱验证", "<p>该链接已失效。</p>");
    AccountBook(service.store).change(link->value("uid").toInteger(), [&](Account& account) {
        account.email = link->value("email").toString();
        account.isActive = true;
    });
    return standInPage("邮箱验证", "<p>验证完成，请回到 Zeva音乐。</p>");
}

std::optional<Account> enrol(Service& service, const Request& request, Account account, const QString& password)
{
    if (account.name.isEmpty() || password.isEmpty())
        return std::nullopt;
    account.nick = request.query.text("nick");
    account.setPassword(password);
    return AccountBook(service.store).add(account);
}

QJsonObject registerByPhone(Service& service, const Request& request)
{
    if (!hasValidCode(service, request.query))
        return refused(kWrongCode);
    const QString phone = request.query.text("mobile");
    smsCodes(service).redeem(phone);
    return enrol(service, request, {.name = phone, .phone = phone}, passwordIn(request, "password"))
               ? done()
               : refused("该手机号已注册，请直接登录");
}

QJsonObject registerByMail(Service& service, const Request& request)
{
    const QString email = request.query.text("email");
    const std::optional<Account> account =
        enrol(service, request, {.name = email, .email = email, .isActive = false}, passwordIn(request, "password"));
    return account ? mailLink(service, request, account->uid, email) : refused("该邮箱已注册，请直接登录");
}

QJsonObject resendActivation(Service& service, const Request& request)
{
    const std::optional<Account> account = AccountBook(service.store).findByLogin(request.query.text("email"));
    if (!account || account->isActive)
        return refused("该邮箱没有等待激活的账号");
    return mailLink(service, request, account->uid, account->email);
}

QJsonObject registerByName(Service& service, const Request& request, const QString& password)
{
    return enrol(service, request, {.name = request.query.text("username")}, password) ? done({{"result", "succ"}})
                                                                                       : refused("用户名已被占用");
}

/// Two operations have no path word, and differ only in their parameters.
QJsonObject checkCodeOrRegister(Service& service, const Request& request)
{
    if (request.query.has("username"))
        return registerByName(service, request, passwordIn(request, "password"));
    return hasValidCode(service, request.query) ? done() : refused(kWrongCode);
}

QJsonObject bindingInfo(Service& service, const Request& request)
{
    const std::optional<Account> caller = callerOf(service, request);
    if (!caller)
        return refused(kNotSignedIn);
    const bool hasBinding = !caller->phone.isEmpty() || !caller->email.isEmpty();
    return done({{"hasBind", int(hasBinding)}, {"mobile", caller->phone}, {"email", caller->email}});
}

QJsonObject bindMail(Service& service, const Request& request)
{
    const std::optional<Account> caller = callerOf(service, request);
    if (!caller)
        return refused(kNotSignedIn);
    if (request.query.number("type") == kUnbind)
        return mailLink(service, request, caller->uid, {});
    if (AccountBook(service.store).findByLogin(request.query.text("email")))
        return refused("该邮箱已被绑定");
    return mailLink(service, request, caller->uid, request.query.text("email"));
}

QJsonObject bindPhone(Service& service, const Request& request)
{
    const std::optional<Account> caller = callerOf(service, request);
    if (!caller)
        return refused(kNotSignedIn);
    if (!hasValidCode(service, request.query))
        return refused(kWrongCode);

    const AccountBook accounts(service.store);
    const QString phone = request.query.text("mobile");
    const bool unbinds = request.query.number("type") == kUnbind;
    if (!unbinds && accounts.findByLogin(phone))
        return refused("该手机号已被绑定");
    smsCodes(service).redeem(phone);
    accounts.change(caller->uid, [&](Account& account) { account.phone = unbinds ? QString() : phone; });
    return done();
}

/// Only an account that has no password yet may set one without giving the old one.
QJsonObject changePassword(Service& service, const Request& request)
{
    const std::optional<Account> caller = callerOf(service, request);
    if (!caller || request.query.text("mdkey") != md5(QString::number(caller->uid) + agreed::kPasswordSigning))
        return refused(kNotSignedIn);
    if (!caller->passwordHash.isEmpty() && !caller->hasPassword(passwordIn(request, "oldpwd")))
        return refused("原密码错误");
    AccountBook(service.store).change(caller->uid, [&](Account& account) {
        account.setPassword(passwordIn(request, "newpwd"));
    });
    return done();
}

} // namespace

void addRegistration(Service& service)
{
    constexpr std::pair<const char*, AccountCall> kCalls[] = {
        {"send_sms", sendCode},
        {"register_mobile", registerByPhone},
        {"register_email", registerByMail},
        {"send_active_bind_email", resendActivation},
        {"login/getBindInfo", bindingInfo},
        {"login/bind_email", bindMail},
        {"login/bind_mobile", bindPhone},
        {"login/change_password", changePassword},
        {"login/change_password_third", changePassword},
        {"", checkCodeOrRegister}, // Last, because its route takes everything below the base.
    };
    for (const auto& [word, call] : kCalls)
        addAccountCall(service, word, call);

    service.router.add("US/2014/api/sign_uname.jsp", [&service](const Request& request) {
        return Reply::json(registerByName(service, request, request.query.text("password")));
    });
    service.router.add(kMailLinkPath, [&service](const Request& request) { return followMailLink(service, request); });
}

} // namespace devservice
