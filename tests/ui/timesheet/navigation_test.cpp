/*
 * Presses the timesheet's navigation buttons through StepTimeSheetView and checks the view start,
 * scale, menu checks and shown rows that result. Buttons 0 to 3 move the start date by an amount
 * that depends on the scale word, 10 zooms in and 11 zooms out. The tests share the view state and
 * the main window's controls, so a scale has to be shown before a step from it means anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timesheet_fixture.h"
#include "ui/timesheet/timesheet_navigation.h"
#include "ui/timesheet/timesheet_refresh.h"

namespace kv::test {
namespace {

class NavigationTest : public TimeSheetTest {
  protected:
    NavigationTest() { Open({Task("A")}); }

    // The view start date after a press of the button from `start`.
    double Press(std::string_view viewKey, double start, int16_t button) {
        // Show sets scale and start afresh, so one press does not build on the result of an
        // earlier one.
        Show(viewKey, start);
        StepTimeSheetView(button);
        return Shared().ViewStartDate;
    }

    // Names are joined with a trailing blank, so two checked items, or none, would both fail a
    // comparison with a single name.
    static std::string CheckedScale() {
        F_MAIN1Form& main = F_MAIN1();
        std::string checked;
        for (const MenuItem* item :
             {&main.m1_TimeSheetDay, &main.m1_TimeSheetWeek, &main.m1_TimeSheetMonth,
              &main.m1_TimeSheetQuarter, &main.m1_TimeSheetYear, &main.m1_TimeSheetYear2}) {
            if (item->Checked()) {
                checked += item->Name() + " ";
            }
        }
        return checked;
    }
};

struct StepRow {
    const char* word;
    int16_t button;
    double days;
};

TEST_F(NavigationTest, TheFourVisibleButtonsStepByTheScale) {
    // Wednesday 13 March; a week step redraws from the week's Sunday and keeps it.
    const double start = Date(2024, 3, 13);
    // Buttons 0 and 1 take the long step back and forward, 2 and 3 the short one. The week step
    // back from Wednesday 13 March ends on Sunday 3 March, hence -10. The scale word is matched by
    // letter case: "timesheet-month" takes steps of 365 and 91 days, not the month's 31 and 1.
    const StepRow rows[] = {
        {"TimeSheet-Month", 0, -31},   {"TimeSheet-Month", 1, 31}, {"TimeSheet-Month", 2, -1},
        {"TimeSheet-Month", 3, 1},     {"TimeSheet-Day", 0, -7},   {"TimeSheet-Day", 3, 1},
        {"TimeSheet-Week", 0, -31},    {"TimeSheet-Week", 2, -10}, {"TimeSheet-Quarter", 0, -365},
        {"TimeSheet-Quarter", 2, -31}, {"TimeSheet-Year", 1, 365}, {"TimeSheet-Year", 3, 31},
        {"timesheet-month", 0, -365},  {"timesheet-month", 3, 91}, {"TimeSheet-Day", 7, 7},
    };
    for (const StepRow& row : rows) {
        EXPECT_EQ(Press(row.word, start, row.button), start + row.days)
            << row.word << " " << row.button;
    }
}

TEST_F(NavigationTest, StepsStopAtBoundsTestedStrictlyBeforeTheStep) {
    const double today = Today();
    EXPECT_EQ(Press("TimeSheet-Year", today - 3560, 0), today - 3560);
    // The bound is tested on the date before the step, so a step that starts one day inside it may
    // overshoot: -3559 - 365 = -3924. At -3560 exactly, nothing moves.
    EXPECT_EQ(Press("TimeSheet-Year", today - 3559, 0), today - 3924);
    // The one-day step has its own, farther bound.
    EXPECT_EQ(Press("TimeSheet-Day", today - 3600, 2), today - 3601);
    // From the same date the seven-day step is refused, while the one-day step above still went
    // through.
    EXPECT_EQ(Press("TimeSheet-Day", today - 3600, 0), today - 3600);
    EXPECT_EQ(Press("TimeSheet-Day", today + 18249, 3), today + 18250);
    int16_t again = 3;
    // Called directly and not through Press, so it continues from the date the last press reached,
    // which is now on the bound.
    StepTimeSheetView(again);
    EXPECT_EQ(Shared().ViewStartDate, today + 18250);
}

TEST_F(NavigationTest, AStepRedrawsWithTheWeeksSundayAsTheNewStart) {
    Show("TimeSheet-Week", Date(2024, 3, 13));
    F_MAIN1().LabelTT3.SetVisible(true);
    int16_t forward = 3;
    StepTimeSheetView(forward);
    // One week on from 13 March is 20 March, and the Sunday of that week is the 17th.
    EXPECT_EQ(Shared().ViewStartDate, Date(2024, 3, 17));
    EXPECT_FALSE(F_MAIN1().LabelTT3.Visible());
    EXPECT_FALSE(Drawn("box").empty());
}

TEST_F(NavigationTest, ZoomRunsDayWeekMonthQuarterOneYearTwoYears) {
    Shared().ViewStartDate = Date(2024, 3, 13);
    SetTimeSheetScaleDay();
    F_MAIN1Form& main = F_MAIN1();
    EXPECT_FALSE(main.CommandT2(10).Enabled());
    EXPECT_TRUE(main.CommandT2(11).Enabled());
    int16_t in = 10;
    // Day is the innermost scale, so zooming in from it changes nothing.
    StepTimeSheetView(in);
    EXPECT_EQ(Shared().ViewKey, "TimeSheet-Day");
    const std::vector<std::pair<std::string, std::string>> outs = {
        {"TimeSheet-Week", "m1_TimeSheetWeek "},       {"TimeSheet-Month", "m1_TimeSheetMonth "},
        {"TimeSheet-Quarter", "m1_TimeSheetQuarter "}, {"TimeSheet-Year", "m1_TimeSheetYear "},
        {"TimeSheet-Year", "m1_TimeSheetYear2 "},      {"TimeSheet-Year", "m1_TimeSheetYear2 "},
    };
    // The last two entries are equal because zooming out at two years stays there. Button 11
    // remains enabled even so, unlike button 10 at the day scale.
    for (const auto& [key, checked] : outs) {
        int16_t out = 11;
        StepTimeSheetView(out);
        EXPECT_EQ(Shared().ViewKey, key);
        EXPECT_EQ(CheckedScale(), checked);
        EXPECT_TRUE(main.CommandT2(10).Enabled());
        EXPECT_TRUE(main.CommandT2(11).Enabled());
    }
    // One and two years share the same view key; YearsShown and the checked menu item tell them
    // apart.
    EXPECT_EQ(Shared().YearsShown, 2);
    StepTimeSheetView(in);
    EXPECT_EQ(CheckedScale(), "m1_TimeSheetYear ");
    EXPECT_EQ(Shared().YearsShown, 1);
    StepTimeSheetView(in);
    EXPECT_EQ(Shared().ViewKey, "TimeSheet-Quarter");
    EXPECT_EQ(Shared().YearsShown, 1);
    // Zooming out and back in leaves the start date where it began.
    EXPECT_EQ(Shared().ViewStartDate, Date(2024, 3, 13));
}

TEST_F(NavigationTest, ScrollingKeepsTheLastRowsWithinTheScreen) {
    Open(std::vector<TaskPlan>(40, Task("T")));
    for (int16_t i = 0; i < 40; ++i) {
        // Separate Row values put each task on an outline row of its own, which makes the 40 list
        // rows asserted below.
        EditTask(static_cast<int16_t>(i + 1), [i](TaskRecord& t) { t.Row = i; });
    }
    Shared().DisplaySizeLevel = 2;  // 20 rows
    Show("TimeSheet-Month", Date(2024, 3, 4));
    ASSERT_EQ(TimeSheet().TimeSheetRowCount, 40);
    VScrollBar& scroll = F_MAIN1().VScrollT1;
    scroll.SetMax(40);
    scroll.SetValue(30);
    // With 40 rows and 20 on screen the last possible first row is 40 - 20 + 1 = 21, so 30 is cut
    // back to it.
    EXPECT_EQ(TimeSheet().FirstShownRow, 21);
    // The cursor stays on its list row while that row is shown, else at the top.
    EXPECT_EQ(TimeSheet().CursorRow, 2);
    ScrollTimeSheetRows(false);
    EXPECT_EQ(TimeSheet().FirstShownRow, 20);
    TimeSheet().CursorRow = 10;
    scroll.SetValue(25);
    EXPECT_EQ(TimeSheet().FirstShownRow, 21);
    // Cursor 10 with first row 20 was on list row 20 + 10 - 2 = 28, the 2 being the header rows.
    // With first row 21, that list row is at 28 - 21 + 2 = 9.
    EXPECT_EQ(TimeSheet().CursorRow, 9);
}

TEST_F(NavigationTest, AutoFitKeepsTheLegendFromHalfToTwiceItsBaseWidth) {
    Show("TimeSheet-Month", Date(2024, 3, 4));
    // Rows are numbered from 1, so entry 0 is an unused blank.
    TimeSheet().Rows = {"", "A"};
    TimeSheet().TimeSheetRowCount = 1;
    AutoFitLegend(10);
    EXPECT_EQ(Shared().TimeSheetLegendWidth, 5);
    TimeSheet().Rows = {"", std::string(200, 'W')};
    AutoFitLegend(10);
    // With a base of 10 the limits are 5 and 20. The grid's width follows the legend: 31 day
    // columns plus 20.
    EXPECT_EQ(Shared().TimeSheetLegendWidth, 20);
    EXPECT_EQ(Grid().ScaleWidth(), 31 + 20);
}

TEST_F(NavigationTest, TheButtonHintsDoNotFollowTheScale) {
    // The text says a quarter although the same button steps one day in the month scale. A button
    // number without a hint gives an empty string.
    EXPECT_EQ(TimeSheetButtonHint(2), "Go Back One Quarter (3 Months)");
    EXPECT_EQ(TimeSheetButtonHint(11), "Zoom Out - Year/Quarter/Month/Week/Day");
    EXPECT_EQ(TimeSheetButtonHint(5), "");
}

}  // namespace
}  // namespace kv::test
