/*
 * Sends mouse and key events to the board and checks the links, the selection, the hints and the
 * drag label that result. A press on a task records it as the drag source and shows Line2, moves
 * update the hint and Label19, and the release links, moves, creates or selects and then ends the
 * drag. Mouse positions are in cells, so 1.5, 0.5 is the middle of column 1 in row 0. A drag left
 * open would reach into later steps, so tests that start one also finish it. Keys move the
 * selection or go on into the description box.
 */
#include "ui/planning/board_input.h"

#include <gtest/gtest.h>

#include "app/busy.h"
#include "base/fixed_text.h"
#include "model/planning/grid_cells.h"
#include "platform/keys.h"
#include "tests/ui/planning/board_fixture.h"
#include "ui/planning/board_painter.h"

namespace kv::test {
namespace {

constexpr int kLeft = MouseButton::Left;
constexpr int kRight = MouseButton::Right;

class BoardInput : public BoardTest {
  protected:
    // Task 1 stands in row 0, column 0, task 2 beside it in column 1 as its successor, and task 3
    // in row 1, column 2 without links. Most expected values below follow from this layout.
    BoardInput() {
        // The tasks stay where a command puts them unless a test asks for repositioning.
        Main().m1_AutoReposition.SetChecked(false);
        Main().Show();
        Main().SetEnabled(true);
        AddTask(1, 0, 0);
        AddTask(2, 0, 1, 1);
        AddTask(3, 1, 2);
        RedrawPlanningGrid();
        // Drops what was recorded while the board was being set up.
        calls.clear();
    }

    // A press in the middle of one visible cell and a release in the middle of another.
    void Drag(int button, int fromColumn, int fromRow, int toColumn, int toRow) {
        // The added half puts the pointer in the middle of a cell. A target column of 9 becomes
        // 9.5, which is well outside the four visible columns.
        Board().mouseDown(button, 0, fromColumn + 0.5, fromRow + 0.5);
        Board().mouseMove(button, 0, toColumn + 0.5, toRow + 0.5);
        Board().mouseUp(button, 0, toColumn + 0.5, toRow + 0.5);
    }
    // Every link of the current subproject, "3<2" for task 3 after task 2, task by task.
    std::vector<std::string> Links() {
        std::vector<std::string> links;
        for (int16_t task = 1; task <= State().TaskCount; ++task) {
            // The predecessors are in words 1 to 5, and 0 marks a slot without one.
            for (int slot = 1; slot <= 5; ++slot) {
                const int16_t predecessor = Files().current.predecessors.Read(task).words[slot];
                if (predecessor != 0) {
                    links.push_back(std::to_string(task) + "<" + std::to_string(predecessor));
                }
            }
        }
        return links;
    }
    std::string SelectedDescription() {
        // The lookup takes the row before the column, and a result of 0 means that the cell is
        // empty.
        const int16_t task = FindTaskAtCell(State().SelectedRow, State().SelectedColumn);
        return task > 0 ? TrimBlanks(Files().current.tasks.Read(task).Description) : "";
    }
};

// Cells are given here as column and then row, the order of the mouse coordinates.
struct DragCase {
    const char* name;
    int button;
    int fromColumn, fromRow, toColumn, toRow;
    const char* link;  // the link the drag adds, as Links() writes it, or ""
    int16_t selectedColumn, selectedRow;
    const char* selectedTask;
};

class BoardDrag : public BoardInput, public ::testing::WithParamInterface<DragCase> {};

TEST_P(BoardDrag, EndsByTheButtonAndTheTargetCell) {
    const DragCase& c = GetParam();
    // The links are read before the drag, so the expected list is the old one plus at most one
    // link. Adding it at the end works because Links() goes by task number and the drags link task
    // 3 or the new task 4, both after task 2.
    std::vector<std::string> links = Links();
    if (!std::string(c.link).empty()) {
        links.push_back(c.link);
    }
    Drag(c.button, c.fromColumn, c.fromRow, c.toColumn, c.toRow);
    EXPECT_EQ(Links(), links);
    EXPECT_EQ(State().SelectedColumn, c.selectedColumn);
    EXPECT_EQ(State().SelectedRow, c.selectedRow);
    EXPECT_EQ(SelectedDescription(), c.selectedTask);
    // However the drag ends, the line must be gone and no source task may remain.
    EXPECT_FALSE(Main().Line2.Visible());
    EXPECT_EQ(State().DragSourceTask, 0);
}

// The left button links, and over an empty cell it first creates task 4. The right button moves a
// task to an empty cell, except for the first task: the selection then goes to the empty target
// while the task stays. A release at 9.5, 1.5 counts for column 3, the last visible one. A press
// on an empty cell has no source task, so the release just selects what lies under it.
INSTANTIATE_TEST_SUITE_P(
    Drags, BoardDrag,
    ::testing::Values(
        DragCase{"LeftOntoATaskLinks", kLeft, 1, 0, 2, 1, "3<2", 2, 1, "Task 3"},
        DragCase{"LeftOntoItselfSelects", kLeft, 1, 0, 1, 0, "", 1, 0, "Task 2"},
        DragCase{"LeftOntoAnEmptyCellCreatesAndLinks", kLeft, 1, 0, 3, 2, "4<2", 3, 2, "New Task"},
        DragCase{"RightOntoAnEmptyCellMoves", kRight, 1, 0, 3, 2, "", 3, 2, "Task 2"},
        DragCase{"RightOntoATaskSelectsIt", kRight, 1, 0, 2, 1, "", 2, 1, "Task 3"},
        DragCase{"RightFromTheFirstTaskMovesNothing", kRight, 0, 0, 3, 2, "", 3, 2, ""},
        DragCase{"ReleaseOutsideTheBoardActsOnTheEdge", kLeft, 1, 0, 9, 1, "4<2", 3, 1, "New Task"},
        DragCase{"PressOnAnEmptyCellOnlySelects", kLeft, 3, 0, 2, 1, "", 2, 1, "Task 3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardInput, AMovedTaskKeepsItsLinksAndNothingIsRescheduled) {
    Drag(kRight, 1, 0, 3, 2);
    // The task is looked up by its cell, so the test does not depend on the record number it has
    // after the move.
    const int16_t moved = FindTaskAtCell(2, 3);
    ASSERT_GT(moved, 0);
    EXPECT_EQ(Files().current.predecessors.Read(moved).words[1], 1);
    EXPECT_EQ(FindTaskAtCell(0, 1), 0);
}

// The task is dropped in row 2, column 3. It keeps the new row but is drawn back to column 1,
// because its predecessor stands in column 0.
TEST_F(BoardInput, AMovedTaskIsRepositionedWhileTheOptionAsksForIt) {
    Main().m1_AutoReposition.SetChecked(true);
    Drag(kRight, 1, 0, 3, 2);
    EXPECT_EQ(FindTaskAtCell(2, 3), 0);
    EXPECT_EQ(FindTaskAtCell(2, 1), 2) << "one column right of task 1, its predecessor";
}

// A move that reports no button means that the release went unseen. The drag is given up there, so
// the later release over task 3 adds no link.
TEST_F(BoardInput, AMoveWithNoButtonDropsTheDrag) {
    Board().mouseDown(kLeft, 0, 1.5, 0.5);
    EXPECT_TRUE(Main().Line2.Visible());
    Board().mouseMove(0, 0, 2.5, 1.5);
    EXPECT_FALSE(Main().Line2.Visible());
    Board().mouseUp(kLeft, 0, 2.5, 1.5);
    EXPECT_EQ(Links(), std::vector<std::string>{"2<1"});
}

// The refused release changes nothing, so task 2 is still the source afterwards. The next move
// without a button clears the source and the line, and no link is made.
TEST_F(BoardInput, AReleaseRefusedWhileBusyLeavesTheLineUntilTheNextMove) {
    Board().mouseDown(kLeft, 0, 1.5, 0.5);
    SetBusy();
    Board().mouseUp(kLeft, 0, 2.5, 1.5);
    ClearBusy();
    EXPECT_TRUE(Main().Line2.Visible());
    EXPECT_EQ(State().DragSourceTask, 2);
    Board().mouseMove(0, 0, 2.5, 1.5);
    EXPECT_FALSE(Main().Line2.Visible());
    EXPECT_EQ(State().DragSourceTask, 0);
    EXPECT_EQ(Links(), std::vector<std::string>{"2<1"});
}

// With pressOnTask the move belongs to a drag that starts on task 2. Otherwise it is a plain move
// with no button down.
struct HintCase {
    const char* name;
    bool pressOnTask;
    int buttons;
    double x, y;
    const char* hint;
};

class BoardHint : public BoardInput, public ::testing::WithParamInterface<HintCase> {};

TEST_P(BoardHint, ComesFromTheFirstRowThatApplies) {
    const HintCase& c = GetParam();
    if (c.pressOnTask) {
        Board().mouseDown(c.buttons, 0, 1.5, 0.5);
    }
    // The panel is emptied after the press, so the text checked below must come from the move.
    Main().StatusBar1.SetPanelText(1, "");
    Board().mouseMove(c.buttons, 0, c.x, c.y);
    EXPECT_EQ(HintBarText(), c.hint);
    if (c.pressOnTask) {
        // Releasing in the start cell ends the drag without a link or a new task.
        Board().mouseUp(c.buttons, 0, 1.5, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hints, BoardHint,
    ::testing::Values(
        HintCase{"EmptyCell", false, 0, 3.5, 2.5,
                 "Click any empty box then click '+Task' button to add a task"},
        HintCase{"LeftDragOverEmpty", true, kLeft, 3.5, 2.5,
                 "Releasing mouse button over an empty box will create a new task."},
        HintCase{"RightDragOverEmpty", true, kRight, 3.5, 2.5,
                 "Releasing mouse button over an empty box will relocate the selected task."},
        HintCase{"RightDragOverTask", true, kRight, 2.5, 1.5,
                 "Releasing mouse button over an existing task will link the tasks."},
        HintCase{"OverTask", false, 0, 2.5, 1.5,
                 "Use Left Mouse button to start a link between tasks. Right mouse button to "
                 "drag/relocate a task."}),
    [](const auto& info) { return std::string(info.param.name); });

// Cells are given here as row and then column, the other way round than in DragCase.
struct KeyCase {
    const char* name;
    int16_t firstRow, firstColumn;
    int16_t row, column;  // the selection before, in grid cells
    int key;
    int16_t expectedFirstRow, expectedFirstColumn;
    int16_t expectedRow, expectedColumn;
};

class BoardKey : public BoardInput, public ::testing::WithParamInterface<KeyCase> {};

// Inside the window the selection alone moves; at its edge the window goes along by one cell. With
// 4 columns of 100 visible, the window can start at column 96 at the furthest, and with 3 rows of
// 200 at row 197. A page is 3 rows and the selection keeps its place in the window: PageUp from
// first row 2 with row 3 selected ends at 0 and 1, and PageDown from 196 and 197 ends at 197 and
// 198.
TEST_P(BoardKey, MovesTheSelectionAndScrollsAtTheEdge) {
    const KeyCase& c = GetParam();
    State().FirstVisibleRow = c.firstRow;
    State().FirstVisibleColumn = c.firstColumn;
    State().SelectedRow = c.row;
    State().SelectedColumn = c.column;
    // The position is written straight into the state, so the board is redrawn to match it before
    // the key arrives.
    RedrawPlanningGrid();
    Board().keyUp(c.key, 0);
    EXPECT_EQ(State().FirstVisibleRow, c.expectedFirstRow);
    EXPECT_EQ(State().FirstVisibleColumn, c.expectedFirstColumn);
    EXPECT_EQ(State().SelectedRow, c.expectedRow);
    EXPECT_EQ(State().SelectedColumn, c.expectedColumn);
}

// The window shows 4 columns and 3 rows of a 200 x 100 grid.
INSTANTIATE_TEST_SUITE_P(
    Keys, BoardKey,
    ::testing::Values(
        KeyCase{"RightInside", 0, 0, 1, 1, Key::Right, 0, 0, 1, 2},
        KeyCase{"RightAtEdgeScrolls", 0, 0, 1, 3, Key::Right, 0, 1, 1, 4},
        KeyCase{"RightAtLastColumn", 0, 96, 1, 99, Key::Right, 0, 96, 1, 99},
        KeyCase{"LeftInside", 0, 0, 1, 1, Key::Left, 0, 0, 1, 0},
        KeyCase{"LeftAtEdgeScrolls", 0, 5, 1, 5, Key::Left, 0, 4, 1, 4},
        KeyCase{"LeftAtFirstColumn", 0, 0, 1, 0, Key::Left, 0, 0, 1, 0},
        KeyCase{"DownInside", 0, 0, 0, 1, Key::Down, 0, 0, 1, 1},
        KeyCase{"DownAtEdgeScrolls", 0, 0, 2, 1, Key::Down, 1, 0, 3, 1},
        KeyCase{"DownAtLastRow", 197, 0, 199, 1, Key::Down, 197, 0, 199, 1},
        KeyCase{"UpInside", 0, 0, 2, 1, Key::Up, 0, 0, 1, 1},
        KeyCase{"UpAtEdgeScrolls", 5, 0, 5, 1, Key::Up, 4, 0, 4, 1},
        KeyCase{"UpAtFirstRow", 0, 0, 0, 1, Key::Up, 0, 0, 0, 1},
        KeyCase{"PageUpToTheFirstRow", 2, 0, 3, 1, Key::PageUp, 0, 0, 1, 1},
        KeyCase{"PageUpByAPage", 10, 0, 11, 1, Key::PageUp, 7, 0, 8, 1},
        KeyCase{"PageDownByAPage", 0, 0, 1, 1, Key::PageDown, 3, 0, 4, 1},
        KeyCase{"PageDownToTheLastPage", 196, 0, 197, 1, Key::PageDown, 197, 0, 198, 1},
        KeyCase{"PageDownAtTheLastPage", 197, 0, 198, 1, Key::PageDown, 197, 0, 198, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The 31 characters include the words before the name: "Link Task '" takes 11 and leaves 20 for
// the description, after its leading blanks are dropped. The target name is cut at 20 by itself.
TEST_F(BoardInput, DragLabelCutsTheSourceAt31AndTheTargetAt20Characters) {
    TaskRecord& longOne = AddTask(2, 0, 1, 1);
    longOne.Description = "  A description far longer than thirty-one  ";
    // AddTask returns the fixture's own copy of the record, so a change made to it reaches the
    // work file only through Store.
    Store(2);
    AddTask(3, 1, 2).Description = "Target task with a long name";
    Store(3);
    Board().mouseDown(kLeft, 0, 1.5, 0.5);
    Board().mouseMove(kLeft, 0, 1.5, 0.5);
    EXPECT_FALSE(Main().Label19.Visible()) << "still in the start cell";
    Board().mouseMove(kLeft, 0, 2.5, 1.5);
    EXPECT_TRUE(Main().Label19.Visible());
    EXPECT_EQ(Main().Label19.Caption(),
              "Link Task 'A description far lo\n\r to Task 'Target task with a l'");
    EXPECT_DOUBLE_EQ(Main().Label19.Width(), 7);
    Board().mouseMove(kLeft, 0, 3.5, 2.5);
    EXPECT_EQ(Main().Label19.Caption(), "Link Task 'A description far lo\n\r to New Task.");
    // The drag ends in the cell where it began, so neither a link nor a task comes of it.
    Board().mouseUp(kLeft, 0, 1.5, 0.5);
}

TEST_F(BoardInput, RightDragLabelNamesTheMoveOnlyOverAnEmptyCell) {
    Board().mouseDown(kRight, 0, 1.5, 0.5);
    Board().mouseMove(kRight, 0, 3.5, 2.5);
    EXPECT_EQ(Main().Label19.Caption(), "Move Task 'Task 2'");
    // The label for a move has one line and is as wide as its text plus half a cell.
    EXPECT_DOUBLE_EQ(Main().Label19.Width(), Board().TextWidth("Move Task 'Task 2'") + 0.5);
    EXPECT_DOUBLE_EQ(Main().Label19.Height(), 1);
    EXPECT_TRUE(Main().Label19.Visible());
    // Over task 3 a right drag would move nothing, so the label is emptied and hidden.
    Board().mouseMove(kRight, 0, 2.5, 1.5);
    EXPECT_EQ(Main().Label19.Caption(), "");
    EXPECT_FALSE(Main().Label19.Visible());
    Board().mouseUp(kRight, 0, 1.5, 0.5);
}

struct PlacementCase {
    double x, y;
    double left, top;  // for a label 7 wide and 2 high
};

class DragLabelPlacement : public BoardInput,
                           public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(DragLabelPlacement, OpensTowardsTheMiddleNearTheRightAndBottomEdges) {
    const PlacementCase& c = GetParam();
    State().VisibleColumns = 20;
    State().VisibleRows = 10;
    // The scale is changed together with the visible counts, so that one unit stays one cell.
    Board().Scale(0, 0, 20, 10);
    Board().mouseDown(kLeft, 0, 1.5, 0.5);
    Board().mouseMove(kLeft, 0, c.x, c.y);
    EXPECT_DOUBLE_EQ(Main().Label19.Left(), c.left);
    EXPECT_DOUBLE_EQ(Main().Label19.Top(), c.top);
    Board().mouseUp(kLeft, 0, 1.5, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Edges, DragLabelPlacement,
                         ::testing::Values(PlacementCase{3.5, 2.5, 4.5, 3.5},
                                           PlacementCase{15.0, 5.0, 16.5, 6.5},
                                           PlacementCase{15.2, 5.2, 7.5, 2.5},
                                           PlacementCase{19.9, 9.9, 11.5, 6.5}));

// The click selects task 2 and fills the box. The letter typed on the board is added at the end
// and the focus follows it.
TEST_F(BoardInput, ALetterTypedOnTheBoardGoesOnInTheDescriptionBox) {
    Board().mouseDown(kLeft, 0, 1.5, 0.5);
    Board().mouseUp(kLeft, 0, 1.5, 0.5);
    ASSERT_EQ(Main().Text4.Text(), "Task 2");
    Board().typeKey('X', ShiftFlag::Shift);
    EXPECT_EQ(Main().Text4.Text(), "Task 2X");
    EXPECT_EQ(Main().ActiveControl(), &Main().Text4);
    // The caret stands behind all 7 characters with nothing selected; a selection would be
    // replaced by the next letter.
    EXPECT_EQ(Main().Text4.SelStart(), 7);
    EXPECT_EQ(Main().Text4.SelLength(), 0);
    Main().Text4.typeText("y");
    EXPECT_EQ(Main().Text4.Text(), "Task 2Xy") << "the user goes on typing there";
}

// Neither the control keys nor the characters from the bar upwards that are tried here may change
// the box or the stored task, and the focus has to stay on the board.
TEST_F(BoardInput, ControlKeysAndCharactersPastTheTakenOnesNeverReachTheName) {
    Board().mouseDown(kLeft, 0, 1.5, 0.5);
    Board().mouseUp(kLeft, 0, 1.5, 0.5);
    for (int key : {Key::Escape, Key::Back, Key::Return}) {
        Board().typeKey(key);
    }
    for (int character : {int{'|'}, int{'~'}, 0xE9}) {
        Board().keyPress(character);
    }
    EXPECT_EQ(Main().Text4.Text(), "Task 2");
    EXPECT_EQ(SelectedDescription(), "Task 2");
    EXPECT_EQ(Main().ActiveControl(), &Board());
}

// The click lies past the 4 by 3 visible cells and clear of the three tasks, which leaves the
// description box disabled. A letter must then neither fill the box nor take the focus from the
// board.
TEST_F(BoardInput, TypingOnAnEmptyCellDoesNothing) {
    Board().mouseDown(kLeft, 0, 5.5, 5.5);
    Board().mouseUp(kLeft, 0, 5.5, 5.5);
    ASSERT_FALSE(Main().Text4.Enabled());
    Board().typeKey('A');
    EXPECT_EQ(Main().Text4.Text(), "");
    EXPECT_EQ(Main().ActiveControl(), &Board());
}

}  // namespace
}  // namespace kv::test
