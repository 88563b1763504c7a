/*
 * Checks screen scaling, the PERT canvas layout and the scroll bar ranges against worked numbers.
 * The layout tests set a size level and sometimes a screen height, call LayoutPertView and read
 * the sizes off the main form. The scroll tests place a single task, which decides how far the
 * bars reach, then run the update functions and compare the bar values with the cursor held in the
 * shared state. Positions and sizes are twips, 15 to a pixel.
 */
#include "ui/planning/view_layouts.h"

#include <gtest/gtest.h>

#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/main_window_test.h"

namespace kv::test {
namespace {

// A height is divided by the divisor of its band, and a quotient outside 0.7 to 1.3 falls back to
// 1 instead of being clamped. So 5040 / 7200 gives 0.7, while 5030 / 7200, about 0.699, gives 1.
// At the top 19968 / 15360 is 1.3 and is kept, and 20000 gives 1.
TEST(ComputeScreenScale, BandsDivideTheHeightAndBoundsGiveOne) {
    struct Row {
        double height;
        float scale;
    };
    const Row table[] = {// On a band limit, or a band's own divisor.
                         {8800, 1},
                         {10100, 1},
                         {11100, 1},
                         {12500, 1},
                         {13750, 1},
                         {15000, 1},
                         {7200, 1},
                         {9000, 1},
                         {11520, 1},
                         {15360, 1},
                         // Inside a band.
                         {6000, 6000.f / 7200},
                         {9800, 9800.f / 9000},
                         {18000, 18000.f / 15360},
                         // At and past the bounds 0.7 and 1.3.
                         {5040, 0.7f},
                         {5030, 1},
                         {4800, 1},
                         {19968, 1.3f},
                         {20000, 1}};
    for (const Row& row : table) {
        EXPECT_FLOAT_EQ(ComputeScreenScale(row.height), row.scale) << row.height;
    }
}

class PertLayoutTest : public MainWindowTest<UiPlanningRun> {
  protected:
    // Replaces the screen the layout measures; call it before LayoutPertView. The height is in
    // pixels, so 768 becomes 11520 twips.
    void UseScreenHeight(int pixels) { program.Windows().screen = FixedScreen(1024, pixels); }
};

// The expected sizes come from a base of 9435 by 7000: the width gives up 250 for the vertical bar
// (9185), the height gives up 1275 above and 1100 below (4625). The horizontal bar therefore
// starts at 1275 + 4625 = 5900, and Command7(0) fills the 250 square corner where the two bars
// meet.
TEST_F(PertLayoutTest, LevelOneCanvasWithBarsBelowAndBeside) {
    LayoutPertView();
    F_MAIN1Form& form = Main();
    EXPECT_EQ(State().ViewKey, ViewKeys::Pert);
    EXPECT_EQ(form.Picture1.Top(), 1275);
    EXPECT_EQ(form.Picture1.Left(), 0);
    EXPECT_EQ(form.Picture1.Width(), 9185);
    EXPECT_EQ(form.Picture1.Height(), 4625);
    EXPECT_TRUE(form.Picture1.Visible());
    EXPECT_EQ(form.HScroll1.Top(), 1275 + 4625);
    EXPECT_EQ(form.HScroll1.Left(), 0);
    EXPECT_EQ(form.HScroll1.Width(), 9185);
    EXPECT_EQ(form.VScroll1.Top(), 1275);
    EXPECT_EQ(form.VScroll1.Left(), 9185);
    EXPECT_EQ(form.VScroll1.Height(), 4625);
    EXPECT_EQ(form.Picture16.Top(), form.HScroll1.Top());
    EXPECT_EQ(form.Picture14.Left(), 9185);
    EXPECT_EQ(form.Command7(0).Left(), 9185);
    EXPECT_EQ(form.Command7(0).Top(), 5900);
    EXPECT_EQ(form.Command7(0).Width(), 250);
    EXPECT_EQ(form.Command7(0).Height(), 250);
}

// At this level only the height follows the screen scale; the width is doubled whatever the
// screen. 9800 / 15 + 1 is 654 in whole numbers, so 9810 twips, which falls in the band divided by
// 9000 and gives s = 1.09.
TEST_F(PertLayoutTest, LevelFourDoublesWidthAndScalesHeightByTheScreen) {
    State().DisplaySizeLevel = 4;
    UseScreenHeight(768);  // 11520: s = 1
    LayoutPertView();
    EXPECT_EQ(Main().Picture1.Width(), 2 * 9435 - 250);
    EXPECT_EQ(Main().Picture1.Height(), 7000 * 2 - 1275 - 1100);
    UseScreenHeight(9800 / 15 + 1);  // 9810 twips
    LayoutPertView();
    const float s = 9810.f / 9000;
    EXPECT_NEAR(Main().Picture1.Height(), 7000 * (s + s) - 2375, 1);
}

// The factor applies to the base size before the fixed margins come off: 9435 * 1.4 - 250 = 12959
// and 7000 * 1.4 - 2375 = 7425. The tolerance of 1 allows for rounding to whole twips.
TEST_F(PertLayoutTest, MiddleLevelsScaleWidthAndHeightByTheirFactor) {
    State().DisplaySizeLevel = 5;
    LayoutPertView();
    EXPECT_NEAR(Main().Picture1.Width(), 9435 * 1.4 - 250, 1);
    EXPECT_NEAR(Main().Picture1.Height(), 7000 * 1.4 - 2375, 1);
}

// The first layout gives the canvas a known size. The second, with a level that has no factor,
// leaves the height at 4625 but takes the 250 of the vertical bar off the current width once more,
// so 9185 becomes 8935.
TEST_F(PertLayoutTest, UnknownLevelKeepsTheCanvasSize) {
    LayoutPertView();
    State().DisplaySizeLevel = 9;
    LayoutPertView();
    EXPECT_EQ(Main().Picture1.Height(), 4625);
    EXPECT_EQ(Main().Picture1.Width(), 9185 - 250);
}

class ScrollRangeTest : public MainWindowTest<UiPlanningRun> {};

// The task at row 11, column 29 makes the maxima 12 and 30, one more than its zero-based place.
// The cursor row of 20 lies past the last row and is held at 12; column 0 gives the minimum 1.
TEST_F(ScrollRangeTest, PertValuesFollowTheMapCursorWithinRange) {
    State().ViewKey = ViewKeys::Pert;
    PlaceOnlyTask(11, 29);
    State().MapSelectedColumn = 0;
    State().MapSelectedRow = 20;
    UpdatePertScrollbars();
    EXPECT_EQ(Main().HScroll1.Min(), 1);
    EXPECT_EQ(Main().HScroll1.Max(), 30);
    EXPECT_EQ(Main().VScroll1.Max(), 12);
    EXPECT_EQ(Main().HScroll1.Value(), 1);
    EXPECT_EQ(Main().VScroll1.Value(), 12);
    EXPECT_EQ(State().QuietChangeFlag, 0);
}

// Column 9 would give 10 but is held at 5, the maximum for a task in column 4. Row 6 fits and
// gives 7, and a negative row is raised to 1.
TEST_F(ScrollRangeTest, PlanningValuesAreTheSelectionPlusOneWithinRange) {
    State().ViewKey = ViewKeys::Entry;
    PlaceOnlyTask(39, 4);
    State().SelectedColumn = 9;
    State().SelectedRow = 6;
    UpdateEntryScrollbars();
    EXPECT_EQ(Main().HScroll1.Value(), 5);
    EXPECT_EQ(Main().VScroll1.Value(), 7);
    State().SelectedRow = -3;
    UpdateEntryScrollbars();
    EXPECT_EQ(Main().VScroll1.Value(), 1);
}

// Shrinking a range forces the bar to a new value, which must not be taken for scrolling by the
// user: the selection and map cursor stay where they were and nothing is redrawn. Both updates run
// under both view keys, since either may be called while the other view is showing.
// QuietChangeFlag has to be 0 again afterwards.
TEST_F(ScrollRangeTest, SettingRangesNeverScrollsTheView) {
    for (const char* view : {"entry", "pert"}) {
        State().ViewKey = view;
        PlaceOnlyTask(49, 39);
        State().SelectedColumn = 30;
        State().SelectedRow = 40;
        State().MapSelectedColumn = 35;
        State().MapSelectedRow = 45;
        BoardRedrawWatch board;
        UpdateEntryScrollbars();
        UpdatePertScrollbars();
        PlaceOnlyTask(1, 2);  // the values have to move into the smaller ranges
        UpdateEntryScrollbars();
        UpdatePertScrollbars();
        EXPECT_EQ(State().SelectedColumn, 30);
        EXPECT_EQ(State().MapSelectedRow, 45);
        EXPECT_FALSE(board.Redrawn());
        EXPECT_FALSE(Called("RedrawPertChart"));
        EXPECT_EQ(State().QuietChangeFlag, 0);
    }
}

}  // namespace
}  // namespace kv::test
