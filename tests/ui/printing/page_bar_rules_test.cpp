/*
 * Checks how TimeSheetBarOf, given kPageBarRules, turns a task's span and a page period into
 * boxes, bar end, label position and label room. Period and Span build the two inputs by hand, so
 * the expectations are column arithmetic added to the legend width. The tests go from the week,
 * month, year and quarter scales, through spans that fill no column, to the hour columns of a day
 * page. Calls without rules give the screen's result for comparison.
 */
#include "ui/printing/page_bar_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/day_number.h"
#include "tests/support/open_project.h"
#include "tests/support/ui_printing_run.h"

namespace kv::test {
namespace {

// The standard day works 08:00 to 12:00 and 13:00 to 17:00 (32 quarter-hours); Saturday and
// Sunday are off. The legend ends at column 10.
class PageBarRules : public OpenProjectTest<UiPrintingRun> {
  protected:
    static constexpr double kLegend = 10;

    PageBarRules() { MakeProject("page", {{"One", {Task("A")}, {}}}); }

    static double Date(int year, int month, int day) { return DayNumberFromDate(year, month, day); }

    // One column per day unless a test overrides timeColumns, as the day page does with its 12
    // hours.
    static TimeSheetPeriod Period(TimelineScale scale, double first, int32_t days) {
        TimeSheetPeriod period;
        period.scale = scale;
        period.first = first;
        period.days = days;
        period.legend = kLegend;
        period.timeColumns = days;
        return period;
    }

    // Units are working quarter-hours counted from 0: 0 starts at 08:00, 16 at 13:00, and 31 is
    // the day's last.
    static TaskRecord Span(double start, int16_t startUnit, double end, int16_t endUnit) {
        TaskRecord task;
        task.Start = start;
        task.StartUnit = startUnit;
        task.End = end;
        task.EndUnit = endUnit;
        return task;
    }
};

struct Expected {
    std::vector<TimeSheetBox> boxes;
    double end = 0;
    // The label starts 0.2 columns after the bar in week and month, one day after it in year and
    // 1/12 column after it in quarter.
    double labelX = 0;
    double labelRoom = 0;
};

TEST_F(PageBarRules, SpansGiveTheBoxesBarEndAndLabelRoomOfEachScale) {
    const double week = Date(2024, 3, 10);  // a Sunday
    const double march = Date(2024, 3, 1);  // a Friday
    const double january = Date(2024, 1, 1);
    const double quarterColumn = 12.0 / 91;
    struct Case {
        const char* what;
        TimeSheetPeriod period;
        TaskRecord task;
        Expected expected;
    };
    // Week and month count the end unit in full: Thursday's unit 15 gives 4 + 16/32 = 4.5. Quarter
    // stops at the unit's start: 4 + 11/32 = 4.34375. A single unit is then 0 wide, so its box is
    // widened to 0.1 while the bar end stays. For the bar begun before the page, the day is cut to
    // the first one but unit 8 still adds 0.25. Month room runs from the bar's end to the 30th
    // column, so an end at 31 gives -1.
    const Case cases[] = {
        {"week, Tuesday 10:00 to Thursday 12:00",
         Period(TimelineScale::Week, week, 7),
         Span(week + 2, 8, week + 4, 15),
         // The room to the 30th column is cut at the week's right edge.
         {{{kLegend + 2.25, 2.25}}, kLegend + 4.5, kLegend + 4.7, 2.3}},
        {"month, Friday to Tuesday through the weekend",
         Period(TimelineScale::Month, march, 31),
         Span(march + 7, 0, march + 11, 31),
         {{{kLegend + 7, 5}}, kLegend + 12, kLegend + 12.2, 18}},
        {"week, begun on the Saturday before: the bar begins on Monday",
         Period(TimelineScale::Week, week, 7),
         Span(week - 1, 0, week + 2, 31),
         {{{kLegend + 1, 2}}, kLegend + 3, kLegend + 3.2, 3.8}},
        {"month, ending in the last column: no room",
         Period(TimelineScale::Month, march, 31),
         Span(march + 28, 0, march + 30, 31),
         {{{kLegend + 28, 3}}, kLegend + 31, kLegend + 31.2, -1}},
        {"year, one day",
         Period(TimelineScale::Year, january, 365),
         Span(january + 10, 0, january + 10, 31),
         {{{kLegend + 10 / 30.41, 1 / 30.41}},
          kLegend + 11 / 30.41,
          kLegend + 12 / 30.41,
          365 / 30.41 - 11 / 30.41}},
        {"quarter, one day from unit 4 to 11",
         Period(TimelineScale::Quarter, january, 91),
         Span(january + 4, 4, january + 4, 11),
         {{{kLegend + 4.125 * quarterColumn, 0.21875 * quarterColumn}},
          kLegend + 4.34375 * quarterColumn,
          kLegend + 4.34375 * quarterColumn + 1.0 / 12,
          91 - kLegend - 4.34375 * quarterColumn}},
        {"quarter, the day's last quarter-hour",
         Period(TimelineScale::Quarter, january, 91),
         Span(january + 4, 31, january + 4, 31),
         {{{kLegend + (4 + 31.0 / 32) * quarterColumn, 0.1}},
          kLegend + (4 + 31.0 / 32) * quarterColumn,
          kLegend + (4 + 31.0 / 32) * quarterColumn + 1.0 / 12,
          91 - kLegend - (4 + 31.0 / 32) * quarterColumn}},
        {"quarter, begun before the page: its start fraction still counts",
         Period(TimelineScale::Quarter, january, 91),
         Span(january - 4, 8, january + 2, 31),
         {{{kLegend + 0.25 * quarterColumn, 2.71875 * quarterColumn}},
          kLegend + 2.96875 * quarterColumn,
          kLegend + 2.96875 * quarterColumn + 1.0 / 12,
          91 - kLegend - 2.96875 * quarterColumn}},
    };
    for (const Case& c : cases) {
        const std::optional<TimeSheetBar> bar = TimeSheetBarOf(c.period, c.task, kPageBarRules);
        ASSERT_TRUE(bar.has_value()) << c.what;
        ASSERT_EQ(bar->boxes.size(), c.expected.boxes.size()) << c.what;
        for (size_t i = 0; i < bar->boxes.size(); ++i) {
            EXPECT_NEAR(bar->boxes[i].x, c.expected.boxes[i].x, 1e-9) << c.what;
            EXPECT_NEAR(bar->boxes[i].width, c.expected.boxes[i].width, 1e-9) << c.what;
        }
        EXPECT_NEAR(bar->end, c.expected.end, 1e-9) << c.what;
        EXPECT_NEAR(bar->labelX, c.expected.labelX, 1e-9) << c.what;
        EXPECT_NEAR(bar->labelRoom, c.expected.labelRoom, 1e-9) << c.what;
    }
}

TEST_F(PageBarRules, ASpanReachingThePageWithoutAColumnGivesNoBoxWhereTheScreenDrawsOne) {
    const double week = Date(2024, 3, 10);  // a Sunday
    const double january = Date(2024, 1, 1);
    struct Case {
        const char* what;
        TimeSheetPeriod period;
        TaskRecord task;
    };
    // The first span touches only a Saturday and a Sunday, both off. The second begins on 31
    // December, because 2024 has 366 days and the page holds 365.
    const Case cases[] = {
        {"week, an overdue stripe ending on the page's Sunday",
         Period(TimelineScale::Week, week, 7), Span(week - 1, 0, week, 0)},
        {"year, a span from the day after the page", Period(TimelineScale::Year, january, 365),
         Span(january + 365, 0, january + 370, 31)},
    };
    for (const Case& c : cases) {
        const std::optional<TimeSheetBar> page = TimeSheetBarOf(c.period, c.task, kPageBarRules);
        ASSERT_TRUE(page.has_value()) << c.what;
        EXPECT_TRUE(page->boxes.empty()) << c.what;
    }
    // Under the screen's rules the span after the page gives no bar at all, while the page rules
    // give a bar without boxes.
    EXPECT_FALSE(TimeSheetBarOf(cases[1].period, cases[1].task).has_value());
    EXPECT_EQ(TimeSheetBarOf(cases[0].period, cases[0].task)->boxes.size(), 1u);
}

TEST_F(PageBarRules, ADayBarSplitsAtTheBreakBetweenShifts) {
    const double day = Date(2024, 3, 12);
    // Hours are numbered by their end: 7 is the column from 06:00 to 07:00 and 18 ends at 18:00,
    // which makes 12 columns.
    TimeSheetPeriod period = Period(TimelineScale::Day, day, 1);
    period.hours.firstShown = 7;
    period.hours.lastShown = 18;
    period.hours.count = 12;
    period.timeColumns = 12;
    const std::optional<TimeSheetBar> bar =
        TimeSheetBarOf(period, Span(day, 8, day, 23), kPageBarRules);
    ASSERT_TRUE(bar.has_value());
    // Units 8 to 23 run from 10:00 to 15:00. 10:00 lies 4 columns after 06:00, the break's column
    // from 12:00 stays empty, and the second box begins at 13:00, column 7.
    EXPECT_EQ(bar->boxes, (std::vector<TimeSheetBox>{{kLegend + 4, 2}, {kLegend + 7, 2}}));
    EXPECT_DOUBLE_EQ(bar->end, kLegend + 9);
    EXPECT_DOUBLE_EQ(bar->labelX, kLegend + 9.2);
    // On a day page, spans wholly before or after the day give no value, not an empty bar.
    EXPECT_FALSE(TimeSheetBarOf(period, Span(day - 3, 0, day - 1, 31), kPageBarRules));
    EXPECT_FALSE(TimeSheetBarOf(period, Span(day + 1, 0, day + 2, 31), kPageBarRules));
}

}  // namespace
}  // namespace kv::test
