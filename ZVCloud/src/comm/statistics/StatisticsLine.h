#pragma once

#include "comm/statistics/StatisticsAct.h"

#include <optional>

/// Everything that one statistics line tells.
struct StatisticsEvent {
    StatisticsAct act = StatisticsAct::None;
    int subError = SubError::kUnspecified;
    bool realtime = true;
    QString nameSuffix{};
    QString address{};
    QString server{};
    QString description{};
    QString text{};
    QString recommendId{};
    QString userId{};
};

/// The longest line, and the longest text of a caller, in UTF-8 bytes.
inline constexpr qsizetype kMaxStatisticsLine = 3500;

/// The event's line, header included; nothing when it would be too long.
/// `serverAddresses` is "a.b.c.d:port,..." of the server that an error or a speed test concerns.
[[nodiscard]] std::optional<QByteArray> FormatLine(const StatisticsEvent& event, const QString& serverAddresses);
