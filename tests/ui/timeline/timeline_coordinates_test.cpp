/*
 * Pins down the arithmetic that turns a view key and a date into a span of days, and then a day, a
 * clock time or a grid row into a place on the chart. ChartPeriod gives a period or nothing, and
 * DayX and ClockQuarterX need that period to work out a column. The period tests use the chart
 * fixture because the number of years shown is read from shared state.
 */
#include "ui/timeline/timeline_coordinates.h"

#include <gtest/gtest.h>

#include "timeline_chart_fixture.h"

namespace kv::test {
namespace {

TEST(TimelineScaleKeys, TheChartReadsTheViewKeyExactlyAndTheButtonsInAnyCase) {
    struct Row {
        const char* key;
        TimelineScale chart;
        std::optional<TimelineScale> anyCase;
    };
    using enum TimelineScale;
    // A key in the wrong case falls back to Month for the chart, while the other lookup still
    // finds its scale. A key that names no scale gives Month for the first and nothing for the
    // second.
    const Row rows[] = {
        {"TimeSheet-Day", Day, Day},           {"TimeSheet-Week", Week, Week},
        {"TimeSheet-Month", Month, Month},     {"TimeSheet-Quarter", Quarter, Quarter},
        {"TimeSheet-Year", Year, Year},        {"timesheet-year", Month, Year},
        {"TIMESHEET-QUARTER", Month, Quarter}, {"timesheet-day", Month, Day},
        {"entry", Month, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ChartScaleOf(row.key), row.chart) << row.key;
        EXPECT_EQ(ScaleNamedInAnyCase(row.key), row.anyCase) << row.key;
    }
}

TEST(TimelineCoordinates, AWeekBeginsOnTheSundayOnOrBeforeItsDate) {
    const double sunday = DayNumberFromDate(2024, 3, 10);
    EXPECT_EQ(SundayOnOrBefore(sunday + 3), sunday);
    EXPECT_EQ(SundayOnOrBefore(sunday), sunday);
    // The time of day is carried along: noon on Saturday gives noon on Sunday, not midnight.
    EXPECT_EQ(SundayOnOrBefore(sunday + 6.5), sunday + 0.5);
}

TEST(TimelineCoordinates, AQuarterCountsItsThreeCalendarMonths) {
    using Days = std::array<int16_t, 3>;
    // The three months may cross the year's end: November and December 2009, then January 2010.
    EXPECT_EQ(QuarterMonthDays(DayNumberFromDate(2009, 11, 1)), (Days{30, 31, 31}));
    EXPECT_EQ(QuarterMonthDays(DayNumberFromDate(2024, 1, 1)), (Days{31, 29, 31}));
    EXPECT_EQ(QuarterMonthDays(DayNumberFromDate(2023, 1, 1)), (Days{31, 28, 31}));
}

class ChartPeriods : public TimelineChartTest {};

TEST_F(ChartPeriods, EachScaleShowsItsDaysFromItsFirstDay) {
    const double start = Date(2024, 3, 20);
    struct Row {
        TimelineScale scale;
        int16_t years;
        double first;
        int32_t days;
    };
    using enum TimelineScale;
    // Week, month and day begin at the given date, while quarter and year go back to the first of
    // its month. From March the quarter has 31 + 30 + 31 = 92 days.
    const Row rows[] = {
        {Week, 1, start, 7},
        {Month, 1, start, 31},
        {Quarter, 1, Date(2024, 3, 1), 31 + 30 + 31},
        {Year, 1, Date(2024, 3, 1), 365},
        {Year, 2, Date(2024, 3, 1), 730},
        {Day, 1, start, 1},
    };
    for (const Row& row : rows) {
        Shared().YearsShown = row.years;
        // The half day added to the date must not show in the period's first day.
        const TimelinePeriod period = *ChartPeriod(row.scale, start + 0.5);
        EXPECT_EQ(period.first, row.first);
        EXPECT_EQ(period.days, row.days);
    }
}

TEST_F(ChartPeriods, YearsThatOverflowTheDayCountShowNothing) {
    // 90 times 365 is 32850, more than the 32767 a signed 16-bit integer holds. The result is then
    // empty instead of a wrapped span.
    Shared().YearsShown = 90;
    EXPECT_FALSE(ChartPeriod(TimelineScale::Year, Date(2024, 3, 1)));
}

TEST_F(ChartPeriods, TheDayScaleShowsTheHoursOfTheDayBlockedToSixHours) {
    // The standard day, 08:00 to 17:00, shows 06:00 to 18:00.
    const TimelinePeriod period = *ChartPeriod(TimelineScale::Day, Date(2024, 3, 20));
    // Hours are counted from one here, so hour 7 is the one that begins at 06:00, and twelve hours
    // from there end at 18:00.
    EXPECT_EQ(period.dayHours.firstShown, 7);
    EXPECT_EQ(period.dayHours.count, 12);
    // 08:00 is the quarter-hour 32, two columns after 06:00; 17:00 ends column 11.
    EXPECT_DOUBLE_EQ(ClockQuarterX(period, 32), 2);
    // A quarter-hour is a quarter of a column: 33 / 4 - 6 = 2.25.
    EXPECT_DOUBLE_EQ(ClockQuarterX(period, 33), 2.25);
    EXPECT_DOUBLE_EQ(ClockQuarterX(period, 68), 11);
}

TEST_F(ChartPeriods, ADayFallsAcrossTheColumnsByTheScale) {
    Shared().YearsShown = 1;
    const double start = Date(2024, 1, 10);
    struct Row {
        TimelineScale scale;
        double k;
        double x;
    };
    using enum TimelineScale;
    // January to March 2024 has 91 days over 12 columns.
    const Row rows[] = {
        {Week, 3, 3},
        {Week, 3.5, 3.5},
        {Month, 30, 30},
        {Year, 30, 1},
        {Year, 365, 365 / 30.0},
        {Quarter, 91, 12},
        {Quarter, 31, 12 * 31 / 91.0},
    };
    // The year scale puts 30 days in a column, so day 365 lies at about 12.17. The quarter
    // stretches its own days over 12 columns, so day 31 lies at 12 * 31 / 91, about 4.09.
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(DayX(*ChartPeriod(row.scale, start), row.k), row.x);
    }
}

TEST_F(ChartPeriods, OnlyTheRowsShownFromTheGridsTopRowHaveABand) {
    Open({Task("A")});
    Show("TimeSheet-Week", Date(2024, 3, 10), 5);
    // With five rows shown from row 3, rows 3 to 7 have a band. The first begins at 2, and row 7
    // at 2 + (7 - 3) = 6.
    F_Timeline2().MSFlexGrid1.SetTopRow(3);
    EXPECT_FALSE(GridRowTop(2));
    EXPECT_EQ(GridRowTop(3), 2);
    EXPECT_EQ(GridRowTop(7), 6);
    EXPECT_FALSE(GridRowTop(8));
}

}  // namespace
}  // namespace kv::test
