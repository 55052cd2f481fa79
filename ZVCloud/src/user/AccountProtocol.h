#pragma once

#include "dbmgr/records/CUserInfo.h"

#include <QJsonObject>

#include <optional>

/// The "sx" of this run: the key under which the account service enciphers its replies. It is not the user's session.
[[nodiscard]] QByteArray GetSessionId();

/// The wire formats that all requests to the account service share, and those of the two that the core sends itself.
namespace zv::account {

inline constexpr char kDeviceName[] = "Zeva音乐Mac版";
/// The "status" of a reply whose operation was done.
inline constexpr int kStatusDone = 200;

/// The address of an operation, without a query.
[[nodiscard]] QString addressOf(const QString& pathWord);
/// The same with the query enciphered. `sender` is the value of "f=".
[[nodiscard]] QString encipheredAddress(const QString& pathWord, const QString& sender, const QString& query);

/// A JSON object, whose texts the service may have quoted with apostrophes.
[[nodiscard]] std::optional<QJsonObject> parseReply(QByteArray text);
/// The same for a reply that is enciphered under GetSessionId().
[[nodiscard]] std::optional<QJsonObject> readReply(const QByteArray& body);

[[nodiscard]] QString autoLoginAddress(const zvsync::CUserInfo& user);
[[nodiscard]] QString logoutAddress(const zvsync::CUserInfo& user);

/// Takes over and stores what an accepted automatic login says about the user. Missing members change nothing.
void applyAutoLoginReply(const QJsonObject& reply, zvsync::CUserInfo& user);

} // namespace zv::account
