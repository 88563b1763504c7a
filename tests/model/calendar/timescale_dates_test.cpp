#include "model/calendar/timescale_dates.h"

#include <gtest/gtest.h>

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

TEST(TimescaleDates, YearsToDaysFitsSixteenBitsUpTo89Years) {
    EXPECT_EQ(YearsToDays(1), 365);
    EXPECT_EQ(YearsToDays(2), 730);
    EXPECT_EQ(YearsToDays(89), 32485);
    EXPECT_EQ(YearsToDays(90), std::nullopt);
}

}  // namespace
}  // namespace kv::test
