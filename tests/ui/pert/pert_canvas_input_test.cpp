/*
 * Tests the keyboard and mouse input of the PERT canvas. A press selects a cell and may start a
 * drag, moves follow the pointer with a line, a caption and a hint, and the release carries out
 * the edit: the left button links tasks, the right one relocates a task. Input works through the
 * shared state and the map grid, so the tests open a project and call BuildMapGrid before they
 * send events. Results are read back from the task and predecessor records, the main window's
 * controls and the drawn items.
 */
#include "ui/pert/pert_canvas_input.h"

#include <gtest/gtest.h>

#include "model/planning/grid_cells.h"
#include "model/planning/planning_state.h"
#include "platform/keys.h"
#include "tests/ui/pert/pert_fixture.h"

namespace kv::test {
namespace {

// One key press with the used extent of the map and the window position around it. The visible
// size is fixed by the test, not by the case.
struct KeyCase {
    const char* name;
    int key;
    int16_t usedColumns;
    int16_t usedRows;
    // First column, first row, selected column, selected row: before and after.
    std::array<int16_t, 4> before;
    std::array<int16_t, 4> after;
};

class PertKeys : public PertTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PertKeys, MoveTheSelectionAndScrollAtTheEdges) {
    const KeyCase& c = GetParam();
    Open({Task("Dig")});
    SharedState& shared = Shared();
    // Set after Open, so that the case's values replace whatever opening the project left in the
    // shared state.
    shared.MapVisibleColumns = 4;
    shared.MapVisibleRows = 5;
    shared.UsedColumnCount = c.usedColumns;
    shared.LabelRowCount = c.usedRows;
    shared.MapFirstColumn = c.before[0];
    shared.MapFirstRow = c.before[1];
    shared.MapSelectedColumn = c.before[2];
    shared.MapSelectedRow = c.before[3];
    BuildMapGrid();
    PressPertKey(c.key);
    // At the right and bottom edges the map scrolls while the first cell plus the visible count is
    // below the limit: 7 + 4 = 11 scrolls to first column 8, and 8 + 4 = 12 stops. A page key
    // moves first row and selection by the same amount, so the selection keeps its place on
    // screen: five rows take 7 and 9 to 2 and 4, while at the top only two rows are left, taking 3
    // and 4 to 1 and 2.
    EXPECT_EQ((std::array<int16_t, 4>{shared.MapFirstColumn, shared.MapFirstRow,
                                      shared.MapSelectedColumn, shared.MapSelectedRow}),
              c.after);
}

// With 4 visible columns and 10 used, the column limit is 12; with 5 visible rows and 12 used,
// the row limit is 15.
INSTANTIATE_TEST_SUITE_P(
    Edges, PertKeys,
    ::testing::Values(
        KeyCase{"RightInside", Key::Right, 10, 12, {1, 1, 2, 1}, {1, 1, 3, 1}},
        KeyCase{"RightAtTheEdgeScrolls", Key::Right, 10, 12, {7, 1, 10, 1}, {8, 1, 11, 1}},
        KeyCase{"RightAtTheLimitStops", Key::Right, 10, 12, {8, 1, 11, 1}, {8, 1, 11, 1}},
        KeyCase{"LeftInside", Key::Left, 10, 12, {3, 1, 4, 1}, {3, 1, 3, 1}},
        KeyCase{"LeftAtTheEdgeScrolls", Key::Left, 10, 12, {3, 1, 3, 1}, {2, 1, 2, 1}},
        KeyCase{"LeftAtTheFirstColumnStops", Key::Left, 10, 12, {1, 1, 1, 1}, {1, 1, 1, 1}},
        KeyCase{"DownInside", Key::Down, 10, 12, {1, 1, 1, 4}, {1, 1, 1, 5}},
        KeyCase{"DownAtTheEdgeScrolls", Key::Down, 10, 12, {1, 9, 1, 13}, {1, 10, 1, 14}},
        KeyCase{"DownAtTheLimitStops", Key::Down, 10, 12, {1, 10, 1, 14}, {1, 10, 1, 14}},
        KeyCase{"UpInside", Key::Up, 10, 12, {1, 3, 1, 5}, {1, 3, 1, 4}},
        KeyCase{"UpAtTheEdgeScrolls", Key::Up, 10, 12, {1, 3, 1, 3}, {1, 2, 1, 2}},
        KeyCase{"UpAtTheFirstRowStops", Key::Up, 10, 12, {1, 1, 1, 1}, {1, 1, 1, 1}},
        KeyCase{"PageUpAScreen", Key::PageUp, 10, 12, {1, 7, 1, 9}, {1, 2, 1, 4}},
        KeyCase{"PageUpToTheTop", Key::PageUp, 10, 12, {1, 3, 1, 4}, {1, 1, 1, 2}},
        KeyCase{"PageDownAScreen", Key::PageDown, 10, 12, {1, 1, 1, 2}, {1, 6, 1, 7}},
        KeyCase{"PageDownAtTheLimitStops", Key::PageDown, 10, 12, {1, 10, 1, 12}, {1, 10, 1, 12}},
        KeyCase{"AnyOtherKey", 'A', 10, 12, {2, 2, 3, 3}, {2, 2, 3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PertTest, AKeySelectsTheTaskOfTheNewCellAndRedraws) {
    Open({Task("Dig", 0, 0), Task("Pour", 0, 1)});
    BuildMapGrid();
    PressPertKey(Key::Right);
    EXPECT_EQ(Shared().CurrentTask, 2);
    // Only the start is compared, since descriptions are stored at a fixed width and padded with
    // blanks.
    EXPECT_EQ(F_MAIN1().Text4.Text().substr(0, 4), "Pour");
    // The blue frame of width 2 marks the selected cell and is the first box drawn; x = 100 is the
    // second column.
    EXPECT_EQ(Drawn("box").front(), "box 100 0 100 100 blue w2");
}

// A project of three tasks, given as row then column: Dig at 0,0, Pour at 0,1 and Frame at 1,1.
// Pointer positions go the other way, x before y, with cells 100 units wide and high.
class PertDrag : public PertTest {
  protected:
    PertDrag() {
        Open({Task("Dig", 0, 0), Task("Pour the concrete for the foundations", 0, 1),
              Task("Frame", 1, 1)});
        BuildMapGrid();
    }

    // A press in the middle of one visible cell, a move to the middle of another and the
    // release there, cells counted from 0.
    void Drag(int button, int fromColumn, int fromRow, int toColumn, int toRow) {
        PressPertCanvas(button, fromColumn * 100 + 50, fromRow * 100 + 50);
        // A drag within one cell sends no move, so the release must also cope with a press that
        // was never followed by one.
        if (fromColumn != toColumn || fromRow != toRow) {
            MovePertCanvas(button, toColumn * 100 + 50, toRow * 100 + 50);
        }
        ReleasePertCanvas(button, toColumn * 100 + 50, toRow * 100 + 50);
    }
    std::array<int16_t, 5> Predecessors(int16_t task) {
        const PredecessorRecord record = work_.current.predecessors.Read(task);
        std::array<int16_t, 5> values{};
        std::ranges::copy(record.Slots(), values.begin());
        return values;
    }
    // Each task's description, row and column, by record number.
    std::vector<std::string> Places() {
        std::vector<std::string> places;
        for (int16_t t = 1; t <= Shared().TaskCount; ++t) {
            const TaskRecord task = ReadTask(t);
            // Cutting at five characters keeps the padding of short names: Dig becomes "Dig" and
            // two blanks, then the separating blank, hence three blanks in the expected text.
            places.push_back(task.Description.substr(0, 5) + " " + std::to_string(task.Row) + "," +
                             std::to_string(task.Col));
        }
        return places;
    }
};

// A drag and the state it must leave. The cells are column before row, while the expected places
// are row before column: a drop on cells 3, 2 reads as "2,3".
struct DragCase {
    const char* name;
    int button;
    std::array<int, 4> cells;  // from column, from row, to column, to row
    std::vector<std::string> places;
    std::array<int16_t, 5> predecessorsOfLast;
    int16_t current;
};

class DragStates : public PertDrag, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragStates, EndInTheirEdit) {
    const DragCase& c = GetParam();
    Drag(c.button, c.cells[0], c.cells[1], c.cells[2], c.cells[3]);
    EXPECT_EQ(Places(), c.places);
    // TaskCount is read after the drag, so when the drop creates a task this looks at the new one,
    // number 4, and otherwise at Frame.
    EXPECT_EQ(Predecessors(Shared().TaskCount), c.predecessorsOfLast);
    // The task under the release becomes current even if the edit is refused: Frame dragged onto
    // Dig by the right button stays at 1,1, yet task 1 is current.
    EXPECT_EQ(Shared().CurrentTask, c.current);
    // Whatever the outcome, the release must end the drag and hide its line and caption, or the
    // next pointer move would still count as part of it.
    EXPECT_EQ(Shared().DragSourceTask, 0);
    EXPECT_FALSE(F_MAIN1().Line1.Visible());
    EXPECT_FALSE(F_MAIN1().Label1.Visible());
}

const std::vector<std::string> kUnchanged = {"Dig   0,0", "Pour  0,1", "Frame 1,1"};

INSTANTIATE_TEST_SUITE_P(
    Table, DragStates,
    ::testing::Values(
        DragCase{"LeftOntoATaskLinks",
                 MouseButton::Left,
                 {0, 0, 1, 1},
                 {"Dig   0,0", "Pour  0,1", "Frame 1,1"},
                 {1, 0, 0, 0, 0},
                 3},
        DragCase{"LeftOntoAnEmptyCellCreatesALinkedTask",
                 MouseButton::Left,
                 {1, 0, 2, 1},
                 {"Dig   0,0", "Pour  0,1", "Frame 1,1", "New T 1,2"},
                 {2, 0, 0, 0, 0},
                 4},
        DragCase{"RightOntoAnEmptyCellMoves",
                 MouseButton::Right,
                 {1, 1, 3, 2},
                 {"Dig   0,0", "Pour  0,1", "Frame 2,3"},
                 {},
                 3},
        DragCase{"TheFirstTaskIsNotMoved", MouseButton::Right, {0, 0, 3, 3}, kUnchanged, {}, 1},
        DragCase{"ADropOnItselfChangesNothing", MouseButton::Left, {1, 0, 1, 0}, kUnchanged, {}, 2},
        DragCase{
            "AMoveOntoATaskChangesNothing", MouseButton::Right, {1, 1, 0, 0}, kUnchanged, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A task moved below the outline opens a row without a title; its box shows the number the
// planning view gives it, not the parts the new row had before the outline was counted again.
TEST_F(PertTest, ATaskMovedIntoANewRowIsNumberedAsThePlanningViewNumbersIt) {
    Shared().Options.TaskNumberingStyle = 3;
    Open({Task("Dig", 0, 0), Task("Pour", 0, 1)}, {"Start Project"});
    BuildMapGrid();
    // The press at 150, 50 takes Pour in the second column of the first row; the release one cell
    // lower is in the same column of a row that has no task yet.
    PressPertCanvas(MouseButton::Right, 150, 50);
    MovePertCanvas(MouseButton::Right, 150, 150);
    ReleasePertCanvas(MouseButton::Right, 150, 150);
    // Asserted first, so that a move that did not happen is not reported as a wrong number.
    ASSERT_EQ(ReadTask(2).Row, 1);
    EXPECT_EQ(F_MAIN1().Label15.Caption(), "2.0.1");
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::ranges::find(texts, "# 2.0.1"), texts.end()) << ::testing::PrintToString(texts);
}

TEST_F(PertDrag, AtTheTaskLimitTheNewTaskIsRefusedAndNothingLinked) {
    // The limit equals the number of open tasks, so the drop on an empty cell may not add a
    // fourth. The queued answer serves the notice that the refusal shows.
    Shared().MaxTasks = 3;
    Boxes().QueueAnswer(1);
    Drag(MouseButton::Left, 0, 0, 3, 3);
    // Ends the test on a wrong count, since the next line reads the first box.
    ASSERT_EQ(Boxes().Shown().size(), 1U);
    EXPECT_EQ(Boxes().Shown()[0].title, "Notice");
    EXPECT_EQ(Places(), kUnchanged);
    for (int16_t t = 1; t <= 3; ++t) {
        EXPECT_EQ(Predecessors(t), (std::array<int16_t, 5>{})) << t;
    }
}

TEST_F(PertDrag, APressKeepsThePlanningSelectionInStep) {
    Shared().MapFirstColumn = 2;
    Shared().MapFirstRow = 3;
    PressPertCanvas(MouseButton::Left, 150, 250);
    // The map selection counts from 1 and includes the scroll position: x 150 is the second
    // visible column, 2 + 1 = 3, and y 250 the third visible row, 3 + 2 = 5. SelectedColumn and
    // SelectedRow count the same cell from 0, giving 2 and 4, while SelectedLabelRow counts from
    // 1.
    EXPECT_EQ(Shared().MapSelectedColumn, 3);
    EXPECT_EQ(Shared().MapSelectedRow, 5);
    EXPECT_EQ(Shared().SelectedColumn, 2);
    EXPECT_EQ(Shared().SelectedRow, 4);
    EXPECT_EQ(Shared().SelectedLabelRow, 5);
}

TEST_F(PertDrag, APressOutsideTheCellsKeepsTheSelectionAndClearsThePanel) {
    PressPertCanvas(MouseButton::Left, 50, 50);
    // The four visible columns end at 400, so 405 is just outside. The first press selected column
    // 1, which must survive, while the text box is emptied.
    PressPertCanvas(MouseButton::Left, 405, 50);
    EXPECT_EQ(Shared().MapSelectedColumn, 1);
    EXPECT_EQ(F_MAIN1().Text4.Text(), "");
}

TEST_F(PertDrag, TheCaptionNamesTheActionCutAt31CharactersOnItsFirstLine) {
    PressPertCanvas(MouseButton::Left, 150, 50);
    EXPECT_TRUE(F_MAIN1().Line1.Visible());
    EXPECT_FALSE(F_MAIN1().Label1.Visible()) << "hidden until the pointer moves";
    MovePertCanvas(MouseButton::Left, 150, 150);
    EXPECT_TRUE(F_MAIN1().Label1.Visible());
    // The cut counts the leading words too: "Link Task '" has 11 characters, which leaves 20 for
    // the description and drops the closing quote. The second line is added after the cut and is
    // not shortened.
    EXPECT_EQ(F_MAIN1().Label1.Caption(), "Link Task 'Pour the concrete fo\n\rto Task 'Frame'");
    MovePertCanvas(MouseButton::Left, 350, 350);
    EXPECT_EQ(F_MAIN1().Label1.Caption(), "Link Task 'Pour the concrete fo\n\r to New Task.");
    MovePertCanvas(MouseButton::Left, 150, 50);
    EXPECT_EQ(F_MAIN1().Label1.Caption(), "Link Task 'Pour the concrete fo") << "over itself";
    // The caption stands half a unit right of the pointer at 150, and the line ends 5 units right
    // of and below it.
    EXPECT_DOUBLE_EQ(F_MAIN1().Label1.Left(), 150.5);
    EXPECT_DOUBLE_EQ(F_MAIN1().Line1.X2(), 155);
    EXPECT_DOUBLE_EQ(F_MAIN1().Line1.Y2(), 55);

    // Released over its own task, the first drag changes nothing and leaves the canvas ready for
    // one with the other button.
    ReleasePertCanvas(MouseButton::Left, 150, 50);
    PressPertCanvas(MouseButton::Right, 150, 150);
    MovePertCanvas(MouseButton::Right, 350, 350);
    EXPECT_EQ(F_MAIN1().Label1.Caption(), "Move Task 'Frame'");
    MovePertCanvas(MouseButton::Right, 50, 50);
    EXPECT_EQ(F_MAIN1().Label1.Caption(), "") << "no move onto a task";
}

TEST_F(PertDrag, AMoveSaysInTheHintBarWhatAReleaseWouldDo) {
    F_MAIN1().m1_ShowHintBar.SetChecked(true);
    MovePertCanvas(0, 350, 350);
    EXPECT_EQ(F_MAIN1().StatusBar1.PanelText(1),
              "Click any empty area then click '+Task' button to add a task");
    PressPertCanvas(MouseButton::Right, 150, 150);
    MovePertCanvas(MouseButton::Right, 350, 350);
    EXPECT_EQ(F_MAIN1().StatusBar1.PanelText(1),
              "Releasing mouse button over an empty area will relocate the selected task.");
    // The right drag was never released, so this is a move without a button during a drag.
    // PertCanvasHint has no text for that state, and the bar keeps the previous one.
    MovePertCanvas(0, 250, 350);
    EXPECT_EQ(F_MAIN1().StatusBar1.PanelText(1),
              "Releasing mouse button over an empty area will relocate the selected task.")
        << "no button held over an empty cell leaves the hint";
}

TEST_F(PertDrag, APointerBeyondTheCellsCountsAsOverTheLastVisibleCell) {
    PressPertCanvas(MouseButton::Right, 150, 150);
    MovePertCanvas(MouseButton::Right, 900, 900);
    EXPECT_EQ(Shared().MapSelectedColumn, 4);
    EXPECT_EQ(Shared().MapSelectedRow, 4);
    // The line ends 5 units past 300, the left edge of the fourth and last visible column, instead
    // of following the pointer to 900.
    EXPECT_DOUBLE_EQ(F_MAIN1().Line1.X2(), 305);
}

TEST(PertCanvasHints, TheFirstMatchingRowSpeaks) {
    struct Case {
        int buttons;
        int16_t target;
        bool dragging;
        const char* hint;
    };
    const Case cases[] = {
        {0, 0, false, "Click any empty area then click '+Task' button to add a task"},
        {MouseButton::Left, 0, false,
         "Click any empty area then click '+Task' button to add a task"},
        {MouseButton::Left, 0, true,
         "Releasing mouse button over an empty area will create a new task."},
        {MouseButton::Right, 0, true,
         "Releasing mouse button over an empty area will relocate the selected task."},
        {MouseButton::Left, 2, true,
         "Releasing mouse button over an existing task will link the tasks."},
        {0, 2, false,
         "Use Left Mouse button to link tasks. Right mouse button to relocate a task."},
        {0, 0, true, nullptr},
    };
    for (const Case& c : cases) {
        const char* hint = PertCanvasHint(c.buttons, c.target, c.dragging);
        // EXPECT_STREQ takes a null pointer as equal only to another null pointer, so the last
        // case checks that there is no hint at all, not an empty one.
        EXPECT_STREQ(hint, c.hint) << c.buttons << " " << c.target << " " << c.dragging;
    }
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

TEST_F(PertTest, ALinkThatPushesTasksRightBuildsTheMapForTheColumnsNowInUse) {
    // The chain is opened with its tasks still in column 0, although each follows the one above.
    // Linking Fourth to Fifth spreads them out, from First in column 0 to Fifth in column 4.
    TaskPlan second = Task("Second", 1, 0);
    second.predecessors = {1};
    TaskPlan third = Task("Third", 2, 0);
    third.predecessors = {2};
    TaskPlan fourth = Task("Fourth", 3, 0);
    fourth.predecessors = {3};
    Open({Task("First", 0, 0), second, third, fourth, Task("Fifth", 4, 0)});
    SharedState& shared = Shared();
    // The release at y 450 is in the fifth row, which has to be visible to be hit.
    shared.MapVisibleRows = 5;
    BuildMapGrid();
    PressPertCanvas(MouseButton::Left, 50, 350);
    MovePertCanvas(MouseButton::Left, 50, 450);
    ReleasePertCanvas(MouseButton::Left, 50, 450);
    ASSERT_EQ(ReadTask(5).Col, 4) << "one right of the chain";
    EXPECT_EQ(shared.UsedColumnCount, 5);
    // The map counts from 1, so row 4 and column 4 are found at 5, 5. The cell holds the task only
    // if the map was built after the columns had grown to five.
    EXPECT_EQ(Planning().Map.At(5, 5)[kCellTask], 5);
}

}  // namespace
}  // namespace kv::test
