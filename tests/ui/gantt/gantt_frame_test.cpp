/*
 * Checks how the Gantt view is laid out and moved: the span of the chart, rows and columns for a
 * size level, the panes, the row marker, the scroll bars and the two menu items that change the
 * drawing. ShowView fills GanttState, and the controls on the main form then act on that state, so
 * the tests set a control or call its click handler and read the state and the canvas afterwards.
 * Lengths are in chart units, 10 to a row or column, with a header 20 high.
 */
#include "ui/gantt/gantt_frame.h"

#include <gtest/gtest.h>

#include "app/busy.h"
#include "tests/ui/gantt/gantt_fixture.h"

namespace kv::test {
namespace {

class GanttFrame : public GanttTest {};

struct SpanCase {
    const char* name;
    std::vector<TaskPlan> tasks;
    int32_t span;
};

class GanttSpan : public GanttFrame, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(GanttSpan, IsTheFewestScreensFromTaskOnesStartPastTheLatestEnd) {
    Open(GetParam().tasks);
    ShowView();
    EXPECT_EQ(Gantt().SpanDays, GetParam().span);
}

// Screens are 20 days wide at this level. A one-day task ends on the start date and still takes
// one screen; an end 45 days on does not fit in 40, so three screens give 60. The third case's
// other task runs from 1 February to 11 March, before task 1 starts, and leaves the span at 20.
INSTANTIATE_TEST_SUITE_P(Cases, GanttSpan,
                         ::testing::Values(SpanCase{"LatestEndOnTaskOnesStartIsOneScreen",
                                                    {Dated("Only", 0, Day(2024, 3, 15), 1)},
                                                    20},
                                           SpanCase{"FortyFiveDaysOnAreThreeScreens",
                                                    {Dated("First", 0, Day(2024, 3, 15), 1),
                                                     Dated("Long", 1, Day(2024, 3, 15), 46)},
                                                    60},
                                           SpanCase{"AnEarlierTaskDoesNotMoveTheStart",
                                                    {Dated("First", 0, Day(2024, 3, 15), 1),
                                                     Dated("Earlier", 1, Day(2024, 2, 1), 40)},
                                                    20}),
                         RowName<SpanCase>);

struct CountCase {
    const char* name;
    int16_t level;
    int listWidth;
    int16_t rows;
    int16_t columns;
};

class GanttCounts : public GanttFrame, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GanttCounts, FollowTheLevelAndTheListWidthAtEveryOpening) {
    const CountCase& c = GetParam();
    Open({Task("Only")});
    F_MAIN1().HScroll3.SetValue(c.listWidth);
    // Opening three times shows that the counts are worked out afresh; taking the list's width off
    // the previous count would make the columns shrink at every opening.
    for (int opening = 1; opening <= 3; ++opening) {
        ShowView(c.level);
        EXPECT_EQ(Gantt().VisibleRows, c.rows) << "opening " << opening;
        EXPECT_EQ(Gantt().VisibleColumns, c.columns) << "opening " << opening;
    }
    EXPECT_EQ(F_MAIN1().Picture5.Width(), 10 * c.listWidth);
    EXPECT_EQ(F_MAIN1().Picture6.Left(), 10 * c.listWidth);
}

// List and chart share a fixed number of columns for each level: 25 at level 1, 30 at level 2, 37
// at level 3 and 45 at level 4. A list of 5 leaves 20 at level 1 and a list of 20 leaves 5. Level
// 5 counts as level 2, and levels 6 and 7 as level 3.
INSTANTIATE_TEST_SUITE_P(
    Levels, GanttCounts,
    ::testing::Values(CountCase{"One", 1, 5, 12, 20}, CountCase{"Two", 2, 5, 15, 25},
                      CountCase{"Three", 3, 5, 20, 32}, CountCase{"Four", 4, 5, 25, 40},
                      CountCase{"FiveAsTwo", 5, 5, 15, 25}, CountCase{"SixAsThree", 6, 5, 20, 32},
                      CountCase{"SevenAsThreeNarrowList", 7, 3, 20, 34},
                      CountCase{"OneWidestList", 1, 20, 12, 5},
                      CountCase{"FourNarrowestList", 4, 3, 25, 42}),
    RowName<CountCase>);

TEST_F(GanttFrame, OpeningRecordsThePanesAndShowsTheViewKeyAndMarker) {
    Open({Task("Only")});
    ShowView();
    const GanttState& gantt = Gantt();
    EXPECT_EQ(Shared().ViewKey, "gantt_n");
    // The list is five columns wide, so the scale and the bars begin at 50; list and bars both
    // begin at 20, under the header.
    EXPECT_EQ((std::vector<int>{gantt.ListLeft, gantt.ListTop, gantt.ListWidth, gantt.ScaleLeft,
                                gantt.ScaleTop, gantt.BarsLeft, gantt.BarsTop}),
              (std::vector<int>{0, 20, 50, 50, 0, 50, 20}));
    F_MAIN1Form& form = F_MAIN1();
    EXPECT_FALSE(form.Picture5.Visible());
    EXPECT_TRUE(form.HScroll3.Visible());
    // The native bars scroll the view; the planning view's overlays are hidden.
    EXPECT_TRUE(form.HScroll1.Visible());
    EXPECT_TRUE(form.VScroll1.Visible());
    EXPECT_FALSE(form.Picture16.Visible());
    EXPECT_TRUE(form.Label21.Visible());
    EXPECT_EQ(Shared().CurrentTask, 1);
}

struct MarkerCase {
    const char* name;
    int16_t level;
    int16_t firstRow;
    int16_t currentRow;
    double top;
};

class GanttMarker : public GanttFrame, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(GanttMarker, StandsOneRowHighLeftOfTheCurrentRow) {
    const MarkerCase& c = GetParam();
    Open({Task("Only")});
    ShowView(c.level);
    Gantt().FirstRow = c.firstRow;
    Gantt().CurrentRow = c.currentRow;
    // Moving the marker is a step of its own, because writing the rows into the state does not
    // move it.
    PositionGanttRowMarker();
    const Label& marker = F_MAIN1().Label21;
    EXPECT_TRUE(marker.Visible());
    EXPECT_EQ((std::vector<double>{marker.Left(), marker.Top(), marker.Width(), marker.Height()}),
              (std::vector<double>{-10, c.top, 10, 10}));
}

// The top is 20 + 10 * (current row - first row), and the same sum holds when the row is off the
// screen. Row 3 with first row 5 gives 0, above the list. Row 17 at level 2 gives 180, below the
// 15 rows that end at 170.
INSTANTIATE_TEST_SUITE_P(Rows, GanttMarker,
                         ::testing::Values(MarkerCase{"FirstRow", 1, 1, 1, 20},
                                           MarkerCase{"ThirdRow", 1, 1, 3, 40},
                                           MarkerCase{"LastRowOfLevelFour", 4, 1, 25, 260},
                                           MarkerCase{"ScrolledBelowStandsAbove", 1, 5, 3, 0},
                                           MarkerCase{"ScrolledAboveStandsBelow", 2, 1, 17, 180}),
                         RowName<MarkerCase>);

TEST_F(GanttFrame, TheListWidthBarMovesOneColumnAndOpensTheViewAgain) {
    Open({Task("Only")});
    ShowView();
    Gantt().FirstColumn = 4;
    // One step up from the opening width of 5 takes one column from the chart, 20 to 19. The first
    // column set above returns to 1, which shows that the view was opened again and not just
    // resized.
    F_MAIN1().HScroll3.SetValue(6);
    EXPECT_EQ(Gantt().VisibleColumns, 19);
    EXPECT_EQ(F_MAIN1().Picture5.Width(), 60);
    EXPECT_EQ(Gantt().FirstColumn, 1);
}

TEST_F(GanttFrame, TheListWidthBarDoesNothingWhileBusy) {
    Open({Task("Only")});
    ShowView();
    // The named object holds the busy state until the end of the test. Without it a list of 8
    // would leave 17 columns.
    const BusyScope busy;
    F_MAIN1().HScroll3.SetValue(8);
    EXPECT_EQ(Gantt().VisibleColumns, 20);
}

TEST_F(GanttFrame, ResetPutsTheViewBackAtItsStart) {
    Open({Task("Only")});
    ShowView();
    Gantt().FirstColumn = 7;
    Gantt().FirstRow = 3;
    Gantt().CurrentRow = 5;
    ResetGanttPosition();
    EXPECT_EQ((std::vector<int>{Gantt().FirstColumn, Gantt().FirstRow, Gantt().CurrentRow}),
              (std::vector<int>{1, 1, 1}));
}

TEST_F(GanttFrame, ScrollBarsSpanTheChartInDaysOrWeeksAndTheRows) {
    Open({Dated("First", 0, Day(2024, 3, 15), 1), Dated("Long", 1, Day(2024, 3, 15), 46)});
    ShowView();
    F_MAIN1Form& form = F_MAIN1();
    // The horizontal bar ends at the last column that still fills the screen, 60 - 20 = 40; the
    // vertical one counts the two task rows.
    EXPECT_EQ(form.HScroll1.Max(), 40);
    EXPECT_EQ(form.VScroll1.Max(), 2);
    Shared().Options.GanttScaleDays = 0;
    // Changing the option alone does not touch the bars, so they are worked out again by hand.
    UpdateGanttScrollbars();
    // 60 / 7 - 20 is below 1.
    EXPECT_EQ(form.HScroll1.Max(), 1);
}

TEST_F(GanttFrame, TheHorizontalBarScrollsTheChart) {
    Open({Dated("First", 0, Day(2024, 3, 15), 1), Dated("Long", 1, Day(2024, 3, 15), 46)});
    ShowView();
    F_MAIN1().HScroll1.SetValue(12);
    EXPECT_EQ(Gantt().FirstColumn, 12);
    // Column 12 is 11 days after 15 March, so the 26th now stands at the left edge.
    EXPECT_TRUE(Has(Drawn("text"), "text 51 11  26"));
}

TEST_F(GanttFrame, TheTimeScaleItemSwapsDaysAndWeeksAndRedrawsFromTheStart) {
    Open({Dated("First", 0, Day(2024, 3, 13), 1), Dated("Long", 1, Day(2024, 3, 13), 46)});
    ShowView();
    Gantt().FirstColumn = 5;
    Gantt().FirstRow = 2;
    (void)program_.TakeSettingsWrite();
    F_MAIN1().M1_TimeScale.onClick();
    EXPECT_EQ(Shared().Options.GanttScaleDays, 0);
    EXPECT_EQ(F_MAIN1().M1_TimeScale.Caption(), "Gantt TimeScale = Weeks");
    EXPECT_EQ((std::vector<int>{Gantt().FirstColumn, Gantt().FirstRow}), (std::vector<int>{1, 1}));
    // A week's column is headed by its Sunday: the start, 13 March 2024, is a Wednesday, so the
    // first heading is the 10th.
    EXPECT_TRUE(Has(Drawn("text"), "text 51 11  10 "));
    // An earlier settings write was taken just before the click, so this one can come only from
    // the click.
    EXPECT_TRUE(program_.TakeSettingsWrite());
}

TEST_F(GanttFrame, MarkCompletionRedrawsTheShownChart) {
    Open({Dated("Done", 0, Day(2024, 3, 15), 3)});
    SetPercentComplete(1, 100);
    ShowView();
    // The fixture turns marking off, so even a finished task is drawn open until the menu item is
    // clicked.
    EXPECT_TRUE(Has(Drawn("box"), "box 50 20 30 10 navy"));
    F_MAIN1().m1_MarkGanttCompletion.onClick();
    EXPECT_TRUE(Has(Drawn("box"), "box 50 20 30 10 navy /="));
}

}  // namespace
}  // namespace kv::test
