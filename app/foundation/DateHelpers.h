#pragma once

#include <QDateTime>
#include <QStringList>

#include <optional>

/// Calendar arithmetic in the local time zone, and dates as the interface words them. "Now" is the injectable clock's.
namespace zv::date {

/// 1 for Monday to 7 for Sunday.
[[nodiscard]] int firstWeekDayInMonth(const QDateTime& date);
[[nodiscard]] int numDaysInMonth(const QDateTime& date);
[[nodiscard]] QDateTime offsetYear(const QDateTime& date, int years);
[[nodiscard]] QDateTime offsetMonth(const QDateTime& date, int months);
[[nodiscard]] QDateTime offsetDay(const QDateTime& date, int days);
[[nodiscard]] QDateTime offsetHours(const QDateTime& date, int hours);
[[nodiscard]] bool isSameDay(const QDateTime& a, const QDateTime& b);

// Whole units from the date to now; negative for the future.
[[nodiscard]] qint64 secondsAgo(const QDateTime& date);
[[nodiscard]] qint64 minutesAgo(const QDateTime& date);
[[nodiscard]] qint64 hoursAgo(const QDateTime& date);
[[nodiscard]] qint64 monthsAgo(const QDateTime& date);
[[nodiscard]] qint64 yearsAgo(const QDateTime& date);
/// 0 for today, 1 for tomorrow, -1 for yesterday.
[[nodiscard]] qint64 leftDayCount(const QDateTime& date);

[[nodiscard]] QDateTime dateStartOfDay(const QDateTime& date);
/// The start of this week's Monday, and of its Sunday.
[[nodiscard]] QDateTime dateStartOfWeek();
[[nodiscard]] QDateTime dateEndOfWeek();
/// The festival days of 2015.
[[nodiscard]] bool isDuringMidAutumn();

/// Patterns are QDateTime's; the empty one stands for "yyyy-MM-dd HH:mm:ss".
[[nodiscard]] QString stringWithDate(const QDateTime& date, const QString& format = {});
[[nodiscard]] std::optional<QDateTime> dateWithString(const QString& text, const QString& format = {});

[[nodiscard]] QString string_yyyy_MM_dd(const QDateTime& date);
/// These two add "（今天）" or "（昨天）".
[[nodiscard]] QString string_yyyy_MM_dd_HHmmss(const QDateTime& date);
[[nodiscard]] QString string_yyyy_MM_dd_EEE(const QDateTime& date);

[[nodiscard]] int monthIntegerWithDate(const QDateTime& date);
/// Two digits.
[[nodiscard]] QString dayValueStringWithDate(const QDateTime& date);
[[nodiscard]] QString monthStringWithDate(const QDateTime& date, const QStringList& names);
[[nodiscard]] QString monthStringWithDate(const QDateTime& date);
[[nodiscard]] QString monthEnStringWithDate(const QDateTime& date);

/// "刚刚", "3分钟前", "2个月前" and so on.
[[nodiscard]] QString stringTimesAgo(const QDateTime& date);
[[nodiscard]] QString stringDisplay_HHmm(const QDateTime& date);
[[nodiscard]] QString stringDisplay_MMdd(const QDateTime& date);

/// Takes "yyyy-MM-dd"; names the days from "前天" to "后天".
[[nodiscard]] std::optional<QString> convertStr_yyyy_MM_ddToDisplay(const QString& text);
/// These take "yyyy-MM-dd HH:mm:ss".
[[nodiscard]] std::optional<QString> convertStr_yyyy_MM_ddToDisplayTodayAndMMdd(const QString& text);
[[nodiscard]] std::optional<QString> convertStr_yyyy_MM_ddToRecentTime(const QString& text);

} // namespace zv::date
