#pragma once

#include "devservice/accounts/DemoAccounts.h"
#include "tests/support/DevService.h"
#include "tests/support/Wait.h"
#include "user/AccountProtocol.h"
#include "user/CUserInfoManager.h"

#include <stdexcept>

// For the tests of the user room and of those that use it. Header only, because the other tests do not link it.
namespace test {

using devservice::kDemoAccount;
using devservice::kMemberAccount;

/// Opens a real session at the service and makes its user the client's, with automatic login on. The status
/// notifications have been posted by the time it returns.
inline zvsync::CUserInfo signIn(const DevService& service, const devservice::DemoAccount& account = kDemoAccount)
{
    const QString query = QString("username=%1&password=%2&sx=%3")
                              .arg(account.name, QByteArray(account.password).toBase64(), GetSessionId());
    const QJsonObject reply =
        zv::account::readReply(service.get(zv::account::encipheredAddress("login_zv", "mac", query)).body).value();
    const zvsync::CUserInfo user{.status = zvsync::LoginStatus::SignedIn,
                                 .uid = QString::number(account.uid),
                                 .sid = reply["sid"].toString(),
                                 .name = account.name,
                                 .pwd = account.password,
                                 .is_autologin = true,
                                 .nickName = account.nick};
    if (!CUserInfoManager::Instance().SetUserInfo(user))
        throw std::runtime_error("the service refused the sign-in");
    settle();
    return user;
}

} // namespace test
