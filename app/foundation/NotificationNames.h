/*
 * Defines the texts that identify the application's notifications, plus two keys for looking up
 * entries in a failure's user info. Sender and observer are meant to share a constant, so that a
 * misspelling fails to compile instead of silently never matching. The constants are inline, so
 * every source file that includes them refers to the same array. The texts below all differ from
 * one another, and a new one has to keep that up.
 */
#pragma once

// The application-wide notifications. The account and playlist notifications are declared beside their senders.

#include "comm/CoreNotificationNames.h"

// Keys of a failure's user info.
inline constexpr char ZVErrorMessageKey[] = "ZVErrorMessageKey";
inline constexpr char ZVErrorCodeKey[] = "ZVErrorCodeKey";

// Playback.
inline constexpr char ZVPlayMusicItemPauseOrPlay[] = "ZVPlayMusicItemPauseOrPlay";
inline constexpr char ZVPlayMusicItemChange[] = "ZVPlayMusicItemChange";
inline constexpr char ZVRadioBeginPlay[] = "ZVRadioBeginPlay";
inline constexpr char ZVRadioEndPlay[] = "ZVRadioEndPlay";
inline constexpr char ZVOnlineItemBeginPlay[] = "ZVOnlineItemBeginPlay";
inline constexpr char ZVOnlineItemEndPlay[] = "ZVOnlineItemEndPlay";
inline constexpr char ZVMusicPlayBuffering[] = "ZVMusicPlayBuffering";

// Windows and pages.
inline constexpr char ZVInvalidVerification[] = "ZVInvalidVerification";
inline constexpr char ZVMusicListSelectChange[] = "ZVMusicListSelectChange";
inline constexpr char ZVDownloadAudioQualityChange[] = "ZVDownloadAudioQualityChange";
// This name and the next start with NS instead of ZV, in the constant and in the text alike, so a
// search by the ZV prefix misses them.
inline constexpr char NSMiniSliderShowNotification[] = "NSMiniSliderShowNotification";
inline constexpr char NSMiniSliderCloseNotification[] = "NSMiniSliderCloseNotification";
inline constexpr char ZVAddPlaylistSuccessNotification[] = "ZVAddPlaylistSuccessNotification";
inline constexpr char ZVEndPlayListEditNameNotification[] = "ZVEndPlayListEditNameNotification";
inline constexpr char ZVRecommandReloadUINotification[] = "ZVRecommandReloadUINotification";
inline constexpr char ZVPlayTotalChangeNotification[] = "ZVPlayTotalChangeNotification";
inline constexpr char ZVShowDownloadTipsNotification[] = "ZVShowDownloadTipsNotification";
inline constexpr char ZVDesktopLyricStyleChange[] = "ZVDesktopLyricStyleChange";

/// The liked state of any song may have changed.
inline constexpr char ZVNotificatonMyFavoriteState[] = "ZVNotificatonMyFavoriteState";

// The recent and download lists.
inline constexpr char kRecentObjectChange[] = "RecentObjectChange";
// The constants of this group start with k but their texts do not: kDownloadedAddObject holds
// "DownloadedAddObject". Code that spells out the text has to leave the k off.
inline constexpr char kDownloadedAddObject[] = "DownloadedAddObject";
inline constexpr char kDownloadedDeleteObject[] = "DownloadedDeleteObject";
inline constexpr char kDownloadingAddObject[] = "DownloadingAddObject";
inline constexpr char kDownloadingDeleteObject[] = "DownloadingDeleteObject";
