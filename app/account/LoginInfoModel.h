#pragma once

#include "app/account/LoginMethod.h"

#include <QString>

/// What a provider's sign-in page yields.
struct LoginInfoModel {
    LoginMethod loginType = LoginMethod::QQ;
    QString accessToken = {};
    /// The token's lifetime, as the provider gave it.
    QString tokenExpired = {};
    /// The provider's id of the user. QQ gives none.
    QString openId = {};
    bool isPreLogin = true;
};
