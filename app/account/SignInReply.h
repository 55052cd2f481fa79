#pragma once

#include "dbmgr/records/CUserInfo.h"

#include <QJsonObject>
#include <QMap>

// Reading what the account service says about a user.

/// The entries of a text such as "vip_lev-3;mp3-20".
[[nodiscard]] QMap<QString, QString> parseDCInfo(const QString& text);
/// The "name=value" lines of a text. A value may hold further equals signs.
[[nodiscard]] QMap<QString, QString> parseLoginInfo(const QString& text);

/// `user`, signed in, with the ids, VIP state and profile of an accepted sign-in's reply.
[[nodiscard]] zvsync::CUserInfo withSignInReply(zvsync::CUserInfo user, QJsonObject reply);
