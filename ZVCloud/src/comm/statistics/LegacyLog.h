#pragma once

// The older family of statistics lines, each called like a function: `LogCloudLogout(userId)`.
// They go to the debug text log only. An entry gives the action, the room for its text in bytes, and the text.

#include "comm/statistics/LegacyLine.h"

// Cloud synchronisation and accounts. The user id is text.
inline constexpr zv::legacy::Action<QString, QString, QString> LogCloudCommand{
    "TT_CLOUD_COMMAND", 1024, "{prefix}|CMD:{}|CLOUD_LIST_NAME:{}|ZVID:{}", true};
inline constexpr zv::legacy::Action<QString> LogCloudKickout{"TT_CLOUD_KICKOUT", 1024, "{prefix}|ZVID:{}"};
inline constexpr zv::legacy::Action<QString> LogCloudLogout{"TT_CLOUD_LOGOUT", 1024, "{prefix}|ZVID:{}"};
inline constexpr zv::legacy::Action<QString> LogCloudOffline{"TT_CLOUD_OFFLINE", 1024, "{prefix}|ZVID:{}"};
inline constexpr zv::legacy::Action<QString, QString, int, int> LogCloudLogin{
    "TT_CLOUD_LOGIN", 1024, "{prefix}|ZVID:{}|LOG_TYPE:{}|AUTO_LOG:{}|LOG_RET:{}", true};
inline constexpr zv::legacy::Action<QString, QString, int> LogCloudSignup{
    "TT_CLOUD_SIGNUP", 1024, "{prefix}|SIGNUP_NAME:{}|ZVID:{}|SIGNUP_RET:{}", true};
inline constexpr zv::legacy::Result<QString, QString, QString, int> LogUserLogin{"TT_USER_LOGIN", 512,
                                                                                 "UID:{}|UNAME:{}|TIME:{}|TYPE:{}"};

// The program's life.
inline constexpr char kLegacyInstallation[] = "V:{prod}|SRC:{source}|DEV:{model}|SYS:{os}";
inline constexpr zv::legacy::Action<> LogStartup{"TT_STARTUP", 256, kLegacyInstallation};
inline constexpr zv::legacy::Action<> LogClose{"TT_CLOSE", 256, kLegacyInstallation};
inline constexpr zv::legacy::Action<> LogForeground{"TT_FOREGROUND", 256, kLegacyInstallation};
inline constexpr zv::legacy::Action<> LogBackground{"TT_BACKGROUND", 256, kLegacyInstallation};
inline constexpr zv::legacy::Action<> LogTapApp{"TT_TAP_NIKE_APP", 256, kLegacyInstallation};
inline constexpr zv::legacy::WholeLine<QString> LogActivate{
    512, "2%09<ACT:TT_ACTIVATE|U:{}|DEVM:{mac}|SRC:{prod}|DEV:{model}|{{source}}>"};
inline constexpr zv::legacy::WholeLine<int, QString, QString, QString> LogNetwork{
    1024, "2%09<ACT:TT_NETWORK|U:{mac}|DEV:{model}|SRC:{prod}|{{source}}|RET:{}|CIP:{}|SERVER:{}|SIP:{}>"};
inline constexpr zv::legacy::Result<QString, QString, QString, QString> LogUpdate{"TT_UPDATE", 512,
                                                                                  "V1:{}|V2:{}|SRC1:{}|SRC2:{}"};

// Playing, fetching and searching.
inline constexpr zv::legacy::Result<QString, QString, QString, int, QString, int, int, QString, int, int, int>
    LogPlayMusic{"TT_PLAY_MUSIC", 1024, "NA:{}|AR:{}|AL:{}|T:{}|F:{}|B:{}|D:{}|LIST:{}|START_TIME:{}|K:{}|K_TIME:{}"};
inline constexpr zv::legacy::Result<QString, QString, QString, int> LogDownLyric{"TT_DOWN_LYRIC", 1024,
                                                                                 "NA:{}|AR:{}|AL:{}|T:{}"};
inline constexpr zv::legacy::Result<QString, QString, QString, int, int> LogDownPic{"TT_DOWN_PIC", 1024,
                                                                                    "NA:{}|AR:{}|AL:{}|MT:{}|T:{}"};
inline constexpr zv::legacy::Result<QString, QString, QString, qint64> LogGetSongUrl{"TT_GET_SONGURL", 1024,
                                                                                     "NA:{}|AR:{}|AL:{}|RID:{}|S:"};
inline constexpr zv::legacy::Result<QString, int, int, int> LogSplashInfo{"TT_SPLASH_INFO", 1024,
                                                                          "DT:{}|DR:{}|W:{}|H:{}"};
inline constexpr zv::legacy::Result<QString, int, int> LogSplashPic{"TT_SPLASH_PIC", 1024, "DT:{}|W:{}|H:{}"};
inline constexpr zv::legacy::Result<QString, int, int> LogArtistBigPictureInfo{"TT_ARTIST_BIG_PICTURE_INFO", 1024,
                                                                               "AR:{}|W:{}|H:{}"};
inline constexpr zv::legacy::Result<QString, int, int> LogArtistBigPicture{"TT_ARTIST_BIG_PICTURE", 1024,
                                                                           "AR:{}|W:{}|H:{}"};
inline constexpr zv::legacy::Result<QString, QString, QString> LogDownSong{"TT_DOWN_SONG", 1024, "NA:{}|AR:{}|AL:{}"};
inline constexpr zv::legacy::Result<QString, QString, QString, QString, int, int, int, int, int, int> LogDownMusic{
    "TT_DOWN_MUSIC", 1024, "NA:{}|AR:{}|AL:{}|F:{}|B:{}|D:{}|L:{}|DS:{}|TU:{}|SP:{}"};
inline constexpr zv::legacy::Result<QString> LogDownSet{"TT_DOWN_SET", 256, "V:{}|SRC:{source}"};
inline constexpr zv::legacy::Result<QString> LogDownSonglist{"TT_DOWN_SONGLIST", 256, "NA:{}"};
inline constexpr zv::legacy::Result<QString> LogDownUserlist{"TT_DOWN_USERLIST", 256, "NA:{}"};
inline constexpr zv::legacy::Result<QString> LogSearchMusic{"TT_SEARCH_MUSIC", 512, "KEY_ALL:{}"};
inline constexpr zv::legacy::Result<QString, QString> LogSearchLrc{"TT_SEARCH_LRC", 1024, "KEY_NA:{}|KEY_AR:{}"};
inline constexpr zv::legacy::Result<QString, int, int, int> LogSpeechSearch{"TT_SPEECH_SEARCH", 256,
                                                                            "DEV:{}|D:{}|RESULT:{}|RETRY:{}"};
inline constexpr zv::legacy::Result<int, int> LogRecoFp{"TT_RECO_FP", 512, "DEV:{model}|D_CAL:{}|D_SEARCH:{}"};

// What the listener did.
inline constexpr zv::legacy::Action<QString, QString> LogClickSw{"TT_CLICK_SW", 1024, "NA:{}|PRODUCT:{}"};
inline constexpr zv::legacy::Action<QString, LegacyView> LogActChgSkin{"TT_ACT_CHG_SKIN", 512, "NA:{}|TRIGGER_VIEW:{}"};
inline constexpr zv::legacy::Action<QString, QString, LegacySkinKind> LogChgSkin{"TT_CHG_SKIN", 512,
                                                                                 "NA:{}|NA_S:{}|TYPE:{}"};
inline constexpr zv::legacy::Action<LegacyTimerOperation, int> LogActScheduleStop{"TT_ACT_SCHEDULE_STOP", 512,
                                                                                  "TYPE:{}|TIME_INTERVALS:{}"};
inline constexpr zv::legacy::Action<LegacyPlayerView, LegacyPlayerView, QString, QString, QString> LogActPlayerView{
    "TT_ACT_PLAYER_VIEW", 512, "FROM:{}|TO:{}|NA:{}|AR:{}|AL:{}"};
inline constexpr zv::legacy::Action<QString, QString, QString, LegacyView> LogActDownMusic{
    "TT_ACT_DOWN_MUSIC", 1024, "NA:{}|AR:{}|AL:{}|TRIGER_VIRE:{}"};
inline constexpr zv::legacy::Action<QString, LegacyListKind, QString, QString, QString, LegacySongSource, LegacyView>
    LogActAddToList{"TT_ACT_ADD_TO_LIST", 1024, "LN:{}|TYPE:{}|NA:{}|AR:{}|AL:{}|T:{}|TRIGGER_VIEW:{}"};
inline constexpr zv::legacy::Action<QString, QString, QString, QString, QString, LegacySearchTarget, LegacyView>
    LogActSearchLrc{"TT_ACT_SEARCH_LRC", 1024,
                    "KEY_NA:{}|KEY_AR:{}|KEY_NA_S:{}|KEY_AR_S:{}|NE:{}|OP:{}|TRIGGER_VIEW:{}"};
inline constexpr zv::legacy::Action<QString, LegacyListKind, int> LogActCreateList{"TT_ACT_CREATE_LIST", 1024,
                                                                                   "LN:{}|TYPE:{}|RE:{}"};
inline constexpr zv::legacy::Action<QString, QString, QString> LogClickAd{"TT_CLICK_AD", 1024,
                                                                          "SOFT_NAME:{}|VER:{}|SRC:{}"};
inline constexpr zv::legacy::Action<int, int> LogPushNotification{"TT_PUSH_NOTIFICATION", 128,
                                                                  "TYPE:{}|ACTIVE_TYPE:{}"};
inline constexpr zv::legacy::Action<QString> LogClickTab{"TT_CLICK_TAB", 128, "NA:{}|VER:{prod}|SRC:{source}"};
