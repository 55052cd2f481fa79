#pragma once

#include "devservice/frame/Service.h"

namespace devservice {

/// Seeds and announces the demo accounts, and routes everything about accounts.
void addAccounts(Service& service);

/// Sign-in, automatic login, logout, the session check and the play count.
void addSignIn(Service& service);
/// Registration, verification codes, bindings and passwords.
void addRegistration(Service& service);
/// The stand-ins for QQ, Weibo and WeChat.
void addProviders(Service& service);
/// Avatars, and the pages that the client opens in a browser.
void addAccountPages(Service& service);

/// The identity ("qq:<open id>") and name of the provider's user to whom an access token was issued.
struct ProviderUser {
    QString identity;
    QString name;
};
[[nodiscard]] std::optional<ProviderUser> userOfToken(Store& store, const QString& provider, const QString& token);

/// A plain web page, marked as a stand-in. `content` is HTML.
[[nodiscard]] Reply standInPage(const QString& title, const QString& content, const QString& accent = "#393854");

} // namespace devservice
