/*
 * Checks the scroll overlays below the level of the mouse: the value computed from a thumb's
 * position, the placing of the overlays, and what a value does to each view. A value comes from a
 * thumb or from a native bar and goes to the horizontal or the vertical apply function, which
 * branches on the view key. Planning and PERT move their selection and redraw, while the time
 * sheet day view ignores the value. QuietChangeFlag, shared by both sources, is used up by the
 * next change.
 */
#include "ui/planning/scroll_overlays.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "model/tasks/work_files.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_main_run.h"
#include "tests/ui/planning/main_window_test.h"
#include "ui/main/main_window_layout.h"
#include "ui/planning/row_header.h"

namespace kv::test {
namespace {

// The travel is the track less two sides, and the share of it covered is scaled to max and cut
// down. For 3650 on 4150 that is 3400 / 3650 x 30 = 27.9, so 27; for 3340 on 6690 it is 3090 /
// 6190 x 100 = 49.9, so 49. Results below 1 become 1, as for 260, where the share is 0.16.
TEST(ScrollValueOfThumb, StartGivesOneAndTheFarEndStopsShortOfMax) {
    struct Row {
        double thumb, side, track;
        int max;
        int16_t value;
    };
    // A max of 0 and a track of 500, which leaves no travel between two sides of 250, both have to
    // give 1 and not a division by zero.
    const Row table[] = {{250, 250, 4150, 30, 1},   {3650, 250, 4150, 30, 27},
                         {1000, 250, 4150, 30, 6},  {250, 250, 4150, 0, 1},
                         {400, 250, 500, 30, 1},    {260, 250, 6690, 100, 1},
                         {3340, 250, 6690, 100, 49}};
    for (const Row& row : table) {
        EXPECT_EQ(ScrollValueOfThumb(row.thumb, row.side, row.track, row.max), row.value)
            << row.thumb << " on " << row.track;
    }
}

class ScrollOverlayTest : public MainWindowTest<UiMainRun> {
  protected:
    ScrollOverlayTest() {
        LayoutMainWindow(-1);
        calls.clear();
    }
    void MoveVerticalThumb(double top) { Main().Command2(2).SetTop(top); }
    // Titles every row with its number, so the label rows tell which rows are in view.
    void TitleEveryRow() {
        for (int16_t row = 1; row <= State().MaxRows; ++row) {
            LabelRecord record;
            record.label = FixedText(std::to_string(row), 60);
            program.Files().current.labels.Write(row, record);
        }
        // The count is set before the controls are built, after every row has its record.
        State().LabelRowCount = State().MaxRows;
        BuildLabelRowControls();
    }
    void MoveHorizontalThumb(double left) { Main().Command10(2).SetLeft(left); }
};

// The two tracks meet at the corner: 2510 + 6690 = 9200, the left edge of the vertical one. Each
// far arrow sits one side of 250 before the end of its track, at 4150 - 250 = 3900 and 6690 - 250
// = 6440.
TEST_F(ScrollOverlayTest, OverlaysLieOverTheNativeBarsWithTheThumbAtTheStart) {
    F_MAIN1Form& form = Main();
    EXPECT_EQ(form.Picture14.Left(), 9200);
    EXPECT_EQ(form.Picture14.Top(), 1675);
    EXPECT_EQ(form.Picture14.Height(), 4150);
    EXPECT_EQ(form.Command2(1).Top(), 3900);
    EXPECT_EQ(form.Command2(2).Top(), 250);
    EXPECT_EQ(form.Command2(2).Width(), 250);
    EXPECT_EQ(form.Picture15(1).Top(), 3900);
    EXPECT_EQ(form.Picture16.Left(), 2510);
    EXPECT_EQ(form.Picture16.Width(), 6690);
    EXPECT_EQ(form.Command10(1).Left(), 6440);
    EXPECT_EQ(form.Command10(2).Left(), 250);
    EXPECT_EQ(form.Picture17(1).Left(), 6440);
    EXPECT_FALSE(form.VScroll1.Visible());
    EXPECT_FALSE(form.VScroll1.Enabled());
    HideScrollOverlays();
    EXPECT_FALSE(form.Picture16.Visible());
    EXPECT_FALSE(form.Command2(2).Enabled());
    EXPECT_FALSE(form.Picture15(0).Visible());
}

TEST_F(ScrollOverlayTest, PlanningHorizontalValueIsBoundedByTheLastScreen) {
    State().ViewKey = ViewKeys::Entry;
    State().SelectedRow = 3;
    // A value counts columns from 1 and the state from 0, so 10 selects column 9. The value 90
    // would give 89 and is held at 80.
    const std::pair<int16_t, int16_t> table[] = {{90, 80}, {10, 9}};
    for (const auto& [value, column] : table) {
        Main().Label9.SetCaption("7");  // a task shown before, which the empty cell clears
        BoardRedrawWatch board;
        ApplyHorizontalScrollValue(value);
        EXPECT_EQ(State().SelectedColumn, column);
        EXPECT_EQ(State().FirstVisibleColumn, column);
        EXPECT_EQ(Main().Label9.Caption(), "") << value;
        EXPECT_TRUE(board.Redrawn()) << value;
    }
}

TEST_F(ScrollOverlayTest, PlanningVerticalValueKeepsTheSelectionOnItsScreenRow) {
    struct Row {
        int16_t selected, first, value, newSelected, newFirst;
    };
    // The new selection is value - 1, and the first row lies above it by the old distance between
    // the two, kept within 0 and 10. In the first case 12 - 9 = 3, so 19 - 3 = 16. In the last
    // case the distance is not kept: both become 190 where 3 rows would give 187.
    const Row table[] = {{12, 9, 20, 19, 16},   // third row on the screen
                         {22, 10, 30, 29, 19},  // twelve rows down: taken as ten
                         {5, 9, 20, 19, 19},    // above the screen: taken as zero
                         {4, 1, 2, 1, 0},       // never above the first row
                         {4, 1, 191, 190, 190}};
    State().ViewKey = ViewKeys::Entry;
    State().SelectedColumn = 4;
    TitleEveryRow();
    for (const Row& row : table) {
        PlaceOnlyTask(row.newSelected, 4);  // the task of the new selection becomes current
        // No task is current beforehand, so finding task 1 afterwards proves that the scroll
        // selected it.
        MakeTaskCurrentForTest(State(), 0);
        State().SelectedRow = row.selected;
        State().FirstVisibleRow = row.first;
        Main().Label9.SetCaption("");
        BoardRedrawWatch board;
        ApplyVerticalScrollValue(row.value);
        EXPECT_EQ(State().SelectedRow, row.newSelected) << row.value;
        EXPECT_EQ(State().FirstVisibleRow, row.newFirst) << row.value;
        // Label rows count from 1, board rows from 0.
        EXPECT_EQ(State().SelectedLabelRow, row.newSelected + 1);
        EXPECT_EQ(State().CurrentTask, 1);
        EXPECT_EQ(Main().Label9.Caption(), "1") << row.value;
        EXPECT_TRUE(board.Redrawn()) << row.value;
        EXPECT_EQ(Main().Text2(0).Text(), std::to_string(row.newFirst + 1)) << row.value;
    }
}

TEST_F(ScrollOverlayTest, PertValueIsBoundedByTheCellsInUseAndFollowsTheCursorTask) {
    State().ViewKey = ViewKeys::Pert;
    State().UsedColumnCount = 30;
    State().MapVisibleColumns = 10;
    State().MapVisibleRows = 4;
    State().MapFirstRow = 0;
    State().MapSelectedRow = 2;
    // Row 1 and column 20 count from 0, which is row 2 and column 21 on the map: the cell the
    // cursor reaches below.
    PlaceOnlyTask(1, 20);
    State().TaskSelected = 0;
    Main().Command4(0).SetEnabled(false);
    Main().Label9.SetCaption("");
    // Has to be in place before the scroll, since it notes the fields at the moment of the redraw.
    NoteTheFieldsAtEachPertRedraw();
    // The last useful first column is 30 - 10 + 1 = 21, so 25 is cut to it. The first row of 0 is
    // raised to 1 in the same pass.
    ApplyHorizontalScrollValue(25);
    EXPECT_EQ(State().MapFirstColumn, 21);
    EXPECT_EQ(State().MapSelectedColumn, 21);
    EXPECT_EQ(State().MapFirstRow, 1);
    EXPECT_EQ(State().CurrentTask, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"RedrawPertChart"});
    // The task is selected and shown in the fields before the chart is drawn.
    EXPECT_EQ(fieldsAtPertRedraw, "'1' selected");
    EXPECT_TRUE(Main().Command4(0).Enabled());  // the task commands are on
    EXPECT_EQ(Main().Command3(0).Caption(), "-T");
    EXPECT_TRUE(Main().Command3(1).Enabled());
    calls.clear();
    State().LabelRowCount = 2;
    // Two rows in use less four shown, plus one, gives -1, which is raised to 1.
    ApplyVerticalScrollValue(6);  // fewer rows in use than shown: the first row
    EXPECT_EQ(State().MapFirstRow, 1);
    EXPECT_EQ(fieldsAtPertRedraw, "'' not selected");
    EXPECT_FALSE(Main().Command4(0).Enabled());
    EXPECT_EQ(Main().Command3(0).Caption(), "+T");
}

TEST_F(ScrollOverlayTest, OtherViewsIgnoreScrollValues) {
    State().ViewKey = ViewKeys::TimeSheetDay;
    State().SelectedColumn = 4;
    BoardRedrawWatch board;
    ApplyHorizontalScrollValue(30);
    ApplyVerticalScrollValue(30);
    EXPECT_EQ(State().SelectedColumn, 4);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(board.Redrawn());
}

// Both apply functions clear the flag, but only the horizontal one skips its work because of it. A
// vertical scroll therefore also uses up a flag that was set for a horizontal change.
TEST_F(ScrollOverlayTest, QuietFlagHoldsOnlyTheHorizontalThumb) {
    State().ViewKey = ViewKeys::Entry;
    Main().HScroll1.SetMax(100);
    Main().VScroll1.SetMax(100);
    MoveHorizontalThumb(3340);
    MoveVerticalThumb(2200);
    State().QuietChangeFlag = -1;
    BoardRedrawWatch board;
    ApplyHorizontalScrollThumb();
    EXPECT_EQ(State().QuietChangeFlag, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(board.Redrawn());
    State().QuietChangeFlag = -1;
    ApplyVerticalScrollThumb();
    EXPECT_EQ(State().QuietChangeFlag, 0);
    EXPECT_EQ(State().SelectedRow, 52);  // (2200 - 250) / 3650 * 100 = 53.4
    // The flag is clear now, so the thumb position ignored above takes effect: value 49, column
    // 48.
    ApplyHorizontalScrollThumb();
    EXPECT_EQ(State().SelectedColumn, 48);
}

TEST_F(ScrollOverlayTest, NativeBarChangeAppliesUnlessQuiet) {
    State().ViewKey = ViewKeys::Entry;
    Main().HScroll1.SetMax(100);
    State().QuietChangeFlag = -1;
    BoardRedrawWatch board;
    // The first change only clears the flag; the second one is applied.
    Main().HScroll1.SetValue(12);
    EXPECT_EQ(State().QuietChangeFlag, 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(board.Redrawn());
    Main().HScroll1.SetValue(15);
    EXPECT_EQ(State().SelectedColumn, 14);
    Main().VScroll1.SetMax(100);
    Main().VScroll1.SetValue(8);
    EXPECT_EQ(State().SelectedLabelRow, 8);
}

}  // namespace
}  // namespace kv::test
