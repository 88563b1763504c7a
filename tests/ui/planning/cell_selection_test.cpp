/*
 * Checks what selecting a cell does to the board, the command buttons, the field bar and the
 * shared state. The fixture draws a board with two linked tasks, and the tests then call
 * SelectCell, SelectTaskAtCell, PlaceCellMarker or RedrawAndReselect on it. SelectCell and
 * SelectTaskAtCell take places relative to the first visible column and row, while State() holds
 * the selection in map places, so scrolling makes the two differ.
 */
#include "ui/planning/cell_selection.h"

#include <gtest/gtest.h>

#include "tests/ui/planning/board_fixture.h"
#include "ui/planning/board_painter.h"

namespace kv::test {
namespace {

// Task 1 stands in column 0, row 0 and task 2 in column 1, row 1, following task 1. ProjectChanged
// is cleared last, so a -1 seen later comes from the test's own selection and not from the setup.
class CellSelection : public BoardTest {
  protected:
    CellSelection() {
        AddTask(1, 0, 0);
        AddTask(2, 1, 1, 1);
        RedrawPlanningGrid();
        State().ProjectChanged = 0;
    }
};

struct ButtonCase {
    const char* name;
    int16_t column, row;
    int16_t currentTask;
    const char* caption;
    bool insertEnabled;
    bool fieldButtonsEnabled;
    const char* description;
};

class SelectButtons : public CellSelection, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SelectButtons, FollowTheTaskInTheCell) {
    const ButtonCase& c = GetParam();
    // Starting on task 2 gives each case something to change: the empty cell has to switch off
    // what was on, and selecting (1, 1) again is a true repeat.
    SelectCell(1, 1);
    SelectCell(c.column, c.row);
    EXPECT_EQ(State().CurrentTask, c.currentTask);
    EXPECT_EQ(Main().Command3(0).Caption(), c.caption);
    EXPECT_TRUE(Main().Command3(0).Enabled());
    EXPECT_EQ(Main().Command3(1).Enabled(), c.insertEnabled);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(Main().Command4(index).Enabled(), c.fieldButtonsEnabled) << index;
    }
    EXPECT_EQ(Main().Picture10(5).Visible(), c.fieldButtonsEnabled);
    EXPECT_EQ(Main().Picture10(9).Visible(), c.fieldButtonsEnabled);
    EXPECT_EQ(Main().Text4.Text(), c.description);
    EXPECT_EQ(State().ProjectChanged, -1);
    // Label rows count from 1, map rows from 0.
    EXPECT_EQ(State().SelectedLabelRow, c.row + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SelectButtons,
    ::testing::Values(ButtonCase{"TaskCell", 0, 0, 1, "-T", true, true, "Task 1"},
                      ButtonCase{"SameCellAgain", 1, 1, 2, "-T", true, true, "Task 2"},
                      ButtonCase{"EmptyCell", 2, 0, 0, "+T", false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellSelection, OldCellLosesTheBlueFrameAndTheNewOneGetsIt) {
    SelectCell(1, 1);
    SelectCell(3, 2);
    EXPECT_EQ(At(1, 1.2), QBColor(8)) << "old cell back to the grid line";
    EXPECT_EQ(At(1.007, 1.2), QBColor(7));
    // This point lies between the cell's edge at 1 and the box at 1.25. Taking the frame off must
    // not leave the cell without its link.
    EXPECT_EQ(At(1.1, 1.5), QBColor(0)) << "the link into task 2 drawn again";
    EXPECT_EQ(At(3, 2.5), QBColor(9));
    EXPECT_EQ(At(3.5, 2), QBColor(9));
}

// Inside the grid the first visible place is added: column 2 + 1 = 3, row 1 + 2 = 3. A place
// outside falls back to the first visible one, not to the nearest edge: 1000 gives column 1. A
// negative place is refused before adding, so column -1 gives 1 and not 0.
struct ClampCase {
    int16_t column, row;
    int16_t selectedColumn, selectedRow;
};

class SelectRange : public CellSelection, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SelectRange, PlacesOutsideTheMapGridSelectTheFirstVisibleColumnOrRow) {
    const ClampCase& c = GetParam();
    State().FirstVisibleColumn = 1;
    State().FirstVisibleRow = 2;
    SelectCell(c.column, c.row);
    EXPECT_EQ(State().SelectedColumn, c.selectedColumn);
    EXPECT_EQ(State().SelectedRow, c.selectedRow);
    EXPECT_EQ(State().SelectedLabelRow, c.selectedRow + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SelectRange,
    ::testing::Values(ClampCase{2, 1, 3, 3}, ClampCase{-1, 1, 1, 3}, ClampCase{2, -4, 3, 2},
                      // The map grid built for the 4 x 3 window ends at column 10, row 8.
                      ClampCase{1000, 1, 1, 3}, ClampCase{2, 1000, 3, 2}));

TEST_F(CellSelection, AnOldCellBeyondTheMapGridPaintsAsEmpty) {
    // The selection can hold a place that the map grid does not have. Repainting that old cell
    // must not stop the new cell from being selected and drawn.
    State().SelectedColumn = 900;
    State().SelectedRow = 900;
    SelectCell(0, 0);
    EXPECT_EQ(State().CurrentTask, 1);
    EXPECT_EQ(At(0.5, 0.5), QBColor(9));
}

TEST_F(CellSelection, TaskCommandsOffBlankTheBarForAnEmptyCell) {
    Main().Text4.SetText("left over");
    Main().Label9.SetCaption("x");
    // With TaskSelected at 0 an empty cell clears texts left over from before, yet a cell with a
    // task still fills the bar.
    State().TaskSelected = 0;
    SelectTaskAtCell(3, 2);
    EXPECT_EQ(Main().Text4.Text(), "");
    EXPECT_EQ(Main().Label9.Caption(), "");

    SelectTaskAtCell(1, 1);
    EXPECT_EQ(Main().Text4.Text(), "Task 2") << "commands off show any task found";
}

TEST_F(CellSelection, PlaceCellMarkerMakesTheCellVisibleRelativeAndMovesTheLabel) {
    State().FirstVisibleColumn = 1;
    State().FirstVisibleRow = 0;
    int16_t column = 3;
    int16_t row = 2;
    // Both arguments are changed in place from map to visible places: column 3 - 1 = 2, row 2 - 0
    // = 2. The far column is converted as well, 30 - 1 = 29, although the label stays where it
    // was.
    PlaceCellMarker(column, row);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 2);
    EXPECT_DOUBLE_EQ(Main().Label22.Left(), 1.02);
    EXPECT_DOUBLE_EQ(Main().Label22.Top(), 1.02);

    int16_t farColumn = 30;
    int16_t farRow = 1;
    PlaceCellMarker(farColumn, farRow);
    EXPECT_EQ(farColumn, 29);
    EXPECT_DOUBLE_EQ(Main().Label22.Left(), 1.02) << "a cell out of sight moves nothing";
}

TEST_F(CellSelection, RedrawAndReselectKeepsTheSelection) {
    SelectCell(1, 1);
    RedrawAndReselect();
    EXPECT_EQ(State().SelectedColumn, 1);
    EXPECT_EQ(State().SelectedRow, 1);
    EXPECT_EQ(At(1, 1.2), QBColor(9));
    EXPECT_EQ(At(1.5, 1.5), QBColor(9)) << "task 2's box";
}

}  // namespace
}  // namespace kv::test
