#pragma once

#include "app/account/LoginInfoModel.h"

#include <QJsonObject>
#include <QObject>
#include <QUrl>

/// One OAuth 2.0 sign-in with QQ, Weibo or WeChat, from the address of the provider's page to the token that
/// LoginManager gets. A failure posts the provider's failure notification. Destroying it abandons the sign-in.
class ProviderSignIn : public QObject {
    Q_OBJECT

public:
    explicit ProviderSignIn(LoginMethod provider);

    [[nodiscard]] LoginMethod provider() const { return provider_; }
    [[nodiscard]] QUrl authorizationAddress() const;

    /// Watches where the page goes. The callback is never loaded: it carries the grant, which this takes.
    [[nodiscard]] bool shouldNavigateTo(const QUrl& address);
    void fail();

Q_SIGNALS:
    /// The listener has agreed on the provider's page; the rest needs nothing more from them.
    void granted();

private:
    [[nodiscard]] QString callbackAddress() const;
    void takeGrant(const QUrl& callback);
    void requestSinaAccessToken(const QString& code);
    void requestWechatAccessToken(const QString& code);
    void signIn(const LoginInfoModel& token);

    const LoginMethod provider_;
    /// Comes back with the grant, and so shows that the grant answers our own request.
    const QString state_;
    bool isDecided_ = false;
};
