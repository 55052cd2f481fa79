#pragma once

#include <QString>

/// The number of a statistics event, 0 to 130. Those without a name here are written as `StatisticsAct{number}`.
enum class StatisticsAct {
    None = 0,
    ExLimit = 1,
    Crash = 2,
    Exception = 3,
    AppStart = 4,
    RecommPage = 5,
    SearchPage = 7,
    ListPage = 9,
    Login = 13,
    PlayMusic = 14,
    DownMusic = 15,
    Play = 16,
    SysFeedback = 28,
    TestSpeed = 29,
    Push = 31,
    OldCrash = 46,
    MyChannel = 87,
    FavorMusic = 111,
    UnfavorMusic = 112,
    LiveEnterRoom = 116,
    MusicFee = 123,
    ApplePay = 126,
};

/// The sub-errors that mean something to the log itself. 1, and anything above 5, is a failure.
namespace SubError {
inline constexpr int kNone = 0;
inline constexpr int kFailed = 1;
inline constexpr int kPageLoaded = 3;
inline constexpr int kTimeout = 98;
inline constexpr int kUnspecified = 99;
} // namespace SubError
