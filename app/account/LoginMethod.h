#pragma once

/// The operations of the account service.
enum class LoginMethod {
    AutoLogin = 1,
    Account = 2,
    WeChat = 3,
    QQ = 4,
    Weibo = 5,
    SendSms = 6,
    RegisterMobile = 7,
    RegisterEmail = 8,
    VerifyEmail = 9,
    BindEmail = 10,
    BindMobile = 11,
    FindPasswordByMobile = 12,
    FindPasswordByEmail = 13,
    GetBindInfo = 14,
    Logout = 15,
    Upload = 16,
    ChangePassword = 17,
    SetProviderPassword = 18,
    CheckSmsCode = 19,
    RegisterName = 20,
    SendActivationEmail = 21,
    RegisterFreeName = 22,
};
