/*
 * Reads the clocks and converts times and durations to and from text. The duration formatters
 * differ only in the flags they hand to durationText(), and readings of the current time come from
 * zv::Clock. Parsing and writing dates share one pattern, so the two directions stay in step.
 */
#include "comm/time/TimeText.h"

#include "platform/Clock.h"

namespace {

using namespace std::chrono;

constexpr char kDateFormat[] = "yyyy-MM-dd HH:mm:ss";

enum class Hours { Hidden, Shown };
enum class Fraction { Dropped, RoundedUp, Shown };

QString durationText(qint64 millis, Hours hours, Fraction fraction)
{
    const qint64 magnitude = std::abs(millis);
    // The sign is set aside first, so the arithmetic sees no negative number. Adding 999 rounds a
    // started second up: 1000 ms stays 1 s, 1001 ms becomes 2 s, and -1500 ms ends as "-00:02".
    const qint64 seconds = (magnitude + (fraction == Fraction::RoundedUp ? 999 : 0)) / 1000;
    QString text = millis < 0 ? "-" : "";
    // Without hours the minutes run past 59: 3725000 ms gives "62:05", but "1:02:05" with hours.
    text += hours == Hours::Shown
                ? QString::asprintf("%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60)
                : QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
    return fraction == Fraction::Shown ? text + QString::asprintf(".%03lld", magnitude % 1000) : text;
}

} // namespace

quint64 GetMonotonicNanos()
{
    return zv::Clock::steady().count();
}

WallAndMonotonicTime GetWallAndMonotonicTime()
{
    const nanoseconds wall = seconds(zv::Clock::secondsSinceEpoch());
    return {static_cast<quint64>(wall.count()), GetMonotonicNanos()};
}

QString FormatLogTime(const QDateTime& time)
{
    return time.toString("[yyyy-MM-dd HH:mm:ss.zzz] ");
}

QString FormatLogTimeNow()
{
    return FormatLogTime(zv::Clock::now());
}

qint64 MillisDiff(qint64 fromSeconds, qint64 toSeconds)
{
    return milliseconds(seconds(toSeconds - fromSeconds)).count();
}

qint64 MillisOfMonth()
{
    // One reading serves both parts, so they cannot fall on different sides of midnight. Days
    // count from 1: the first of a month at 00:00 already gives 86400000.
    const QDateTime now = zv::Clock::now();
    return milliseconds(days(now.date().day())).count() + now.time().msecsSinceStartOfDay();
}

QString FormatMinSec(qint64 millis, bool roundUp)
{
    return durationText(millis, Hours::Hidden, roundUp ? Fraction::RoundedUp : Fraction::Dropped);
}

QString FormatHourMinSec(qint64 millis, bool roundUp)
{
    return durationText(millis, Hours::Shown, roundUp ? Fraction::RoundedUp : Fraction::Dropped);
}

QString FormatMinSecMillis(qint64 millis)
{
    return durationText(millis, Hours::Hidden, Fraction::Shown);
}

QString FormatHourMinSecMillis(qint64 millis)
{
    return durationText(millis, Hours::Shown, Fraction::Shown);
}

std::optional<QDateTime> DateFromText(const QString& text)
{
    const QDateTime date = QDateTime::fromString(text, kDateFormat);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString TextFromDate(const QDateTime& date)
{
    return date.toLocalTime().toString(kDateFormat);
}

QString NowText()
{
    return TextFromDate(zv::Clock::now());
}

double TimeIntervalSinceDate(const QDateTime& date, const QDateTime& since)
{
    // Negative when `date` is the earlier one; 1500 ms becomes 1.5.
    return duration<double>(milliseconds(since.msecsTo(date))).count();
}
