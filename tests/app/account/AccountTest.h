#pragma once

#include "app/account/LoginManager.h"
#include "comm/cipher/QueryCipher.h"
#include "platform/Notifications.h"
#include "tests/support/SignIn.h"

#include <gtest/gtest.h>

/// The real service, and the means to hear how an account operation ends.
class AccountTest : public testing::Test {
protected:
    static LoginManager& manager() { return LoginManager::instance(); }
    static zvsync::CUserInfo user() { return zvsync::UserManager::GetUserMgr().GetUser(); }

    /// Runs the action and waits for one of its two notifications: "ok", or the message of the failure.
    static QString outcomeOf(const char* finished, const char* failed, const std::function<void()>& action)
    {
        QObject listener;
        std::optional<QString> outcome;
        zv::notifications::observe(finished, &listener, [&] { outcome = "ok"; });
        zv::notifications::observe(failed, &listener, [&](const zv::Notification& failure) {
            outcome = failure.userInfo.value(ZVErrorMessageKey).toString();
        });
        action();
        return test::waitUntil([&] { return outcome.has_value(); }) ? *outcome : "no outcome";
    }

    static QString signInAs(const QString& account, const QString& password, bool isAutoLogin = true)
    {
        return outcomeOf(zvNotificationZevaLoginDidFinish, zvNotificationZevaLoginDidFail,
                         [&] { manager().loginWithAccount(account, password, isAutoLogin); });
    }

    /// Has the service answer the next matching request with this text, enciphered.
    void answerOnce(const QString& match, const QByteArray& reply)
    {
        service.addFault({.match = match,
                          .kind = test::Fault::Kind::Reply,
                          .times = 1,
                          .body = *DesEncryptToBase64(GetSessionId(), reply)});
    }

    test::DevService service;
};
