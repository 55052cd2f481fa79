/*
 * Counts the time between a date and the clock's now, and words dates for display. The functions
 * build on each other: dayOf() and today() reduce both sides to calendar days, the counting
 * functions compare them, and the display functions pick a wording by those counts and leave the
 * formatting to stringWithDate(). Days are counted by the calendar but hours, minutes and seconds
 * by elapsed time, so at 00:01 a date of 23:59 is already one day old.
 */
#include "app/foundation/DateHelpers.h"

#include "comm/time/TimeText.h"
#include "platform/Clock.h"

#include <QLocale>

namespace zv::date {
namespace {

constexpr char kDayFormat[] = "yyyy-MM-dd";
constexpr char kJustNow[] = "刚刚";
constexpr int kMonthsPerYear = 12;

QDate today()
{
    return Clock::now().date();
}

// The conversion comes first because the day depends on the zone: 20:00 UTC on 31 December is
// already 1 January at UTC+8. Year, month and day tests all go through here.
QDate dayOf(const QDateTime& date)
{
    return date.toLocalTime().date();
}

bool isThisYear(const QDateTime& date)
{
    return dayOf(date).year() == today().year();
}

QString withDayRemark(const QDateTime& date, const QString& format)
{
    const qint64 days = leftDayCount(date);
    return stringWithDate(date, format) + (days == 0 ? "（今天）" : days == -1 ? "（昨天）" : "");
}

QString chineseDay(const QDateTime& date)
{
    return stringWithDate(date, isThisYear(date) ? "MM月dd日" : "yyyy年MM月dd日");
}

QString slashedDay(const QDateTime& date)
{
    return stringWithDate(date, isThisYear(date) ? "MM/dd" : "yy/MM/dd");
}

} // namespace

int firstWeekDayInMonth(const QDateTime& date)
{
    const QDate day = dayOf(date);
    // Steps back to the first of the month: from the 17th that is 1 - 17 = -16 days.
    return day.addDays(1 - day.day()).dayOfWeek();
}

int numDaysInMonth(const QDateTime& date)
{
    return dayOf(date).daysInMonth();
}

QDateTime offsetYear(const QDateTime& date, int years)
{
    return date.addYears(years);
}

QDateTime offsetMonth(const QDateTime& date, int months)
{
    // A day that the target month lacks is cut to its last one, so 31 January plus one month is 28
    // or 29 February.
    return date.addMonths(months);
}

QDateTime offsetDay(const QDateTime& date, int days)
{
    return date.addDays(days);
}

QDateTime offsetHours(const QDateTime& date, int hours)
{
    // Adds elapsed time, unlike addDays() above, which keeps the time of day; the two differ
    // across a daylight saving change.
    return date.addDuration(std::chrono::hours(hours));
}

bool isSameDay(const QDateTime& a, const QDateTime& b)
{
    return dayOf(a) == dayOf(b);
}

qint64 secondsAgo(const QDateTime& date)
{
    return date.secsTo(Clock::now());
}

qint64 minutesAgo(const QDateTime& date)
{
    // Division cuts toward zero: 119 seconds are 1 minute, and 59 seconds in the future are 0, not
    // -1.
    return secondsAgo(date) / 60;
}

qint64 hoursAgo(const QDateTime& date)
{
    return minutesAgo(date) / 60;
}

qint64 monthsAgo(const QDateTime& date)
{
    const QDateTime now = Clock::now();
    // Counts calendar months first and ignores the day. From 20 January to 10 March that gives 2,
    // but 20 January plus 2 months lies after now, so the result is 1. A future date is corrected
    // the other way: from 10 March, seen on 20 January, -2 becomes -1.
    const int months =
        (now.date().year() - dayOf(date).year()) * kMonthsPerYear + now.date().month() - dayOf(date).month();
    // The last of them may not be complete.
    if (months > 0 && date.addMonths(months) > now)
        return months - 1;
    return months < 0 && date.addMonths(months) < now ? months + 1 : months;
}

qint64 yearsAgo(const QDateTime& date)
{
    return monthsAgo(date) / kMonthsPerYear;
}

qint64 leftDayCount(const QDateTime& date)
{
    return today().daysTo(dayOf(date));
}

QDateTime dateStartOfDay(const QDateTime& date)
{
    return dayOf(date).startOfDay();
}

QDateTime dateStartOfWeek()
{
    const QDate day = today();
    // Qt numbers Monday 1 to Sunday 7, so a Wednesday goes back 1 - 3 = -2 days and a Sunday 6,
    // never forward.
    return day.addDays(Qt::Monday - day.dayOfWeek()).startOfDay();
}

QDateTime dateEndOfWeek()
{
    return dateStartOfWeek().addDays(Qt::Sunday - Qt::Monday);
}

bool isDuringMidAutumn()
{
    return today() >= QDate(2015, 9, 25) && today() <= QDate(2015, 9, 27);
}

QString stringWithDate(const QDateTime& date, const QString& format)
{
    // The Chinese locale fixes the language of day and month names whatever the system is set to.
    // Only this branch converts to local time here.
    return format.isEmpty() ? TextFromDate(date) : QLocale(QLocale::Chinese).toString(date.toLocalTime(), format);
}

std::optional<QDateTime> dateWithString(const QString& text, const QString& format)
{
    if (format.isEmpty())
        return DateFromText(text);
    const QDateTime date = QLocale(QLocale::Chinese).toDateTime(text, format);
    // Turns Qt's invalid date into an empty optional, so callers need a single test for text that
    // does not fit the pattern.
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString string_yyyy_MM_dd(const QDateTime& date)
{
    return stringWithDate(date, kDayFormat);
}

QString string_yyyy_MM_dd_HHmmss(const QDateTime& date)
{
    return withDayRemark(date, {});
}

QString string_yyyy_MM_dd_EEE(const QDateTime& date)
{
    return withDayRemark(date, "yyyy-MM-dd ddd");
}

int monthIntegerWithDate(const QDateTime& date)
{
    return dayOf(date).month();
}

QString dayValueStringWithDate(const QDateTime& date)
{
    return stringWithDate(date, "dd");
}

QString monthStringWithDate(const QDateTime& date, const QStringList& names)
{
    // Months start at 1 and the list at 0. value() gives an empty string if the list is too short,
    // where indexing would be out of bounds.
    return names.value(monthIntegerWithDate(date) - 1);
}

QString monthStringWithDate(const QDateTime& date)
{
    return monthStringWithDate(
        date, {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"});
}

QString monthEnStringWithDate(const QDateTime& date)
{
    return monthStringWithDate(date,
                               {"Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sept", "Oct", "Nov", "Dec"});
}

QString stringTimesAgo(const QDateTime& date)
{
    struct Step {
        qint64 count;
        qint64 least;
        const char* unit;
    };
    // Ordered from the largest unit down, as the first count that reaches its minimum wins. A date
    // 40 days back is worded in months, one of yesterday evening as a day even if only minutes
    // have passed.
    const Step steps[] = {{monthsAgo(date), 1, "个月前"},
                          {-leftDayCount(date), 1, "天前"},
                          {hoursAgo(date), 1, "小时前"},
                          {minutesAgo(date), 1, "分钟前"},
                          {secondsAgo(date), 16, "秒前"}};
    for (const Step& step : steps) {
        if (step.count >= step.least)
            return QString::number(step.count) + step.unit;
    }
    // Reached for up to 15 seconds, and for future dates, whose counts are zero or negative.
    return kJustNow;
}

QString stringDisplay_HHmm(const QDateTime& date)
{
    return (leftDayCount(date) == 0 ? "今天" : slashedDay(date)) + stringWithDate(date, " HH:mm");
}

QString stringDisplay_MMdd(const QDateTime& date)
{
    constexpr qint64 kLeastSeconds = 11;
    // Tested first, so a date of yesterday is shown as a date even when it is only minutes old.
    // Past this point the date is today's.
    if (leftDayCount(date) != 0)
        return slashedDay(date);
    if (hoursAgo(date) >= 1)
        return "今天";
    if (const qint64 minutes = minutesAgo(date); minutes >= 1)
        return QString::number(minutes) + " 分钟前";
    // Negative for a time later today, which thus reads as just now, like anything under 11
    // seconds.
    const qint64 seconds = secondsAgo(date);
    return seconds >= kLeastSeconds ? QString::number(seconds) + " 秒前" : kJustNow;
}

std::optional<QString> convertStr_yyyy_MM_ddToDisplay(const QString& text)
{
    const auto date = dateWithString(text, kDayFormat);
    if (!date)
        return std::nullopt;
    const QStringList nearDays{"前天", "昨天", "今天", "明天", "后天"};
    // The middle of the five names, index 2, is today: yesterday's -1 gives index 1. Three days
    // off gives -1 or 5, for which value() returns an empty string and the full date is used.
    const QString name = nearDays.value(nearDays.size() / 2 + leftDayCount(*date));
    // The year is tested as well, so on 1 January the day before appears as a date with its year,
    // not by name.
    return isThisYear(*date) && !name.isEmpty() ? name : chineseDay(*date);
}

std::optional<QString> convertStr_yyyy_MM_ddToDisplayTodayAndMMdd(const QString& text)
{
    const auto date = dateWithString(text);
    if (!date)
        return std::nullopt;
    return leftDayCount(*date) == 0 ? "今天" : chineseDay(*date);
}

std::optional<QString> convertStr_yyyy_MM_ddToRecentTime(const QString& text)
{
    // Parsing serves only as a check here; text that passes is returned unchanged.
    return dateWithString(text) ? std::optional(text) : std::nullopt;
}

} // namespace zv::date
