/*
 * Checks the numbers and starting state the timeline is laid out with. SetTimelineMetrics turns
 * the view key, years shown and view start date into columns and widths and resets the timeline
 * state; SetUpTimelineControls shapes the grid, buttons and menus; two further functions work out
 * the rows that fit and the hours a day shows. The tests put shared state in place, make the call,
 * then read that state or the controls back.
 */
#include "ui/timeline/timeline_metrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/view_keys.h"
#include "base/day_number.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "tests/support/custom_days.h"
#include "tests/ui/timeline/timeline_fixture.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv::test {
namespace {

// Wednesday 7 January 2009 and the Saturday after it.

using TimelineMetricsTest = TimelineTest;

TEST_F(TimelineMetricsTest, ColumnsAndLegendFollowTheViewKey) {
    struct Row {
        std::string viewKey;
        int16_t yearsShown;
        float columns;
        float legendBaseWidth;
    };
    // Case matters for this key: "timesheet-week" gets the 31 columns that "entry" gets, not the 7
    // of "TimeSheet-Week". YearsShown doubles the year from 12 to 24 columns but leaves the month
    // at 31.
    const Row rows[] = {
        {"TimeSheet-Week", 1, 7, 2.5F},  {"TimeSheet-Day", 1, 12, 4},
        {"TimeSheet-Quarter", 1, 12, 4}, {"TimeSheet-Year", 2, 24, 6},
        {"TimeSheet-Year", 1, 12, 3},    {"TimeSheet-Month", 2, 31, 10},
        {"timesheet-week", 1, 31, 10},   {"entry", 1, 31, 10},
    };
    // The day scale depends on the date: a standard Wednesday shows hours 7 to 18, hence 12
    // columns.
    Shared().ViewStartDate = kWednesday;
    for (const Row& row : rows) {
        Shared().ViewKey = row.viewKey;
        Shared().YearsShown = row.yearsShown;
        SetTimelineMetrics();
        EXPECT_EQ(Timeline().TimelineColumns, row.columns) << row.viewKey << row.yearsShown;
        EXPECT_EQ(Timeline().LegendBaseWidth, row.legendBaseWidth) << row.viewKey;
        EXPECT_EQ(Timeline().TimelineHeaderRows, 2) << row.viewKey;
    }
}

TEST_F(TimelineMetricsTest, TheDayScaleCountsTheHoursOfTheViewStartDate) {
    // Units are quarter hours: 20 starts at 5:00 and 67 ends at 17:00. They lie in hours 20 / 4 +
    // 1 = 6 and 67 / 4 + 1 = 17, which widen to hours 1 to 18.
    InsertOneShiftDay(kWednesday, "05:00 AM", 20, "05:00 PM", 67);
    Shared().ViewKey = ViewKeys::TimeSheetDay;
    Shared().ViewStartDate = kWednesday;
    SetTimelineMetrics();
    EXPECT_EQ(Timeline().TimelineColumns, 18);
}

TEST_F(TimelineMetricsTest, TheBarSwatchesTakeThePaletteAndTheMainWindowsPatterns) {
    PictureBox& first = F_MAIN1().PicturePattern1(2);
    PictureBox& second = F_MAIN1().PicturePattern1(4);
    first.SetFillColor(Rgb(1, 2, 3));
    first.SetForeColor(Rgb(4, 5, 6));
    second.SetFillColor(Rgb(7, 8, 9));
    second.SetForeColor(Rgb(10, 11, 12));
    SetTimelineMetrics();
    // Swatches 4 and 5 take pattern 2's fill and fore colours, 6 and 7 pattern 4's. All eight
    // colours differ, so a swapped source fails.
    const Color expected[8] = {Rgb(0, 0, 255), Rgb(0, 255, 0), Rgb(255, 0, 0), Rgb(255, 255, 0),
                               Rgb(1, 2, 3),   Rgb(4, 5, 6),   Rgb(7, 8, 9),   Rgb(10, 11, 12)};
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(Window().Picture6(index).BackColor(), expected[index]) << index;
    }
}

TEST_F(TimelineMetricsTest, EveryShowingStartsFromTheResets) {
    TimelineState& timeline = Timeline();
    F_Timeline2Form& window = Window();
    // The values are first moved off their resets, so that a reset left out fails instead of
    // passing on a default.
    timeline.TimelineLayoutSuspended = true;
    timeline.TimelineGridCapacity = 12;
    Shared().Options.TimelineLayoutEnabled = 0;
    timeline.TimelineUpdateFlag = -1;
    timeline.TimelineUpdateDepth = 3;
    timeline.SavedTimelineColumn = 4;
    timeline.NewTaskBandActive = -1;
    timeline.LinkSourceTask = 5;
    for (Control* control :
         {static_cast<Control*>(&window.LinkLine), static_cast<Control*>(&window.Label3),
          static_cast<Control*>(&window.Label4), static_cast<Control*>(&F_MAIN1().LabelTT3)}) {
        control->SetVisible(true);
    }
    window.PB1(5).SetPicture(window.Command3(1).GetPicture());
    Grid().SetTopRow(30);
    // An empty table with a count of 3 must come back usable up to row 100, which as an index
    // needs at least 101 elements.
    timeline.TimelineRows.clear();
    timeline.TimelineRowCount = 3;
    timeline.ChartLeftOffset = 1.5F;
    timeline.GridPaneWidth = 3000;
    timeline.ColumnShown[4][1] = 0;
    timeline.ColumnShown[10][10] = 0;

    SetTimelineMetrics();

    EXPECT_FALSE(timeline.TimelineLayoutSuspended);
    EXPECT_EQ(timeline.TimelineGridCapacity, 400);
    EXPECT_EQ(Shared().Options.TimelineLayoutEnabled, -1);
    EXPECT_EQ(timeline.TimelineUpdateFlag, 0);
    EXPECT_EQ(timeline.TimelineUpdateDepth, 0);
    EXPECT_EQ(timeline.SavedTimelineColumn, 0);
    EXPECT_EQ(timeline.NewTaskBandActive, 0);
    EXPECT_EQ(timeline.LinkSourceTask, 0);
    EXPECT_FALSE(window.LinkLine.Visible());
    EXPECT_FALSE(window.Label3.Visible());
    EXPECT_FALSE(window.Label4.Visible());
    EXPECT_FALSE(F_MAIN1().LabelTT3.Visible());
    EXPECT_EQ(window.PB1(5).GetPicture(), window.Command3(0).GetPicture());
    EXPECT_EQ(Grid().TopRow(), 1);
    EXPECT_EQ(timeline.TimelineRowCount, 100);
    EXPECT_GT(timeline.TimelineRows.size(), 100U);
    EXPECT_EQ(timeline.ChartLeftOffset, 0);
    EXPECT_EQ(timeline.GridPaneWidth, 1);
    for (const auto& modes : timeline.ColumnShown) {
        for (int16_t shown : modes) {
            EXPECT_EQ(shown, -1);
        }
    }
}

TEST_F(TimelineMetricsTest, SetUpShapesTheGridAndLeavesTheGuardAsItFoundIt) {
    Grid().SetCols(2);
    Grid().SetRows(5);
    // The open update gives flag -1 and depth 1. Set-up must nest inside it: closing the caller's
    // update would drop the flag to 0 too early.
    BeginTimelineUpdate();
    SetUpTimelineControls();
    EXPECT_EQ(Grid().Cols(), 7);
    EXPECT_EQ(Grid().Rows(), 400);
    EXPECT_EQ(Grid().RowHeight(0), 2 * Grid().RowHeight(1));
    EXPECT_EQ(Grid().ColAlignment(0), GridAlignment::LeftTop);
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(Grid().CellAlignment(0, col), GridAlignment::CenterBottom) << col;
    }
    EXPECT_EQ(Timeline().TimelineUpdateFlag, -1);
    EXPECT_EQ(Timeline().TimelineUpdateDepth, 1);
}

TEST_F(TimelineMetricsTest, SetUpOffersTheOutlineButtonsOnlyWithIndentedNumbering) {
    for (int32_t style : {1, 2, 3}) {
        Shared().Options.TaskNumberingStyle = style;
        SetUpTimelineControls();
        const bool indented = style == 3;
        for (int index = 0; index < 4; ++index) {
            const CommandButton& button = Window().Command4(index);
            EXPECT_EQ(button.Enabled(), indented) << style << " " << index;
            // Buttons 2 and 3 stay hidden even in style 3, where they are enabled.
            EXPECT_EQ(button.Visible(), indented && index < 2) << style << " " << index;
        }
    }
}

TEST_F(TimelineMetricsTest, SetUpKeepsOnlyTheLargeAndSmallStepsAndTheFileCommands) {
    F_Timeline2Form& window = Window();
    for (int index = 0; index < 10; ++index) {
        // The start is the reverse of the enabled states expected below, so each of the ten
        // buttons has to change.
        window.Command1(index).SetEnabled(index >= 4);
        window.Command1(index).SetVisible(true);
    }
    MenuItem* commands[] = {&window.m3_Exit,   &window.m3_New,    &window.m3_Open, &window.m3_Save,
                            &window.m3_SaveAs, &window.m3_Export, &window.m3_Print};
    MenuItem* separators[] = {&window.m3_SepFile1, &window.m3_SepFile2, &window.m3_SepFile3};
    for (MenuItem* item : commands) {
        item->SetVisible(false);
        item->SetEnabled(false);
    }
    for (MenuItem* item : separators) {
        item->SetVisible(false);
    }
    window.m3_ReturnToSummary.SetVisible(true);
    window.m3_ReturnToSummary.SetEnabled(true);

    SetUpTimelineControls();

    for (int index = 0; index < 10; ++index) {
        EXPECT_EQ(window.Command1(index).Enabled(), index < 4) << index;
        EXPECT_EQ(window.Command1(index).Visible(), index < 4) << index;
    }
    for (MenuItem* item : commands) {
        EXPECT_TRUE(item->Visible() && item->Enabled()) << item->Name();
    }
    for (MenuItem* item : separators) {
        EXPECT_TRUE(item->Visible()) << item->Name();
    }
    EXPECT_FALSE(window.m3_ReturnToSummary.Visible());
    EXPECT_FALSE(window.m3_ReturnToSummary.Enabled());
}

// Rows 1 to 20 fit the grid whole, with `spare` twips left below them (beyond the grid's
// bottom margin of 320); row 21 is too tall to fit.
class VisibleGridRowsTest : public TimelineTest {
  protected:
    void Measure(int spare) {
        // Below row 20 there remain 320 + spare twips, and row 21 is made one twip higher than
        // that, so the count cannot run on into it. The lower bound keeps its height positive for
        // a spare below -320.
        Grid().SetRowHeight(21, std::max(1, 321 + spare));
        Grid().SetHeight(Grid().RowHeight(0) + 20 * Grid().RowHeight(1) + 320 + spare);
        MeasureVisibleGridRows();
    }
};

// The fraction is spare / 240, at most 1: 60 gives 0.25, while 600 gives 1 instead of 2.5. A
// positive spare takes one row off the count; a negative one keeps all 20 and tells how far the
// last row reaches into the margin, as in -120 / 240 = -0.5.
TEST_F(VisibleGridRowsTest, ASpareHeightAboveZeroTakesTheLastWholeRowsPlace) {
    struct Row {
        int spare;
        int32_t rows;
        float fraction;
    };
    // Row heights are 240 twips.
    const Row rows[] = {
        {-120, 20, -0.5F}, {0, 20, 0}, {60, 19, 0.25F}, {120, 19, 0.5F}, {240, 19, 1}, {600, 19, 1},
    };
    for (const Row& row : rows) {
        Measure(row.spare);
        EXPECT_EQ(Timeline().VisibleGridRows, row.rows) << row.spare;
        EXPECT_FLOAT_EQ(Timeline().LastRowFraction, row.fraction) << row.spare;
    }
}

TEST_F(VisibleGridRowsTest, TheCountStartsAtTheTopRow) {
    Grid().SetTopRow(2);
    // Below the header lie 20 * 240 + 320 + 120 = 5240 twips. Rows 2 to 20 take 4560 and row 21
    // takes 441, leaving 239: too little for another row of 240, and 81 less than the margin of
    // 320.
    Measure(120);
    // Rows 2 to 21 (441 twips) fit now, 81 twips short of the margin; row 1 is scrolled off.
    EXPECT_EQ(Timeline().VisibleGridRows, 20);
    EXPECT_FLOAT_EQ(Timeline().LastRowFraction, -81.0F / 240);
}

TEST_F(VisibleGridRowsTest, TheCountStopsAtTheLastRowAndAtTheCapacity) {
    Grid().SetHeight(20000);
    // The ten rows include the header, so rows 1 to 9 fit with plenty to spare; one is given up to
    // the spare height, leaving 8.
    Grid().SetRows(10);
    MeasureVisibleGridRows();
    EXPECT_EQ(Timeline().VisibleGridRows, 8);
    EXPECT_FLOAT_EQ(Timeline().LastRowFraction, 1);

    Grid().SetRows(400);
    // About 80 rows would fit, but the capacity ends the count at 5, and the spare height again
    // takes one.
    Timeline().TimelineGridCapacity = 5;
    MeasureVisibleGridRows();
    EXPECT_EQ(Timeline().VisibleGridRows, 4);
}

// The day's hours shown, then the hours its shifts touch.
std::string Hours(double date) {
    const TimelineDayHours hours = GetTimelineDayHours(date);
    return std::to_string(hours.firstShown) + ".." + std::to_string(hours.lastShown) + " " +
           std::to_string(hours.count) + " (" + std::to_string(hours.firstWorking) + ".." +
           std::to_string(hours.lastWorking) + ")";
}

using TimelineDayHoursTest = TimelineTest;

TEST_F(TimelineDayHoursTest, DaysWithoutShiftsAndTheStandardDayShowSixToSix) {
    EXPECT_EQ(Hours(kWednesday), "7..18 12 (9..17)");
    EXPECT_EQ(Hours(kSaturday), "7..18 12 (0..0)");
    // A holiday loses its working hours, 0..0, but still shows twelve, so the day scale keeps its
    // columns.
    InsertHoliday(kWednesday);
    EXPECT_EQ(Hours(kWednesday), "7..18 12 (0..0)");
}

TEST_F(TimelineDayHoursTest, AWeekendDayWithPartDayWorkShowsItsOwnShifts) {
    WeekdayEntry& saturday = Calendar().WeekdayTable[7];
    saturday.Part = -1;
    // The first shift covers hours 72 / 4 + 1 = 19 to 95 / 4 + 1 = 24. The other slots, ending in
    // -1 or 0 to 0, must not count, or the day would begin at hour 1.
    saturday.Shifts.StartUnit = {72, 0, 0, 0};
    saturday.Shifts.EndUnit = {95, -1, -1, 0};
    EXPECT_EQ(Hours(kSaturday), "19..24 6 (19..24)");
}

TEST_F(TimelineDayHoursTest, ShiftsWidenToBlocksOfSixHours) {
    struct Row {
        int16_t start;
        int16_t end;
        std::string hours;
    };
    // Hours 7 to 18 appear together even when work touches half of them: 28 to 47 is hours 8 to 12
    // and shows all twelve. Hours 1 to 6 and 19 to 24 are separate blocks, so unit 72, hour 19,
    // extends the day to 24. A shift of 0 to 0 counts as none and leaves the reversed pair 24..1.
    const Row rows[] = {
        {24, 71, "7..18 12 (7..18)"}, {28, 47, "7..18 12 (8..12)"}, {48, 71, "7..18 12 (13..18)"},
        {23, 67, "1..18 18 (6..17)"}, {19, 67, "1..18 18 (5..17)"}, {32, 72, "7..24 18 (9..19)"},
        {0, 15, "1..6 6 (1..4)"},     {0, 95, "1..24 24 (1..24)"},  {0, 0, "7..18 12 (24..1)"},
    };
    for (const Row& row : rows) {
        // The time texts can be blank because the hours come from the units. The day is removed
        // after its check, since the next row inserts the same date.
        const int16_t index = InsertOneShiftDay(kWednesday, "", row.start, "", row.end);
        EXPECT_EQ(Hours(kWednesday), row.hours) << row.start << "-" << row.end;
        RemoveCustomDay(Calendar().CustomDays[index].Day);
    }
}

}  // namespace
}  // namespace kv::test
