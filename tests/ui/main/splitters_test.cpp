/*
 * Drags the two splitters of the main window and checks the layout that follows. Press, move and
 * release have to come in that order: the press sets SplitterDragging, the move shifts only the
 * splitter, and the release clears the flag and lays out the panels. The planning splitter stays
 * between 2000 twips and two thirds of the window. The time line's splitter moves to a place
 * computed from whole legend columns when it is released.
 */
#include "ui/main/splitters.h"

#include <gtest/gtest.h>

#include "app/busy.h"
#include "platform/keys.h"
#include "tests/support/ui_main_run.h"
#include "tests/ui/planning/main_window_test.h"

namespace kv::test {
namespace {

class PlanningSplitter : public MainWindowTest<UiMainRun> {
  protected:
    PlanningSplitter() {
        Main().Show();
        Main().SetEnabled(true);
        Main().Picture21.SetVisible(true);
        Main().Picture21.SetEnabled(true);
    }
    // Grabs the splitter 50 twips into it and lets go `by` twips further.
    void DragBy(double by) {
        PictureBox& splitter = Main().Picture21;
        splitter.mouseDown(MouseButton::Left, 0, 50, 10);
        splitter.mouseMove(MouseButton::Left, 0, 50 + by, 10);
        splitter.mouseUp(MouseButton::Left, 0, 50 + by, 10);
    }
};

TEST_F(PlanningSplitter, FollowsTheMouseWithinItsBounds) {
    const double start = Main().Picture21.Left();
    const double rightmost = Main().Width() * 2.0 / 3.0;
    // Guards the setup: a start too near a bound would cut the drag of 300, and the check below
    // would then fail for the wrong reason.
    ASSERT_GT(start + 300, 2000);
    ASSERT_LT(start + 300, rightmost);
    DragBy(300);
    EXPECT_DOUBLE_EQ(Main().Picture21.Left(), start + 300);
    EXPECT_EQ(State().SplitterDragging, 0);
    EXPECT_DOUBLE_EQ(Main().Picture3.Left(), Main().Picture21.Left() + Main().Picture21.Width() / 2)
        << "the board begins at the splitter's centre";

    // Both drags overshoot on purpose, so the bounds decide the result and not the distance.
    DragBy(-20000);
    EXPECT_DOUBLE_EQ(Main().Picture21.Left(), 2000);
    DragBy(20000);
    EXPECT_DOUBLE_EQ(Main().Picture21.Left(), rightmost);
}

// A panel 9435 twips wide at the window's left edge; 20 time columns, a scroll bar one column
// wide, 2 header rows, 15 rows and a scroll bar one row high.
class TimeLineSplitter : public MainWindowTest<UiMainRun> {
  protected:
    TimeLineSplitter() {
        Main().Show();
        Main().SetEnabled(true);
        Main().Picture22.SetVisible(true);
        Main().Picture22.SetEnabled(true);
        SharedState& shared = State();
        shared.TimeSheetColumns = 20;
        shared.TimeSheetVScrollWidth = 1;
        shared.TimeSheetHeaderRows = 2;
        shared.TimeSheetRowsPerScreen = 15;
        shared.TimeSheetHScrollHeight = 1;
        calls.clear();
    }
    void DragBy(double by) {
        PictureBox& splitter = Main().Picture22;
        splitter.mouseDown(MouseButton::Left, 0, 50, 10);
        splitter.mouseMove(MouseButton::Left, 0, 50 + by, 10);
        splitter.mouseUp(MouseButton::Left, 0, 50 + by, 10);
    }
};

TEST_F(TimeLineSplitter, FollowsTheMouseLevelWithTheFirstChartRow) {
    PictureBox& splitter = Main().Picture22;
    splitter.mouseDown(MouseButton::Left, 0, 50, 10);
    splitter.mouseMove(MouseButton::Left, 0, 350, 10);
    EXPECT_DOUBLE_EQ(splitter.Left(), 2300);
    // The height of 4560 is shared by 2 + 15 + 1 = 18 rows, and the splitter is set below the two
    // header rows.
    EXPECT_NEAR(splitter.Top(), 4560.0 * 2 / 18 + 1275 - 135, 1e-9);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TimeLineSplitter, AMoveWithoutAPressMovesNothing) {
    Main().Picture22.mouseMove(0, 0, 350, 10);
    EXPECT_DOUBLE_EQ(Main().Picture22.Left(), 2000);
}

// The centre is 2000 + 300 + 50 = 2350 in the first case, and 2350 x 21 / 7085 = 6.97 is cut to 6
// columns. The 21 are the 20 time columns and the scroll bar.
struct LegendCase {
    double by;
    float legend;         // Int(c x 21 / (9435 - c)) for the centre c, bounded
    double splitterLeft;  // legend / (legend + 21) x 9235 - 50
};

class TimeLineLegend : public TimeLineSplitter, public ::testing::WithParamInterface<LegendCase> {};

TEST_P(TimeLineLegend, TakesTheShareLeftOfTheSplitterBetweenAFifthAndTwoThirds) {
    const LegendCase& c = GetParam();
    DragBy(c.by);
    EXPECT_EQ(State().SplitterDragging, 0);
    EXPECT_FLOAT_EQ(State().TimeSheetLegendWidth, c.legend);
    EXPECT_NEAR(Main().Picture22.Left(), c.splitterLeft, 1e-6);
    // The grid's scale leaves the scroll bars out: legend plus 20 columns, and 2 + 15 rows.
    EXPECT_DOUBLE_EQ(Main().PictureGrid1.ScaleWidth(), c.legend + 20);
    EXPECT_DOUBLE_EQ(Main().PictureGrid1.ScaleHeight(), 17);
    EXPECT_EQ(calls, (std::vector<std::string>{"RefreshTimeSheet"}));
}

// The other two centres lie outside the bounds and are replaced: 6321.45 gives 42.6, so 42, and
// 1887 gives 5.25, so 5.
INSTANTIATE_TEST_SUITE_P(
    Panel, TimeLineLegend,
    ::testing::Values(LegendCase{300, 6, 6.0 / 27 * 9235 - 50},      // centre 2350
                      LegendCase{20000, 42, 42.0 / 63 * 9235 - 50},  // 67 %: 6321.45
                      LegendCase{-1500, 5, 5.0 / 26 * 9235 - 50}));  // 20 %: 1887

// The flag has to be cleared even when the release does no layout, or later moves of the mouse
// would go on dragging the splitter.
TEST_F(TimeLineSplitter, AReleaseWhileBusyEndsTheDragAndLeavesTheLayout) {
    SetBusy();
    DragBy(300);
    ClearBusy();
    EXPECT_EQ(State().SplitterDragging, 0);
    EXPECT_DOUBLE_EQ(Main().Picture22.Left(), 2300) << "stays where it was dragged";
    EXPECT_FLOAT_EQ(State().TimeSheetLegendWidth, 0);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace kv::test
