#include <gtest/gtest.h>

#include "timesheet_fixture.h"
#include "ui/timesheet/timesheet_hit_test.h"

namespace kv::test {
namespace {

// The standard day works 08:00 to 12:00 and 13:00 to 17:00; today is Friday 15 March 2024.
class HitTest : public TimeSheetTest {
  protected:
    HitTest() { Open({Task("A"), Task("B", 1)}); }

    void Span(int16_t task, double start, int16_t startUnit, double end, int16_t endUnit) {
        EditTask(task, [&](TaskRecord& t) {
            t.Start = start;
            t.StartUnit = startUnit;
            t.End = end;
            t.EndUnit = endUnit;
        });
    }
};

TEST_F(HitTest, TheWeekFindsABarByItsPartDays) {
    // Friday 15 from the afternoon (working number 16) to Monday 18; the week from Sunday 10.
    Span(1, Date(2024, 3, 15), 16, Date(2024, 3, 18), 31);
    Show("TimeSheet-Week", Date(2024, 3, 13));
    EXPECT_EQ(HitTestTimeSheet(2 + 5.4, 2.5), 0);
    EXPECT_EQ(HitTestTimeSheet(2 + 5.6, 2.5), 1);
    // The weekend counts one whole day each.
    EXPECT_EQ(HitTestTimeSheet(2 + 6.9, 2.5), 1);
    // The second row shows task B.
    EXPECT_EQ(HitTestTimeSheet(2 + 5.6, 3.5), 2);
}

TEST_F(HitTest, TheMonthLooksFromTheViewStartDateWhereTheChartBegins) {
    Show("TimeSheet-Month", Date(2024, 3, 13));
    // Task A is on Friday 15 March, the third column from Wednesday 13.
    EXPECT_EQ(HitTestTimeSheet(10 + 2.5, 2.5), 1);
    EXPECT_EQ(HitTestTimeSheet(10 + 0.5, 2.5), 0);
    EXPECT_EQ(HitTestTimeSheet(10 + 14.5, 2.5), 0);
}

TEST_F(HitTest, TheDayFindsASpanningTaskEvenInTheLegend) {
    Span(1, Date(2024, 3, 14), 0, Date(2024, 3, 18), 31);
    Show("TimeSheet-Day", Date(2024, 3, 15));
    EXPECT_EQ(HitTestTimeSheet(1, 2.5), 1);
    Span(1, Date(2024, 3, 15), 16, Date(2024, 3, 18), 31);
    // 12:00 is still working number 15, 13:00 begins number 16.
    EXPECT_EQ(HitTestTimeSheet(4 + 6.5, 2.5), 0);
    EXPECT_EQ(HitTestTimeSheet(4 + 7.1, 2.5), 1);
}

TEST_F(HitTest, QuarterAndYearPassOverTasksShorterThanADay) {
    Span(1, Date(2024, 3, 15), 0, Date(2024, 3, 18), 30);
    for (const char* word : {"TimeSheet-Quarter", "TimeSheet-Year"}) {
        Show(word, Date(2024, 3, 4));
        const double x =
            Shared().TimeSheetLegendWidth + (word[10] == 'Q' ? 14.5 * 12 / 92 : 14.5 / 30);
        EditTask(1, [](TaskRecord& t) {
            t.Duration = 0;
            t.DurationUnits = 31;
        });
        EXPECT_EQ(HitTestTimeSheet(x, 2.5), 0) << word;
        EditTask(1, [](TaskRecord& t) { t.DurationUnits = 32; });
        EXPECT_EQ(HitTestTimeSheet(x, 2.5), 1) << word;
    }
}

TEST_F(HitTest, RowsWithoutATaskFindNothing) {
    Show("TimeSheet-Month", Date(2024, 3, 13));
    EXPECT_EQ(HitTestTimeSheet(24.5, 4.5), 0);
    EXPECT_EQ(HitTestTimeSheet(24.5, 1.5), 0);
    TimeSheet().FirstShownRow = 500;
    EXPECT_EQ(HitTestTimeSheet(24.5, 2.5), 0);
}

}  // namespace
}  // namespace kv::test
