/*
 * Carries an OAuth sign-in from the authorization address to the LoginManager request. The page's
 * navigation is passed through shouldNavigateTo(), which catches the callback and hands it to
 * takeGrant(). QQ delivers the token right there, while Weibo and WeChat deliver a code that a
 * further request exchanges for one. Both ways meet in signIn(), which checks the token before
 * passing it on. isDecided_ lets one outcome count: the first usable callback or a failure,
 * whichever comes first.
 */
#include "app/account/provider/ProviderSignIn.h"

#include "app/account/LoginManager.h"
#include "comm/coding/UrlCoding.h"
#include "comm/json/DictionaryGetters.h"
#include "platform/ServiceSettings.h"
#include "platform/http/Fetch.h"

#include <QJsonDocument>
#include <QUuid>

namespace {

// The role is looked up with serviceAddress() and the client id with serviceKey(). `page` and
// `callback` are appended to base addresses as they are, so they start without a slash and rely on
// the base to end in one.
struct Provider {
    LoginMethod method;
    const char* role;
    const char* clientIdKey;
    /// %1 is the client id, %2 the callback and %3 the state.
    const char* page;
    const char* callback;
};

// response_type decides where the grant arrives: "token" puts it in the callback's fragment,
// "code" in its query. takeGrant() is built on this split, so changing a type here means changing
// it there.
constexpr Provider kProviders[] = {
    {LoginMethod::QQ, "qq", "qqClientId",
     "oauth2.0/authorize?response_type=token&client_id=%1&redirect_uri=%2&scope=get_user_info,add_share&state=%3",
     "US/platform/qq.jsp"},
    {LoginMethod::Weibo, "weibo", "weiboClientId",
     "oauth2/authorize?client_id=%1&response_type=code&redirect_uri=%2&forcelogin=true&state=%3",
     "US/platform/weibo.jsp"},
    {LoginMethod::WeChat, "wechat", "wechatClientId",
     "connect/qrconnect?appid=%1&redirect_uri=%2&response_type=code&scope=snsapi_login&state=%3#wechat_redirect",
     "US/platform/WeixinCallback.jsp"},
};

/// Weibo's page links to these, and the window has no way back from them.
constexpr const char* kWeiboSitePages[] = {"",         "help",      "signup/mail", "forgot", "about/cn",
                                           "about/en", "marketing", "contact",     "jobs",   "legal"};

// The method must have a row in kProviders; the assertion stops a debug build where it has none.
const Provider& entryOf(LoginMethod method)
{
    const auto* provider = std::ranges::find(kProviders, method, &Provider::method);
    Q_ASSERT(provider != std::end(kProviders));
    return *provider;
}

QString key(const char* name)
{
    return zv::serviceKey(name);
}

/// The first value of that name among "name=value&...", as it stands; empty when there is none.
QString valueIn(const QString& pairs, const QString& name)
{
    // In "code=ab&state=cd" the name "state" gives "cd". A pair with a second equals sign splits
    // into three parts and is passed over.
    for (const QString& pair : pairs.split('&')) {
        if (const QStringList parts = pair.split('='); parts.size() == 2 && parts[0] == name)
            return parts[1];
    }
    return {};
}

// The id of the user has a different name at each provider, hence openIdKey. A body that is not
// JSON yields an empty object, and signIn() judges the outcome.
LoginInfoModel tokenIn(const zv::http::Reply& reply, LoginMethod provider, const QString& openIdKey)
{
    const QJsonObject object = QJsonDocument::fromJson(reply.body).object();
    return {provider, zv_stringValueForKey(object, "access_token"), zv_stringValueForKey(object, "expires_in", ""),
            zv_stringValueForKey(object, openIdKey)};
}

} // namespace

// Id128 gives 32 hexadecimal digits without braces or hyphens, so the state goes into the address
// without encoding and can be compared as it comes back.
ProviderSignIn::ProviderSignIn(LoginMethod provider)
    : provider_(provider), state_(QUuid::createUuid().toString(QUuid::Id128))
{}

QString ProviderSignIn::callbackAddress() const
{
    return zv::serviceAddress("userCentre") + entryOf(provider_).callback;
}

QUrl ProviderSignIn::authorizationAddress() const
{
    const Provider& entry = entryOf(provider_);
    // One arg() call with all three values matters: it replaces the placeholders in a single pass.
    // In chained calls the "%3A" of an encoded colon in the callback would be taken for
    // placeholder 3.
    return zv::serviceAddress(entry.role) +
           QString(entry.page).arg(key(entry.clientIdKey), zv_urlEncode(callbackAddress()), state_);
}

bool ProviderSignIn::shouldNavigateTo(const QUrl& address)
{
    // The query and fragment are left out of the comparison because they carry the grant and
    // differ each time.
    if (address.matches(callbackAddress(), QUrl::RemoveQuery | QUrl::RemoveFragment)) {
        // Later, because an outcome may close the window and with it the page that is asking.
        zv::postToMain(this, [this, address] { takeGrant(address); });
        return false;
    }
    // These addresses must match exactly: the Weibo base followed by "help" is refused, but the
    // same address with a query is let through. The empty entry stands for the base itself.
    return std::ranges::none_of(kWeiboSitePages,
                                [&](const char* page) { return address == QUrl(zv::serviceAddress("weibo") + page); });
}

void ProviderSignIn::takeGrant(const QUrl& callback)
{
    const bool isImplicit = provider_ == LoginMethod::QQ;
    // The grant stays percent-encoded, so an encoded "&" or "=" inside a value does not split it,
    // and the code can go into the next request without being encoded again.
    const QString grant = isImplicit ? callback.fragment(QUrl::FullyEncoded) : callback.query(QUrl::FullyEncoded);
    const QString code = valueIn(grant, "code");
    // The order of the two tests matters. A Weibo or WeChat callback without a code returns before
    // isDecided_ is set, so a later one can still succeed. After that, the exchange lets the first
    // callback through and drops the rest, as well as those that arrive after fail().
    if ((!isImplicit && code.isEmpty()) || std::exchange(isDecided_, true))
        return;
    if (valueIn(grant, "state") != state_)
        return fail();

    // Emitted before the token request, because ZVThirdparyLoginView answers by stopping its time
    // limit for the page and showing progress instead.
    Q_EMIT granted();
    if (isImplicit)
        signIn({provider_, valueIn(grant, "access_token"), valueIn(grant, "expires_in")});
    else if (provider_ == LoginMethod::Weibo)
        requestSinaAccessToken(code);
    else
        requestWechatAccessToken(code);
}

// OAuth 2.0 wants redirect_uri to equal the one in the authorization request, which is why both
// take it from callbackAddress().
void ProviderSignIn::requestSinaAccessToken(const QString& code)
{
    const QString body = QString("client_id=%1&client_secret=%2&grant_type=authorization_code&redirect_uri=%3&code=%4")
                             .arg(key("weiboClientId"), key("weiboSecret"), zv_urlEncode(callbackAddress()), code);
    zv::http::fetch({.url = zv::serviceAddress("weibo") + "oauth2/access_token",
                     .method = zv::http::Method::Post,
                     .body = body.toUtf8()},
                    {this, [this](const zv::http::Reply& reply) { signIn(tokenIn(reply, provider_, "uid")); }});
}

// The same exchange as for Weibo, but with the values in the query, under the names appid and
// secret, and without redirect_uri.
void ProviderSignIn::requestWechatAccessToken(const QString& code)
{
    const QString query = QString("appid=%1&secret=%2&code=%3&grant_type=authorization_code")
                              .arg(key("wechatClientId"), key("wechatSecret"), code);
    zv::http::fetch({.url = zv::serviceAddress("wechatApi") + "sns/oauth2/access_token?" + query},
                    {this, [this](const zv::http::Reply& reply) { signIn(tokenIn(reply, provider_, "openid")); }});
}

void ProviderSignIn::signIn(const LoginInfoModel& token)
{
    // QQ needs a token and a lifetime, WeChat a token and an open id, and Weibo all three. The
    // exceptions follow the requests below, except that WeChat's lifetime is passed on even when
    // empty.
    const bool lacksLifetime = token.tokenExpired.isEmpty() && provider_ != LoginMethod::WeChat;
    const bool lacksOpenId = token.openId.isEmpty() && provider_ != LoginMethod::QQ;
    if (token.accessToken.isEmpty() || lacksLifetime || lacksOpenId)
        return fail();

    LoginManager& manager = LoginManager::instance();
    manager.saveLoginInfo(token);
    if (provider_ == LoginMethod::QQ)
        manager.sendQQLoginRequest(token.accessToken, token.tokenExpired);
    else if (provider_ == LoginMethod::Weibo)
        manager.sendSinaLoginRequest(token.accessToken, token.tokenExpired);
    else
        manager.sendWechatLoginRequest(token.accessToken, token.tokenExpired, token.openId);
}

void ProviderSignIn::fail()
{
    isDecided_ = true;
    // Posted without this object as context and with a copy of the provider, so the notification
    // still goes out if the sign-in is destroyed in the meantime.
    zv::postToMain([provider = provider_] { LoginManager::notifyLoginDidFail(provider); });
}
