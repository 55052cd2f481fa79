#pragma once

// The notifications with a literal name that the core library posts or observes.

inline constexpr char kNetWorkDisconnected[] = "NetWorkDisconnected";
inline constexpr char kNetWorkDidReconneted[] = "NetWorkDidReconneted";
inline constexpr char kOnCloudSyncEnd[] = "OnCloudSyncEnd";
inline constexpr char kConfigArriveNotification[] = "CONFIG_ARRIVE_NOTIFICATION";
