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

/// What the act table says about an act.
namespace zv::statistics {

enum class LineKind { Other = 0, Error = 1, Feature = 2, RecommendationClick = 3 };

/// The act's name on the wire, which is also the key of its switch in the server configuration.
[[nodiscard]] QString actName(StatisticsAct act);
/// Its name in an error line: a page that timed out gets the ending "TO".
[[nodiscard]] QString errorName(StatisticsAct act, int subError);

[[nodiscard]] LineKind GetLineKind(StatisticsAct act, int subError);
[[nodiscard]] bool IsErrorLine(StatisticsAct act, int subError);
[[nodiscard]] bool IsErrorSubCode(int subError);

[[nodiscard]] bool IsWoAct(StatisticsAct act);
[[nodiscard]] bool IsFengzhongAct(StatisticsAct act);
[[nodiscard]] bool IsHsyAct(StatisticsAct act);

/// Sent whatever the configuration says.
[[nodiscard]] bool IsAlwaysAcceptedAct(StatisticsAct act);
/// Sent only while "EnableDebugLog" is on.
[[nodiscard]] bool IsDebugOnlyAct(StatisticsAct act);
/// Sent although the configuration has no switch for it.
[[nodiscard]] bool IsDefaultOnAct(StatisticsAct act);
/// Sent by a share of the installations only.
[[nodiscard]] bool IsSampledAct(StatisticsAct act);

} // namespace zv::statistics
