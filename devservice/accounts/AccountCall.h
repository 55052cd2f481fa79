#pragma once

#include "devservice/accounts/AccountBook.h"
#include "devservice/frame/Service.h"

/// What the account operations have in common.
namespace devservice {

inline constexpr char kAccountBase[] = "US_NEW/zeva/";

/// The constants that the service has agreed with its client.
namespace agreed {
inline constexpr char kSmsSigning[] = "zeva@sms#2015";
inline constexpr char kPasswordSigning[] = "zeva.passport#pwd15";
inline constexpr char kWechatSigning[] = "zeva#wx@login15";
} // namespace agreed

using AccountCall = QJsonObject (*)(Service&, const Request&);

/// Routes a path word below the account base. The answer is enciphered under the caller's "sx".
void addAccountCall(Service& service, const QString& word, AccountCall call);

/// `members` with status 200.
[[nodiscard]] QJsonObject done(QJsonObject members = {});
[[nodiscard]] QJsonObject refused(const QString& message);

/// The account whose "uid" and live "sid" the request carries.
[[nodiscard]] std::optional<Account> callerOf(Service& service, const Request& request);
/// The password that travels in Base64 under `key`.
[[nodiscard]] QString passwordIn(const Request& request, const QString& key);
/// In lower-case hexadecimal.
[[nodiscard]] QString md5(const QString& text);

} // namespace devservice
