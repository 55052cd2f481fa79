#include "app/foundation/DateHelpers.h"

#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using namespace zv::date;

namespace {

QDateTime at(const QString& text)
{
    return dateWithString(text).value();
}

} // namespace

TEST(DateHelpers, WordsHowLongAgoSomethingHappened)
{
    test::ManualClock clock;
    clock.setNow(at("2024-03-15 12:00:00"));
    const std::tuple<QString, QString, QString> cases[] = {
        {"2024-03-16 12:00:00", "刚刚", "03/16"},     {"2024-03-15 11:59:45", "刚刚", "15 秒前"},
        {"2024-03-15 11:59:44", "16秒前", "16 秒前"}, {"2024-03-15 11:01:00", "59分钟前", "59 分钟前"},
        {"2024-03-15 01:00:00", "11小时前", "今天"},  {"2024-03-14 23:59:00", "1天前", "03/14"},
        {"2024-02-15 12:00:01", "29天前", "02/15"},   {"2023-01-15 12:00:00", "14个月前", "23/01/15"},
    };
    for (const auto& [date, ago, display] : cases) {
        EXPECT_EQ(stringTimesAgo(at(date)), ago);
        EXPECT_EQ(stringDisplay_MMdd(at(date)), display);
    }
    EXPECT_EQ(string_yyyy_MM_dd_EEE(at("2024-03-14 08:00:00")), "2024-03-14 周四（昨天）");
}

TEST(DateHelpers, NamesNearDaysWithinTheYearAndStartsWeeksOnMonday)
{
    test::ManualClock clock;
    clock.setNow(at("2023-01-01 09:00:00")); // a Sunday
    EXPECT_EQ(convertStr_yyyy_MM_ddToDisplay("2023-01-03"), "后天");
    EXPECT_EQ(convertStr_yyyy_MM_ddToDisplay("2023-01-04"), "01月04日");
    EXPECT_EQ(convertStr_yyyy_MM_ddToDisplay("2022-12-31"), "2022年12月31日");
    EXPECT_FALSE(convertStr_yyyy_MM_ddToDisplay("soon"));
    EXPECT_EQ(dateStartOfWeek(), at("2022-12-26 00:00:00"));
    EXPECT_EQ(dateEndOfWeek(), at("2023-01-01 00:00:00"));
    EXPECT_EQ(monthEnStringWithDate(at("2023-09-05 00:00:00")), "Sept");
}
