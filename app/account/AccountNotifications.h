#pragma once

#include "app/foundation/NotificationNames.h"
#include "user/UserNotifications.h"

// The outcomes of LoginManager's operations. None has an object.

// Signing in. A failure's user info holds a message under ZVErrorMessageKey. The finish comes before the
// notifications of user/UserNotifications.h.
inline constexpr char zvNotificationZevaLoginDidFinish[] = "zvNotificationZevaLoginDidFinish";
inline constexpr char zvNotificationZevaLoginDidFail[] = "zvNotificationZevaLoginDidFail";
inline constexpr char zvNotificationQQLoginDidBegin[] = "zvNotificationQQLoginDidBegin";
inline constexpr char zvNotificationQQLoginDidFinish[] = "zvNotificationQQLoginDidFinish";
inline constexpr char zvNotificationQQLoginDidFail[] = "zvNotificationQQLoginDidFail";
inline constexpr char zvNotificationSinaLoginDidBegin[] = "zvNotificationSinaLoginDidBegin";
inline constexpr char zvNotificationSinaLoginDidFinish[] = "zvNotificationSinaLoginDidFinish";
inline constexpr char zvNotificationSinaLoginDidFail[] = "zvNotificationSinaLoginDidFail";
inline constexpr char zvNotificationWechatLoginDidBegin[] = "zvNotificationWechatLoginDidBegin";
inline constexpr char zvNotificationWechatLoginDidFinish[] = "zvNotificationWechatLoginDidFinish";
inline constexpr char zvNotificationWechatLoginDidFail[] = "zvNotificationWechatLoginDidFail";

// Registering. From here on a failure's user info holds ZVErrorMessageKey and ZVErrorCodeKey, or nothing when the
// service gave no reason.
inline constexpr char zvNotificationZevaGetCodeFinish[] = "zvNotificationZevaGetCodeFinish";
inline constexpr char zvNotificationZevaRegGetCodeFail[] = "zvNotificationZevaRegGetCodeFail";
inline constexpr char zvNotificationZevaTelRegSucceed[] = "zvNotificationZevaTelRegSucceed";
inline constexpr char zvNotificationZevaTelRegFail[] = "zvNotificationZevaTelRegFail";
inline constexpr char zvNotificationZevaRegDidFinish[] = "zvNotificationZevaRegDidFinish";
inline constexpr char zvNotificationZevaRegDidFail[] = "zvNotificationZevaRegDidFail";
inline constexpr char zvNotificationZevaResendActiveFinish[] = "zvNotificationZevaResendActiveFinish";
inline constexpr char zvNotificationZevaResendActiveFail[] = "zvNotificationZevaResendActiveFail";
inline constexpr char zvNotificationZevaVerifyTCTFinish[] = "zvNotificationZevaVerifyTCTFinish";
inline constexpr char zvNotificationZevaRegVeriCodeFail[] = "zvNotificationZevaRegVeriCodeFail";

// Bindings and passwords.
inline constexpr char zvNotificationZevaSendVerifyEmailFinish[] = "zvNotificationZevaSendVerifyEmailFinish";
inline constexpr char zvNotificationZevaSendVerifyEmailFail[] = "zvNotificationZevaSendVerifyEmailFail";
inline constexpr char zvNotificationZevaSendUnchainVerifyEmailFinish[] =
    "zvNotificationZevaSendUnchainVerifyEmailFinish";
inline constexpr char zvNotificationZevaSendUnchainVerifyEmailFail[] = "zvNotificationZevaSendUnchainVerifyEmailFail";
inline constexpr char zvNotificationZevaBindingTelphoneFinish[] = "zvNotificationZevaBindingTelphoneFinish";
inline constexpr char zvNotificationZevaBindingTelphoneFail[] = "zvNotificationZevaBindingTelphoneFail";
inline constexpr char zvNotificationZevaUnchainBindingTelphoneFinish[] =
    "zvNotificationZevaUnchainBindingTelphoneFinish";
inline constexpr char zvNotificationZevaUnchainBindingTelphoneFail[] = "zvNotificationZevaUnchainBindingTelphoneFail";
inline constexpr char ZVNotificationGetBindingInfoFinish[] = "ZVNotificationGetBindingInfoFinish";
inline constexpr char ZVNotificationGetBindingInfoFail[] = "ZVNotificationGetBindingInfoFail";
inline constexpr char ZVNotificationModifyPasswordFinish[] = "ZVNotificationModifyPasswordFinish";
inline constexpr char ZVNotificationModifyPasswordFail[] = "ZVNotificationModifyPasswordFail";
