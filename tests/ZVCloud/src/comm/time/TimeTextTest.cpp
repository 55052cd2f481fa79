/*
 * Checks the text forms of durations in milliseconds and of dates, and the reading of a date.
 */
#include "comm/time/TimeText.h"

#include <gtest/gtest.h>

TEST(TimeText, WritesDurationsAndDates)
{
    EXPECT_EQ(FormatMinSec(61'001, false), "01:01");
    // Rounds 61.001 s up to 62 s.
    EXPECT_EQ(FormatMinSec(61'001, true), "01:02");
    EXPECT_EQ(FormatMinSec(-5'000, false), "-00:05");
    EXPECT_EQ(FormatHourMinSecMillis(3'723'004), "1:02:03.004");

    const auto date = DateFromText("2024-03-05 07:08:09");
    ASSERT_TRUE(date);
    EXPECT_EQ(FormatLogTime(date->addMSecs(123)), "[2024-03-05 07:08:09.123] ");
    EXPECT_FALSE(DateFromText("2024-03-05"));
}
