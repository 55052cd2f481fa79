#pragma once

// The core library's clock readings, and times and durations as text. Dates are in the local time zone.

#include <QDateTime>

#include <optional>

[[nodiscard]] quint64 GetMonotonicNanos();

struct WallAndMonotonicTime {
    quint64 wallNanos = 0; ///< whole seconds since 1970, in nanoseconds
    quint64 monotonicNanos = 0;
};
[[nodiscard]] WallAndMonotonicTime GetWallAndMonotonicTime();

/// "[yyyy-MM-dd HH:mm:ss.zzz] ", with the trailing blank.
[[nodiscard]] QString FormatLogTime(const QDateTime& time);
[[nodiscard]] QString FormatLogTimeNow();

[[nodiscard]] qint64 MillisDiff(qint64 fromSeconds, qint64 toSeconds);
/// The milliseconds of today, plus a day's worth for each day of the month.
[[nodiscard]] qint64 MillisOfMonth();

[[nodiscard]] QString FormatMinSec(qint64 millis, bool roundUp);
[[nodiscard]] QString FormatHourMinSec(qint64 millis, bool roundUp);
[[nodiscard]] QString FormatMinSecMillis(qint64 millis);
[[nodiscard]] QString FormatHourMinSecMillis(qint64 millis);

/// These use the form "yyyy-MM-dd HH:mm:ss".
[[nodiscard]] std::optional<QDateTime> DateFromText(const QString& text);
[[nodiscard]] QString TextFromDate(const QDateTime& date);
[[nodiscard]] QString NowText();

/// The seconds from `since` to `date`.
[[nodiscard]] double TimeIntervalSinceDate(const QDateTime& date, const QDateTime& since);
