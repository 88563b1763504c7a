/*
 * Shows the timesheet at different scales and display sizes and checks the layout that comes out
 * of it: columns, legend, button band, splitter and scroll range. Show takes a scale word and a
 * start date, after which the tests read the shared metrics and the main window's controls.
 * YearsShown and DisplaySizeLevel feed into the metrics, so they have to be set before Show.
 * Horizontal positions are in grid units, where a column is one unit wide and the legend and
 * scroll bar add their own widths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calendar/calendar_model.h"
#include "model/calendar/time_text.h"
#include "tests/support/custom_days.h"
#include "timesheet_fixture.h"

namespace kv::test {
namespace {

using PanelTest = TimeSheetTest;

struct MetricsRow {
    const char* name;
    const char* word;
    int16_t years;
    float columns;
    float legendBase;
    float legend;
    double button;
    float scrollBar;
    float zoomBar;
};

TEST_F(PanelTest, TheScaleWordAndYearsShownChooseTheMetrics) {
    Open({Task("A")});
    // Only the week's legend width differs from its base, 2 against 2.5. Words are compared by
    // letter case, and any word not recognised gets the month's values. A year count other than 2
    // reads as one year.
    const MetricsRow rows[] = {
        {"week", "TimeSheet-Week", 1, 7, 2.5F, 2, 0.5, 0.3F, 2},
        {"day", "TimeSheet-Day", 1, 12, 4, 4, 0.75, 0.3F, 2},
        {"month", "TimeSheet-Month", 1, 31, 10, 10, 2, 1, 10},
        {"quarter", "TimeSheet-Quarter", 1, 12, 4, 4, 0.75, 0.3F, 2},
        {"one year", "TimeSheet-Year", 1, 12, 3, 3, 0.75, 0.3F, 2},
        {"two years", "TimeSheet-Year", 2, 24, 6, 6, 1.4, 0.3F, 2},
        {"three years read as one", "TimeSheet-Year", 3, 12, 3, 3, 0.75, 0.3F, 2},
        {"other letter case", "timesheet-week", 1, 31, 10, 10, 2, 1, 10},
        {"another word", "entry", 1, 31, 10, 10, 2, 1, 10},
    };
    for (const MetricsRow& row : rows) {
        Shared().YearsShown = row.years;
        Show(row.word, Date(2024, 3, 13));
        EXPECT_EQ(Shared().TimeSheetColumns, row.columns) << row.name;
        EXPECT_EQ(TimeSheet().LegendBaseWidth, row.legendBase) << row.name;
        EXPECT_EQ(Shared().TimeSheetLegendWidth, row.legend) << row.name;
        EXPECT_EQ(TimeSheet().NavButtonWidth, row.button) << row.name;
        EXPECT_EQ(Shared().TimeSheetVScrollWidth, row.scrollBar) << row.name;
        EXPECT_EQ(TimeSheet().ZoomBarWidth, row.zoomBar) << row.name;
        // The grid spans the columns and the legend; for the month that is 31 + 10 = 41.
        EXPECT_EQ(Grid().ScaleWidth(), row.columns + row.legend) << row.name;
    }
}

TEST_F(PanelTest, TheDayScaleCountsTheHoursOfTheViewStartDate) {
    Open({Task("A")});
    InsertOneShiftDay(Date(2024, 3, 13), "5:00 AM", 20, "4:45 PM", 67);
    Show("TimeSheet-Day", Date(2024, 3, 13));
    EXPECT_EQ(Shared().TimeSheetColumns, 18);
    // A holiday falls back to 12 columns, the number an ordinary day gets in the table above.
    InsertHoliday(Date(2024, 3, 14));
    Show("TimeSheet-Day", Date(2024, 3, 14));
    EXPECT_EQ(Shared().TimeSheetColumns, 12);
}

TEST_F(PanelTest, RowsPerScreenFollowTheDisplaySizeLevel) {
    Open({Task("A")});
    // Levels 5, 6 and 7 repeat the row counts of 2 and 3, and 9 repeats that of 4.
    const std::vector<std::pair<int16_t, float>> rows = {{1, 15}, {2, 20}, {5, 20}, {3, 25},
                                                         {6, 25}, {7, 25}, {4, 30}, {9, 30}};
    for (const auto& [level, expected] : rows) {
        Shared().DisplaySizeLevel = level;
        Show("TimeSheet-Month", Date(2024, 3, 13));
        EXPECT_EQ(Shared().TimeSheetRowsPerScreen, expected) << level;
        // The grid is two units taller than the list, for the two header rows.
        EXPECT_EQ(Grid().ScaleHeight(), expected + 2) << level;
    }
}

TEST_F(PanelTest, SettingTheMetricsPutsTheCursorOnTopAndRebuildsTheRows) {
    Open({Task("A"), Task("B", 1), Task("C", 2)});
    TimeSheetState& sheet = TimeSheet();
    // Stale values are planted first, so the expectations below hold only if Show really resets
    // them.
    sheet.CursorRow = 9;
    sheet.FirstShownRow = 7;
    sheet.LinkSourceTask = 3;
    F_MAIN1().LabelTT3.SetVisible(true);
    Show("TimeSheet-Week", Date(2024, 3, 13));
    // Cursor rows count from the top of the grid, with the header in rows 0 and 1, so 2 is the
    // first list row.
    EXPECT_EQ(sheet.CursorRow, 2);
    EXPECT_EQ(sheet.FirstShownRow, 1);
    EXPECT_EQ(sheet.LinkSourceTask, 0);
    EXPECT_FALSE(F_MAIN1().LabelTT3.Visible());
    EXPECT_EQ(sheet.TimeSheetRowCount, 3);
    EXPECT_EQ(Shared().TimeSheetAnchorDate, Shared().ReferenceDate);
}

TEST_F(PanelTest, TheButtonBandReadsFromBothEndsWithTheCaptionBetweenTheZoomButtons) {
    Open({Task("A")});
    Show("TimeSheet-Month", Date(2024, 3, 13));
    F_MAIN1Form& main = F_MAIN1();
    auto& b = main.CommandT2;
    const double right = main.PictureHolder2.ScaleWidth();
    // The panel is 31 columns, a legend of 10 and a scroll bar of 1, which makes 42.
    EXPECT_EQ(right, 31 + 10 + 1);
    for (int hidden = 4; hidden <= 9; ++hidden) {
        EXPECT_FALSE(b(hidden).Visible()) << hidden;
    }
    // A navigation button is 2 wide in the month scale. From the left come 0, 2 and the zoom
    // button 10, at 0, 2 and 4; from the right come 1, 3 and the zoom button 11, at 40, 38 and 34.
    EXPECT_EQ(b(0).Left(), 0);
    EXPECT_EQ(b(2).Left(), 2);
    EXPECT_EQ(b(10).Left(), 4);
    EXPECT_EQ(b(10).Width(), 4);
    EXPECT_EQ(b(1).Left(), right - 2);
    EXPECT_EQ(b(3).Left(), right - 4);
    EXPECT_EQ(b(11).Left(), right - 8);
    EXPECT_EQ(main.LabelT1.Left(), 6);
    // Six units, three button widths, are kept free at both ends, which leaves 42 - 12 = 30.
    EXPECT_EQ(main.LabelT1.Width(), right - 6 - 6);
    EXPECT_EQ(b(0).Caption(), "<<");
    EXPECT_EQ(b(3).Caption(), ">");
    EXPECT_EQ(main.VScrollT1.Left(), right - 1);
    EXPECT_EQ(main.VScrollT1.Top(), 1.5);
}

TEST_F(PanelTest, EachScaleEnablesTheStepsItUses) {
    Open({Task("A")});
    const std::vector<std::pair<const char*, int>> rows = {{"TimeSheet-Day", 9},
                                                           {"TimeSheet-Week", 7},
                                                           {"TimeSheet-Month", 9},
                                                           {"TimeSheet-Quarter", 5},
                                                           {"TimeSheet-Year", 5}};
    for (const auto& [word, lastEnabled] : rows) {
        Show(word, Date(2024, 3, 13));
        for (int b = 0; b <= 9; ++b) {
            // Enabled buttons form one run from 0, so a single number per scale describes them:
            // for the week, 0 to 7 are on and 8 and 9 off.
            EXPECT_EQ(F_MAIN1().CommandT2(b).Enabled(), b <= lastEnabled) << word << " " << b;
        }
    }
    // Another word leaves them as they were.
    Show("timesheet-day", Date(2024, 3, 13));
    // The loop ended on the year scale, which stops at button 5. Had the lower-case word been
    // taken for the day scale, button 6 would now be enabled.
    EXPECT_FALSE(F_MAIN1().CommandT2(6).Enabled());
}

TEST_F(PanelTest, TheLegendSplitterSitsOnTheLegendsRightEdge) {
    Open({Task("A")});
    Show("TimeSheet-Week", Date(2024, 3, 13));
    F_MAIN1Form& main = F_MAIN1();
    const PictureBox& panel = main.PictureHolder2;
    const double width = panel.Width();
    // The scroll bar's width is a single.
    EXPECT_NEAR(main.Picture22.Left() + main.Picture22.Width() / 2, 2 * width / (2 + 7 + 0.3),
                1e-3);
    // The splitter starts below the header, 2 of the 17 rows that the header and 15 list rows
    // make.
    EXPECT_NEAR(main.Picture22.Top(), 2.0 / 17 * panel.Height() + panel.Top() - 135, 1e-6);
}

TEST_F(PanelTest, ShowingThePanelDrawsItAndSetsTheRowScrollRange) {
    Open({Task("A"), Task("B", 1)});
    Shared().ViewKey = "TimeSheet-Month";
    Shared().ViewStartDate = Date(2024, 3, 10);
    // Called without Show before it, so the panel has to work out its own metrics and rows from
    // the view key and start.
    ShowTimeSheetPanel();
    F_MAIN1Form& main = F_MAIN1();
    EXPECT_TRUE(main.PictureHolder2.Visible());
    EXPECT_TRUE(main.PictureHolder2.Enabled());
    EXPECT_EQ(main.VScrollT1.Min(), 1);
    EXPECT_EQ(main.VScrollT1.Max(), 2);
    // The caption names the first and last day shown: 31 columns from 10 March end on 9 April.
    EXPECT_EQ(main.LabelT1.Caption(), FormatTimescaleLabel(Date(2024, 3, 10), "MMM YYYY") + " -> " +
                                          FormatTimescaleLabel(Date(2024, 4, 9), "MMM YYYY"));
    EXPECT_FALSE(Drawn("box").empty());
}

}  // namespace
}  // namespace kv::test
