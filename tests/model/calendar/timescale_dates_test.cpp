/*
 * Checks date helpers that take day numbers, where the whole part is the day and the fraction the
 * time of day. Fractions, year ends and leap years are put through them to show which results keep
 * the time and which ignore it.
 */
#include "model/calendar/timescale_dates.h"

#include <gtest/gtest.h>

#include <array>

#include "base/day_number.h"

namespace kv::test {
namespace {

TEST(TimescaleDates, FirstDayOfMonthKeepsTheTimeOfDay) {
    const double march1 = DayNumberFromDate(2009, 3, 1);
    EXPECT_DOUBLE_EQ(FirstDayOfMonth(DayNumberFromDate(2009, 3, 15) + 0.25), march1 + 0.25);
    EXPECT_DOUBLE_EQ(FirstDayOfMonth(march1), march1);
    EXPECT_DOUBLE_EQ(FirstDayOfMonth(DayNumberFromDate(2008, 2, 29)),
                     DayNumberFromDate(2008, 2, 1));
    EXPECT_DOUBLE_EQ(FirstDayOfMonth(DayNumberFromDate(2009, 12, 31)),
                     DayNumberFromDate(2009, 12, 1));
}

// Years count as 365 days without leap days: 89 * 365 = 32485 stays within 32767, while 90 * 365 =
// 32850 does not and gives no value.
TEST(TimescaleDates, YearsToDaysFitsSixteenBitsUpTo89Years) {
    EXPECT_EQ(YearsToDays(1), 365);
    EXPECT_EQ(YearsToDays(2), 730);
    EXPECT_EQ(YearsToDays(89), 32485);
    EXPECT_EQ(YearsToDays(90), std::nullopt);
}

TEST(TimescaleDates, DaysInMonthCountsLeapFebruaries) {
    for (int day = 1; day <= 29; ++day) {
        EXPECT_EQ(DaysInMonth(DayNumberFromDate(2008, 2, day) + 0.5), 29) << day;
    }
    EXPECT_EQ(DaysInMonth(DayNumberFromDate(2009, 2, 28)), 28);
    // 2000 is divisible by 400 and so is a leap year; 1900 is divisible by 100 but not by 400 and
    // is none.
    EXPECT_EQ(DaysInMonth(DayNumberFromDate(2000, 2, 1)), 29);
    EXPECT_EQ(DaysInMonth(DayNumberFromDate(1900, 2, 1)), 28);
    EXPECT_EQ(DaysInMonth(DayNumberFromDate(2009, 12, 31)), 31);
}

TEST(TimescaleDates, SundayOnOrBeforeKeepsASundayAndTheTimeOfDay) {
    const double sunday = DayNumberFromDate(2009, 12, 27);
    EXPECT_DOUBLE_EQ(SundayOnOrBefore(sunday + 0.75), sunday + 0.75);
    // 2 January 2010 is a Saturday, so the result lies six days back, in the earlier year.
    EXPECT_DOUBLE_EQ(SundayOnOrBefore(DayNumberFromDate(2010, 1, 2)), sunday);
}

TEST(TimescaleDates, AQuartersMonthsRunOnIntoTheNextYear) {
    EXPECT_EQ(QuarterMonthDays(DayNumberFromDate(2023, 11, 1)),
              (std::array<int16_t, 3>{30, 31, 31}));
    // The third month is February 2024, in a leap year, hence 29.
    EXPECT_EQ(QuarterMonthDays(DayNumberFromDate(2023, 12, 1)),
              (std::array<int16_t, 3>{31, 31, 29}));
}

}  // namespace
}  // namespace kv::test
