#pragma once

#include "app/account/AccountNotifications.h"
#include "app/account/LoginRequest.h"

/// How the reply to a registration, binding or password request is judged and announced.
struct RequestOutcomes {
    struct Failure {
        const char* message;
        const char* code;
    };
    /// What a reply whose "status" is not a number means.
    enum class OddStatus { Refusal, Unreadable, ReadAsText };

    const char* finished;
    const char* failed;
    Failure unreadable;
    Failure noAnswer;
    OddStatus oddStatus = OddStatus::Refusal;

    /// Whether the reply says that the operation was done. If not, the failure has been announced.
    [[nodiscard]] bool accept(const LoginReply& reply) const;
    void announceFailure(const QString& message, const QString& code) const;
};

namespace zv::outcomes {

using Failure = RequestOutcomes::Failure;
using enum RequestOutcomes::OddStatus;

inline constexpr Failure kFetchAgain{"获取失败，请重新获取", "-1"};
inline constexpr Failure kFetchLater{"获取失败，请稍后再试", "-1"};
inline constexpr Failure kWrongCode{"验证码错误", "-1"};
inline constexpr Failure kServiceTrouble{"服务异常，请稍后再试", "6"};
inline constexpr Failure kBindingUnreadable{"验证绑定信息失败，请稍后再试", "-1"};
inline constexpr Failure kBindingUnanswered{kBindingUnreadable.message, "-2"};

// clang-format off
inline constexpr RequestOutcomes kSmsCode{
    zvNotificationZevaGetCodeFinish, zvNotificationZevaRegGetCodeFail, kFetchAgain, kFetchLater, ReadAsText};
inline constexpr RequestOutcomes kPhoneRegistration{
    zvNotificationZevaTelRegSucceed, zvNotificationZevaTelRegFail,
    {"非常抱歉，系统错误导致注册失败", "-1"}, {"注册失败，请稍后再试", "-1"}};
inline constexpr RequestOutcomes kCodeCheck{
    zvNotificationZevaVerifyTCTFinish, zvNotificationZevaRegVeriCodeFail,
    kWrongCode, {"验证信息失败，请稍后再试", "-2"}};
inline constexpr RequestOutcomes kMailRegistration{
    zvNotificationZevaRegDidFinish, zvNotificationZevaRegDidFail, kServiceTrouble, kServiceTrouble};
inline constexpr RequestOutcomes kActivationMail{
    zvNotificationZevaResendActiveFinish, zvNotificationZevaResendActiveFail,
    kWrongCode, {"发送失败，请稍后再试", "-2"}};
inline constexpr RequestOutcomes kNameRegistration{
    zvNotificationZevaRegDidFinish, zvNotificationZevaRegDidFail, kServiceTrouble, {"注册失败，请稍后再试", "－1"}};
inline constexpr RequestOutcomes kBindingInfo{
    ZVNotificationGetBindingInfoFinish, ZVNotificationGetBindingInfoFail, kBindingUnreadable, kBindingUnanswered};
inline constexpr RequestOutcomes kBindMail{
    zvNotificationZevaSendVerifyEmailFinish, zvNotificationZevaSendVerifyEmailFail,
    kFetchAgain, kFetchLater, Unreadable};
inline constexpr RequestOutcomes kUnbindMail{
    zvNotificationZevaSendUnchainVerifyEmailFinish, zvNotificationZevaSendUnchainVerifyEmailFail,
    kFetchAgain, kFetchLater, Unreadable};
inline constexpr RequestOutcomes kBindPhone{
    zvNotificationZevaBindingTelphoneFinish, zvNotificationZevaBindingTelphoneFail,
    kFetchAgain, kFetchLater, Unreadable};
inline constexpr RequestOutcomes kUnbindPhone{
    zvNotificationZevaUnchainBindingTelphoneFinish, zvNotificationZevaUnchainBindingTelphoneFail,
    kFetchAgain, kFetchLater, Unreadable};
inline constexpr RequestOutcomes kPassword{
    ZVNotificationModifyPasswordFinish, ZVNotificationModifyPasswordFail, kBindingUnreadable, kBindingUnanswered};
// clang-format on

} // namespace zv::outcomes
