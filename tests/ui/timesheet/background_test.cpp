/*
 * Compares the time sheet's background, drawn for a chosen view and start date, with text records
 * of the boxes, lines and labels. Each test sets up days off or options first, then lets
 * Background show the view, draw the grid and return the records of the wanted kinds. Horizontal
 * positions count columns and include the legend, whose width differs between views. Vertical
 * positions count rows: the header takes 0 to 2 and the 15 task rows reach from 2 to 17.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/calendar/calendar_model.h"
#include "model/calendar/time_text.h"
#include "timesheet_fixture.h"
#include "ui/timesheet/timesheet_background.h"

namespace kv::test {
namespace {

using Texts = std::vector<std::string>;

// The standard day works 08:00 to 12:00 and 13:00 to 17:00; Saturday and Sunday are off.
class BackgroundTest : public TimeSheetTest {
  protected:
    BackgroundTest() { Open({Task("A")}); }

    Texts Background(std::string_view viewKey, double start, std::string_view kinds) {
        // The view has to be shown before drawing, since the drawing call takes no arguments and
        // works from the state that was set.
        Show(viewKey, start);
        DrawTimeSheetGrid();
        return Drawn(kinds);
    }

    static long Count(const Texts& drawn, const std::string& part) {
        // A part such as " 17 black" finds black lines that run down to the last row; the leading
        // blank keeps 17 a whole number.
        return std::ranges::count_if(
            drawn, [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }
};

TEST_F(BackgroundTest, AWeekShadesFromItsSundayWithDaysOffCoveringCustomDays) {
    InsertHoliday(Date(2024, 3, 12));
    int16_t index = 0;
    InsertCustomDay(Date(2024, 3, 14), index);
    // Saturday is both a custom day and a day off, so column 8 gets two boxes. Their order
    // matters: the day off is drawn later and covers the other.
    InsertCustomDay(Date(2024, 3, 16), index);
    // 15 rows at level 1; the legend is 2 wide.
    EXPECT_EQ(Background("TimeSheet-Week", Date(2024, 3, 13), "box"),
              (Texts{"box 2 2 1 15 dayoff/=", "box 4 2 1 15 dayoff/=", "box 6 2 1 15 custom/=",
                     "box 8 2 1 15 custom/=", "box 8 2 1 15 dayoff/="}));
}

TEST_F(BackgroundTest, WeekMonthMarksCountFromTheSundayTheColumnsStartWith) {
    // Wednesday 1 May 2024: the week's columns run from Sunday 28 April.
    const Texts lines = Background("TimeSheet-Week", Date(2024, 5, 1), "line");
    EXPECT_TRUE(Has(lines, "line 5 0 5 2 black"));
    EXPECT_TRUE(Has(lines, "line 5 2 5 17 black"));
    EXPECT_TRUE(Has(lines, "line 5.1 2 5.1 17 black"));
    EXPECT_TRUE(Has(lines, "line 2 2 2 17 grey"));
}

TEST_F(BackgroundTest, AMonthMarksTheColumnOfAMonthsFirstDayWithADoubleLine) {
    const Texts lines = Background("TimeSheet-Month", Date(2024, 3, 20), "line");
    // 1 April is the 13th column; the legend is 10 wide.
    EXPECT_TRUE(Has(lines, "line 22 2 22 17 black"));
    EXPECT_TRUE(Has(lines, "line 22.1 2 22.1 17 black"));
    EXPECT_TRUE(Has(lines, "line 10 0 10 2 black"));
    EXPECT_TRUE(Has(lines, "line 10 2 10 17 grey"));
    // These two are the double line at 22; the first column, 20 March, begins no month and stays
    // grey.
    EXPECT_EQ(Count(lines, " 17 black"), 2);
}

TEST_F(BackgroundTest, TheDayScaleShadesQuarterHoursAndDrawsPlainHourLines) {
    // Hours 7 to 18 from 6:00; a week on is 1 April, which must not mark an hour column.
    const Texts drawn = Background("TimeSheet-Day", Date(2024, 3, 25), "box line");
    const Texts boxes = DrawnStarting(drawn, "box");
    // 6:00 to 8:00, the lunch hour and 17:00 to 18:00: 16 quarter-hours.
    EXPECT_EQ(boxes.size(), 16U);
    EXPECT_TRUE(Has(boxes, "box 4 2 0.25 15 dayoff/="));
    // 12:45 is 6.75 hours after 6:00, so the last quarter of lunch stands at 4 + 6.75. Work begins
    // at 8:00, position 6, which must stay unshaded.
    EXPECT_TRUE(Has(boxes, "box 10.75 2 0.25 15 dayoff/="));
    EXPECT_FALSE(Has(boxes, "box 6 2 0.25 15 dayoff/="));
    EXPECT_EQ(Count(drawn, " 17 black"), 0);
}

TEST_F(BackgroundTest, AHolidayShadesEveryShownQuarterHourOfTheDayScale) {
    InsertHoliday(Date(2024, 3, 25));
    // Twelve hour columns of four quarters give 48, working hours included.
    EXPECT_EQ(Background("TimeSheet-Day", Date(2024, 3, 25), "box").size(), 48U);
}

TEST_F(BackgroundTest, AQuarterFromNovemberCountsItsDaysAcrossTheYearsTurn) {
    // Cleared first so that 92 must come from the drawing: 30 + 31 + 31 days, counted from 1
    // November although the start is the 20th.
    Shared().TimeSheetQuarterDayCount = 0;
    const Texts drawn = Background("TimeSheet-Quarter", Date(2023, 11, 20), "line text");
    EXPECT_EQ(Shared().TimeSheetQuarterDayCount, 92);
    EXPECT_EQ(Shared().TimeSheetColumns, 12);
    const double legend = 4;
    // Days count from 0, so x(4) is 5 November and x(30) is 1 December.
    const auto x = [&](int day) { return DrawnNumber(legend + day * 12.0 / 92); };
    EXPECT_TRUE(Has(drawn, "text 5.5 0 " + FormatTimescaleLabel(Date(2023, 11, 1), "MMM YYYY")));
    EXPECT_TRUE(Has(drawn, "text " + DrawnNumber(legend + 12 * 61 / 92.0 + 1.5) + " 0 " +
                               FormatTimescaleLabel(Date(2024, 1, 1), "MMM YYYY")));
    EXPECT_TRUE(Has(drawn, "line " + x(30) + " 0 " + x(30) + " 1 black"));
    // Sunday 5 November: a tick through the lower header, its day number after a blank.
    EXPECT_TRUE(Has(drawn, "line " + x(4) + " 1 " + x(4) + " 2 black"));
    EXPECT_TRUE(Has(drawn, "line " + x(4) + " 2 " + x(4) + " 17 grey"));
    EXPECT_TRUE(Has(drawn, "text " + x(4) + " 1  5"));
}

TEST_F(BackgroundTest, AQuarterSundayPastElevenAndAHalfColumnsGetsNoDayNumber) {
    // October to December 2023: Sunday 31 December is day 92.
    const Texts drawn = Background("TimeSheet-Quarter", Date(2023, 10, 1), "line text");
    // The offset is 91 * 12 / 92, about 11.87 columns, which is past 11.5: the tick is drawn, the
    // number left out.
    const std::string x = DrawnNumber(4 + 91 * 12.0 / 92);
    EXPECT_TRUE(Has(drawn, "line " + x + " 1 " + x + " 2 black"));
    EXPECT_EQ(DrawnStarting(drawn, "text " + x).size(), 0U);
}

TEST_F(BackgroundTest, AQuarterOutlinesItsDaysOffInGrey) {
    const Texts boxes = Background("TimeSheet-Quarter", Date(2023, 11, 1), "box");
    // 4 November 2023 is a Saturday.
    const std::string x = DrawnNumber(4 + 3 * 12.0 / 92);
    const std::string width = DrawnNumber(12.0 / 92);
    EXPECT_TRUE(Has(boxes, "box " + x + " 2 " + width + " 15 dayoff/="));
    EXPECT_TRUE(Has(boxes, "box " + x + " 2 " + width + " 15 grey"));
}

TEST_F(BackgroundTest, TwoYearsShowTwentyFourMonthLinesTheFirstOnTheLegendsEdge) {
    Shared().YearsShown = 2;
    const Texts lines = Background("TimeSheet-Year", Date(2009, 1, 15), "line");
    EXPECT_EQ(Shared().TimeSheetColumns, 24);
    EXPECT_EQ(Count(lines, " 0 black"), 0);
    EXPECT_EQ(DrawnStarting(lines, "line 6 0 6 2 black").size(), 1U);
    long monthLines = 0;
    for (const std::string& line : lines) {
        // Adds 1 for each black line that runs from the top of the header to its lower edge.
        monthLines += line.ends_with(" 2 black") && line.find(" 0 ") != std::string::npos;
    }
    EXPECT_EQ(monthLines, 24);
}

TEST_F(BackgroundTest, RowLinesRuleTheTimeAreaWithAThickLineUnderTheHeader) {
    const Texts lines = Background("TimeSheet-Month", Date(2024, 3, 4), "line");
    const std::string fore = "line 10 2 41 2 ";
    EXPECT_EQ(DrawnStarting(lines, fore).size(), 1U);
    EXPECT_TRUE(DrawnStarting(lines, fore)[0].ends_with(" w2"));
    EXPECT_EQ(DrawnStarting(lines, "line 10 1 41 1").size(), 1U);
    EXPECT_EQ(DrawnStarting(lines, "line 10 16 41 16").size(), 1U);
    // The last row's lower edge gets no line; row lines end at 16.
    EXPECT_EQ(DrawnStarting(lines, "line 10 17 41 17").size(), 0U);
}

}  // namespace
}  // namespace kv::test
