#pragma once

// What is announced about the user, by CUserInfoManager unless noted. Observers hear all of it on the main thread.

/// First, at every change of status.
inline constexpr char zvNotificationFreshUserInfo[] = "zvNotificationFreshUserInfo";
/// Next, when the user is now signed in.
inline constexpr char zvNotificationNeedMerge[] = "zvNotificationNeedMerge";
/// Last, at every change of status. The object is the number of a zvsync::UserEvent.
inline constexpr char zvNotificationLoginStateChanged[] = "zvNotificationLoginStateChanged";

/// Comes before the change to signed in.
inline constexpr char zvNotificationAutologinDidFinish[] = "zvNotificationAutologinDidFinish";
/// The object is the server's message, which is empty unless the server refused and said why.
inline constexpr char zvNotificationAutologinDidFail[] = "zvNotificationAutologinDidFail";

/// Posted by the paid-music code, when it has learnt of a change in the user's membership or purchases.
inline constexpr char zvNotificationUserVipInfoChanged[] = "zvNotificationUserVipInfoChanged";
