/*
 * Checks the conversions between calendar dates, day numbers and date values, whose whole part is
 * a day and whose fraction is a time of day. The table fixes known day numbers, with 1899-12-30 as
 * day 0, and runs each row in both directions. The later tests cover dates out of range, splitting
 * a value, rounding it to a day, and putting one together from its parts.
 */
#include "base/day_number.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace kv {
namespace {

struct DayCase {
    CivilDate date;
    int32_t dayNumber;
    int weekday;  // 1 Sunday .. 7 Saturday
};

class DayNumberTable : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayNumberTable, ConvertsBothWaysWithWeekday) {
    const DayCase& c = GetParam();
    EXPECT_EQ(DayNumberFromDate(c.date), c.dayNumber);
    EXPECT_EQ(DateFromDayNumber(c.dayNumber), c.date);
    EXPECT_EQ(WeekdayOfDayNumber(c.dayNumber), c.weekday);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DayNumberTable,
    ::testing::Values(DayCase{{1899, 12, 30}, 0, 7}, DayCase{{1899, 12, 31}, 1, 1},
                      DayCase{{1899, 12, 29}, -1, 6}, DayCase{{1900, 1, 1}, 2, 2},
                      // 1900 is no leap year, so 1900-03-01 follows 02-28 directly.
                      DayCase{{1900, 2, 28}, 60, 4}, DayCase{{1900, 3, 1}, 61, 5},
                      DayCase{{2000, 2, 29}, 36585, 3}, DayCase{{2000, 3, 1}, 36586, 4},
                      DayCase{{2004, 2, 29}, 38046, 1}, DayCase{{2026, 12, 12}, 46368, 7},
                      DayCase{{2100, 3, 1}, 73110, 2}),
    [](const ::testing::TestParamInfo<DayCase>& row) {
        const CivilDate& date = row.param.date;
        return test::CaseName(row.index, std::to_string(date.year) + "-" +
                                             std::to_string(date.month) + "-" +
                                             std::to_string(date.day));
    });

// A month or day outside its range carries into the neighbouring one: month 13 of 2020 is January
// 2021, and day 0 of March 2021 is the last day of February.
TEST(DayNumber, MonthAndDayRollOver) {
    EXPECT_EQ(DayNumberFromDate(2020, 13, 1), DayNumberFromDate(2021, 1, 1));
    EXPECT_EQ(DayNumberFromDate(2021, 0, 1), DayNumberFromDate(2020, 12, 1));
    EXPECT_EQ(DayNumberFromDate(2021, 3, 0), DayNumberFromDate(2021, 2, 28));
    EXPECT_EQ(DayNumberFromDate(2021, 1, 32), DayNumberFromDate(2021, 2, 1));
}

TEST(DayNumber, FractionIsTheTimeOfDay) {
    struct Row {
        double value;
        int32_t day;
        TimeOfDay time;
    };
    // 1/96 of a day is 15 minutes, so the third row reads 6:15. The last row lies about 86399.9
    // seconds into day 2 and must be cut to 23:59:59, since rounding up would give 24:00:00.
    const Row rows[] = {
        {0.5, 0, {12, 0, 0}},
        {36586.75, 36586, {18, 0, 0}},
        {36586.25 + 1.0 / 96, 36586, {6, 15, 0}},
        {-1.25, -1, {6, 0, 0}},
        {2.999999, 2, {23, 59, 59}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DayOfDateValue(row.value), row.day) << row.value;
        EXPECT_EQ(TimeOfDateValue(row.value), row.time) << row.value;
    }
}

TEST(DayNumber, NearestDayTurnsAtNoonAndNoonGoesToTheEvenDay) {
    struct Row {
        double value;
        int32_t nearest;
    };
    // 45000.5 and 45001.5 are both noons and go to their even neighbours, 45000 and 45002. -2.5 is
    // noon of day -2, which is even and so stays.
    const Row rows[] = {
        {45000, 45000},
        {45000.25, 45000},
        {45000.75, 45001},
        {45000.5, 45000},
        {45001.5, 45002},
        {2.999999, 3},
        {0.4999, 0},
        // Before 1899-12-30 the time counts forward from the day: -1.75 is 18:00 of day -1.
        {-1.25, -1},
        {-1.75, 0},
        {-2.5, -2},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NearestDayOfDateValue(row.value), row.nearest) << row.value;
    }
}

TEST(DayNumber, DateValueKeepsTheFractionSignRule) {
    EXPECT_DOUBLE_EQ(DateValue(10, TimeFraction(6, 0, 0)), 10.25);
    // On a negative day the fraction is taken away: -1 - 0.25 = -1.25. Adding it would give -0.75,
    // whose whole part is day 0.
    EXPECT_DOUBLE_EQ(DateValue(-1, TimeFraction(6, 0, 0)), -1.25);
    EXPECT_EQ(DayOfDateValue(DateValue(-1, 0.25)), -1);
}

}  // namespace
}  // namespace kv
