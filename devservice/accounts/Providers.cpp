/*
 * Plays the sign-in sites of three providers, driven by one table of their paths, keys and looks.
 * The authorization page leads through its form to approve, which sends the browser back to the
 * client's callback with either a token or a code. A code is then turned into a token by
 * exchangeCode, and userOfToken finds the user behind a token. Between these requests the user's
 * name is kept in tickets in the store, under random keys.
 */
#include "devservice/accounts/AccountCall.h"
#include "devservice/accounts/Accounts.h"
#include "devservice/accounts/Tickets.h"

#include <QRandomGenerator>
#include <QUrl>

namespace devservice {
namespace {

// Shared by all providers; the form's hidden provider field decides which handler runs.
constexpr char kApprovePath[] = "stand-in/approve";
// Ninety days, as the client is told along with each token.
constexpr int kTokenLifetimeSeconds = 7'776'000;

/// A provider, and the application that is registered with it.
struct Provider {
    const char* word;
    const char* title;
    const char* accent;
    const char* authorizePath;
    // With the service's base address in front, this must equal the redirect_uri the client sends,
    // or the authorization page refuses.
    const char* callbackPath;
    // The name of the parameter that carries clientId, since providers differ in it.
    const char* clientKey;
    const char* clientId;
    /// Null for the implicit grant, which has no token exchange.
    const char* tokenPath = nullptr;
    // Needed only together with tokenPath: exchangeCode, its one reader, has no route without that
    // path.
    const char* secretKey = nullptr;
    const char* secret = nullptr;
    // Also makes exchangeCode name the user's number "openid" instead of "uid".
    bool showsQrCode = false;
};

constexpr Provider kProviders[] = {
    {"qq", "QQ", "#2f8fe0", "oauth2.0/authorize", "US/platform/qq.jsp", "client_id", "100872001"},
    {"weibo", "新浪微博", "#e0533d", "oauth2/authorize", "US/platform/weibo.jsp", "client_id", "2008720002",
     "oauth2/access_token", "client_secret", "5d3a15f2946e8cc6e83363a2aa114bc5"},
    {"weixin", "微信", "#2aa657", "connect/qrconnect", "US/platform/WeixinCallback.jsp", "appid", "wx8720a1b2c3d4e5f6",
     "sns/oauth2/access_token", "secret", "b8b0583ce9b0ca8462acd2a5316bdcda", true},
};

// Codes and tokens have separate names, such as weibo-code and weibo-token, so that a code is not
// looked up as a token.
Tickets codesOf(Store& store, const QString& provider)
{
    return {store, provider + "-code"};
}

Tickets tokensOf(Store& store, const QString& provider)
{
    return {store, provider + "-token"};
}

QString issueFor(const Tickets& tickets, const QString& user)
{
    const QString key = randomToken();
    tickets.issue(key, {{"user", user}});
    return key;
}

/// The same name always stands for the same user of the provider.
QString openIdOf(const QString& user)
{
    // Eight hexadecimal digits fill 32 bits exactly, so toUInt cannot overflow and the id is at
    // most 4,294,967,295.
    return QString::number(md5(user).left(8).toUInt(nullptr, 16));
}

// The value can come from the request, as the state does, and is escaped to stay within its
// quotes. The name is written bare, so it must be a plain word.
QString hiddenField(const QString& name, const QString& value)
{
    return QString("<input type=hidden name=%1 value=\"%2\">").arg(name, value.toHtmlEscaped());
}

Reply authorizationPage(const Provider& provider, const Request& request)
{
    const Query& query = request.query;
    const QString title = QString("%1登录").arg(provider.title);
    if (query.text(provider.clientKey) != provider.clientId ||
        query.text("redirect_uri") != request.base + provider.callbackPath)
        return standInPage(title, "<p>应用或回调地址未注册。</p>", provider.accent);

    // The random word gives each page a picture of its own, since qrCodePicture draws from the
    // path.
    const QString picture =
        provider.showsQrCode ? "<img src=\"/connect/qrcode/" + randomToken() + "\" alt=二维码>" : "";
    // A form without a method is sent as GET, which is why approve finds the fields in the query.
    // The state travels through unchanged, for the client to compare.
    const QString form =
        QString("<form action=/%1>%2%3<input name=user value=\"%4用户\" aria-label=昵称 required>"
                "<button autofocus>%5</button></form>")
            .arg(kApprovePath, hiddenField("provider", provider.word), hiddenField("state", query.text("state")),
                 provider.title, provider.showsQrCode ? "模拟扫码并确认" : "授权并登录");
    // Only Weibo's page is given this function by the client.
    const QString cancel = "<script>if (window.external.callzvmusic) document.write("
                           "'<a href=# onclick=window.external.callzvmusic()>取消</a>')</script>";
    return standInPage(title, picture + "<p>Zeva音乐 将获得你的昵称和头像</p>" + form + cancel, provider.accent);
}

Reply approve(const Provider& provider, Store& store, const Request& request)
{
    // Browsers send a blank in a form field as a plus sign.
    const QString user = request.query.text("user").replace('+', ' ');
    // Weibo and WeChat get "?code=" and a key to exchange. QQ gets the token itself behind a "#",
    // in the fragment, which a browser does not send to the server; the state added below then
    // lies in the fragment too.
    const QString grant = provider.tokenPath ? "?code=" + issueFor(codesOf(store, provider.word), user)
                                             : QString("?#access_token=%1&expires_in=%2")
                                                   .arg(issueFor(tokensOf(store, provider.word), user))
                                                   .arg(kTokenLifetimeSeconds);
    // Encoded, because an "&" or "#" in the state would otherwise cut the address short.
    return Reply::redirect(request.base + provider.callbackPath + grant +
                           "&state=" + QUrl::toPercentEncoding(request.query.text("state")));
}

Reply exchangeCode(const Provider& provider, Store& store, const Request& request)
{
    // A POST carries the same fields in its body, in the form of a query.
    const Query query = request.method == "POST" ? Query(request.body) : request.query;
    // Checked before the code is touched, so a request with a wrong secret does not redeem it.
    if (query.text(provider.clientKey) != provider.clientId || query.text(provider.secretKey) != provider.secret)
        return Reply::json(QJsonObject{{"error", "invalid_client"}});
    const std::optional<QJsonObject> code = codesOf(store, provider.word).redeem(query.text("code"));
    if (!code)
        return Reply::json(QJsonObject{{"error", "invalid_grant"}});

    const QString user = code->value("user").toString();
    return Reply::json(QJsonObject{{"access_token", issueFor(tokensOf(store, provider.word), user)},
                                   {"expires_in", kTokenLifetimeSeconds},
                                   {provider.showsQrCode ? "openid" : "uid", openIdOf(user)}});
}

/// Looks like a QR code and means nothing.
Reply qrCodePicture(const Request& request)
{
    constexpr int kModules = 29;
    constexpr int kCorner = 8;
    // Seeded from the path, so loading the same address again gives the same picture.
    QRandomGenerator random(quint32(qHash(request.path)));
    const auto isDark = [&](int x, int y) {
        // Distances to the nearer edge fold the corners onto one another, so one formula draws all
        // three markers.
        const int fromSide = std::min(x, kModules - 1 - x);
        const int fromEnd = std::min(y, kModules - 1 - y);
        // The last test leaves out the fourth corner: at 25, 25 both distances are 3, but the
        // smaller coordinate is 25, so the module is random.
        if (fromSide >= kCorner || fromEnd >= kCorner || std::min(x, y) >= kCorner)
            return random.bounded(2) == 0;
        // Counts square rings around the marker's centre, three modules in from both edges. Rings
        // 0 and 1 make the dark 3 by 3 core, 2 is light, 3 is the dark frame and 4 the light
        // margin.
        const int ring = std::max(std::abs(fromSide - 3), std::abs(fromEnd - 3));
        return ring != 2 && ring != 4;
    };
    QString path;
    for (int i = 0; i < kModules * kModules; ++i) {
        if (isDark(i % kModules, i / kModules))
            path += QString("M%1 %2h1v1h-1z").arg(i % kModules).arg(i / kModules);
    }
    const QString drawing = QString("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %1 %1'><path d='%2'/></svg>")
                                .arg(kModules)
                                .arg(path);
    return Reply::bytes(drawing.toUtf8(), "image/svg+xml");
}

} // namespace

void addProviders(Service& service)
{
    Store& store = service.store;
    Router& router = service.router;
    for (const Provider& provider : kProviders) {
        router.add(provider.authorizePath, std::bind_front(authorizationPage, provider));
        // bind_front copies its arguments, so the store goes in by std::ref for all handlers to
        // share the service's own.
        router.add(kApprovePath, "provider", provider.word, std::bind_front(approve, provider, std::ref(store)));
        if (provider.tokenPath)
            router.add(provider.tokenPath, std::bind_front(exchangeCode, provider, std::ref(store)));
    }
    router.add("connect/qrcode/", qrCodePicture);
}

std::optional<ProviderUser> userOfToken(Store& store, const QString& provider, const QString& token)
{
    const std::optional<QJsonObject> ticket = tokensOf(store, provider).read(token);
    if (!ticket)
        return std::nullopt;
    const QString user = ticket->value("user").toString();
    // AccountBook counts this identity among an account's logins. A change to openIdOf would
    // therefore part existing accounts from their provider's users.
    return ProviderUser{provider + ':' + openIdOf(user), user};
}

} // namespace devservice
