/*
 * Draws the time-line's header and bars on the grid at each scale and checks what was recorded
 * there, along with the window's caption and the current task. Chart() sets the view, clears the
 * grid, draws, and keeps the date that the drawing left in its argument. The recorded texts read
 * "text x y words" in drawing order, so the tests index them by column. Tests about bars or the
 * current task call DrawTimeSheetChart themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calendar/time_text.h"
#include "tests/support/current_task_for_test.h"
#include "timesheet_fixture.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/timesheet/timesheet_background.h"
#include "ui/timesheet/timesheet_chart.h"

namespace kv::test {
namespace {

using Texts = std::vector<std::string>;

class ChartTest : public TimeSheetTest {
  protected:
    // The chart drawn alone from `start`; gives its texts.
    Texts Chart(std::string_view viewKey, double start) {
        Show(viewKey, start);
        Grid().Cls();
        // A copy, because the drawing may move the date it is given: the week scale sets it back
        // to Sunday.
        double date = start;
        DrawTimeSheetChart(date);
        drawnFrom_ = date;
        return Drawn("text");
    }

    static std::string Caption() { return F_MAIN1().LabelT1.Caption(); }
    static std::string Label(double date) { return FormatTimescaleLabel(date, "MMM YYYY"); }

    double drawnFrom_ = 0;
};

// Each column gives two texts, the day and then the weekday's letter, so texts[60] is the day of
// the 31st column: x = 10 + 30 + 0.1, and 13 August plus 30 days is 12 September.
TEST_F(ChartTest, AMonthShowsThirtyOneDaysFromItsStartDay) {
    Open({Task("A")});
    const Texts texts = Chart("TimeSheet-Month", Date(2009, 8, 13));
    EXPECT_EQ(Caption(), Label(Date(2009, 8, 13)) + " -> " + Label(Date(2009, 9, 12)));
    EXPECT_EQ(texts[0], "text 10.1 0 13");
    EXPECT_EQ(texts[1], "text 10.3 1 T");
    // 1 September is the 20th column: a one-digit day stands 0.3 into its column.
    EXPECT_TRUE(Has(texts, "text 29.3 0 1"));
    EXPECT_EQ(texts[60], "text 40.1 0 12");
    EXPECT_EQ(drawnFrom_, Date(2009, 8, 13));
}

// The 31 columns from 1 August end on 31 August, but from 1 September they reach 1 October, so the
// caption needs both ends.
TEST_F(ChartTest, AMonthCaptionNamesOneMonthOnlyWhenTheColumnsStayInIt) {
    Open({Task("A")});
    Chart("TimeSheet-Month", Date(2009, 8, 1));
    EXPECT_EQ(Caption(), Label(Date(2009, 8, 1)));
    Chart("TimeSheet-Month", Date(2009, 9, 1));
    EXPECT_EQ(Caption(), Label(Date(2009, 9, 1)) + " -> " + Label(Date(2009, 10, 1)));
}

// 30 December 2009 is a Wednesday, so the week runs from Sunday 27 December to Saturday 2 January
// 2010; the caption still says 2009.
TEST_F(ChartTest, AWeekStartsOnItsSundayAndIsCaptionedWithThatSundaysYear) {
    Open({Task("A")});
    const Texts texts = Chart("TimeSheet-Week", Date(2009, 12, 30));
    EXPECT_EQ(drawnFrom_, Date(2009, 12, 27));
    EXPECT_EQ(Caption(), " 2009");
    EXPECT_EQ(texts[0], "text 2.2 0 " + FormatTimescaleLabel(Date(2009, 12, 27), "MMM - DD"));
    EXPECT_EQ(texts[1], "text 2.4 1 Sun");
    EXPECT_EQ(texts[13], "text 8.4 1 Sat");
}

// Hours 6 to 17 take one column each from x = 4, so 13:00 stands at 4 + 13 - 6 = 11 and reads "1".
// Twelve hours and one "PM" make 13 texts.
TEST_F(ChartTest, ADayShowsTwelveHourClockTimesWithPmOverNoon) {
    Open({Task("A")});
    const Texts texts = Chart("TimeSheet-Day", Date(2024, 3, 13));
    EXPECT_EQ(Caption(), ShortDateText(Date(2024, 3, 13)));
    EXPECT_EQ(texts.front(), "text 4 1  6");
    EXPECT_TRUE(Has(texts, "text 10.1 0 PM"));
    EXPECT_TRUE(Has(texts, "text 10 1  12"));
    EXPECT_TRUE(Has(texts, "text 11 1  1"));
    EXPECT_EQ(texts.back(), "text 15 1  5");
    EXPECT_EQ(texts.size(), 13U);
}

// Days count from the first of the starting month, not from the 5th: 1 December is day 1 and 1
// January day 32. Two texts for each of 24 months make 48.
TEST_F(ChartTest, TwoYearsLabelEveryMonthWithItsInitialAndTwoDigitYear) {
    Open({Task("A")});
    Shared().YearsShown = 2;
    const Texts texts = Chart("TimeSheet-Year", Date(2009, 12, 5));
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(texts[0], "text " + DrawnNumber(6 + 1 / 30.0 + 0.1) + " 1 D");
    EXPECT_EQ(texts[1], "text " + DrawnNumber(6 + 1 / 30.0 + 0.1) + " 0 09");
    EXPECT_EQ(texts[2], "text " + DrawnNumber(6 + 32 / 30.0 + 0.1) + " 1 J");
    EXPECT_EQ(texts[3], "text " + DrawnNumber(6 + 32 / 30.0 + 0.1) + " 0 10");
    EXPECT_EQ(texts.size(), 48U);
}

TEST_F(ChartTest, OneYearNamesItsMonthsWithTheFullYear) {
    Open({Task("A")});
    const Texts texts = Chart("TimeSheet-Year", Date(2009, 3, 5));
    EXPECT_EQ(texts[0], "text " + DrawnNumber(3 + 1 / 30.0 + 0.1) + " 1 Mar");
    EXPECT_EQ(texts[1], "text " + DrawnNumber(3 + 1 / 30.0 + 0.1) + " 0 2009");
    // 1 January 2010 is day 307 counted from 1 March 2009, 306 days later.
    EXPECT_TRUE(Has(texts, "text " + DrawnNumber(3 + 307 / 30.0 + 0.1) + " 0 2010"));
}

TEST_F(ChartTest, AQuarterDrawnBeforeAnyBackgroundCountsItsOwnDays) {
    Open({Task("A", 0, 0)});
    // With no day count left by a background, a bar's place divided by it would come out as inf or
    // nan.
    Shared().TimeSheetQuarterDayCount = 0;
    Show("TimeSheet-Quarter", Date(2024, 3, 13));
    Grid().Cls();
    double date = Date(2024, 3, 13);
    DrawTimeSheetChart(date);
    // Without a box the loop below would check nothing and pass.
    EXPECT_FALSE(Drawn("box").empty());
    for (const std::string& box : Drawn("box")) {
        EXPECT_EQ(box.find("nan"), std::string::npos) << box;
        EXPECT_EQ(box.find("inf"), std::string::npos) << box;
    }
}

TEST_F(ChartTest, TheCursorRowsTaskBecomesCurrentAndALabelRowClearsIt) {
    MakeProject("sheet", {{"One", {Task("A", 0, 0), Task("B", 1, 0)}, {"Plan", "Build"}}});
    NormalizeCellPositions();
    Shared().Rows = RowMode::Tasks;
    Shared().Options.DisplaySummaryInformation = -1;
    Shared().Options.TaskNumberingStyle = 2;
    Show("TimeSheet-Month", Date(2024, 3, 4));
    // Rows: Plan, A, Build, B.
    TimeSheet().CursorRow = 3;
    double date = Date(2024, 3, 4);
    DrawTimeSheetChart(date);
    // Grid row 2 is the first under the header, so cursor row 3 is the second entry, task A.
    EXPECT_EQ(Shared().CurrentTask, 1);
    TimeSheet().CursorRow = 2;
    DrawTimeSheetChart(date);
    EXPECT_EQ(Shared().CurrentTask, 0);
}

TEST_F(ChartTest, TheEndStepNeverReadsPastTheOutlineTable) {
    Open({Task("A")});
    Show("TimeSheet-Month", Date(2024, 3, 4));
    // The cursor would stand on entry 1001 + 31 - 2 = 1030.
    TimeSheet().FirstShownRow = 1001;
    TimeSheet().CursorRow = 31;
    double date = Date(2024, 3, 4);
    DrawTimeSheetChart(date);
    EXPECT_EQ(Shared().CurrentTask, 0);
}

TEST_F(ChartTest, TheResourceModesDrawNoBarsAndKeepTheCurrentTask) {
    Open({Task("A")});
    Shared().Rows = RowMode::Resources;
    Show("TimeSheet-Month", Date(2024, 3, 4));
    MakeTaskCurrentForTest(Shared(), 1);
    Grid().Cls();
    double date = Date(2024, 3, 4);
    DrawTimeSheetChart(date);
    EXPECT_TRUE(Drawn("box").empty());
    EXPECT_EQ(Shared().CurrentTask, 1);
}

TEST_F(ChartTest, AScaleWordInOtherLetterCaseIsDrawnAsMonth) {
    Open({Task("A")});
    const Texts texts = Chart("timesheet-week", Date(2024, 3, 13));
    // 31 columns of two texts, and a start left on its Wednesday, show the month layout.
    EXPECT_EQ(texts.size(), 62U);
    EXPECT_EQ(drawnFrom_, Date(2024, 3, 13));
}

}  // namespace
}  // namespace kv::test
