/*
 * Checks adding and deleting a task at the cell selected in the planning window: which questions
 * and refusals appear, and what the work records hold afterwards. A test selects a cell, queues
 * answers for the boxes it expects, runs the command and then compares the shown messages and the
 * project's state. Where nothing may change, a snapshot taken before the command is compared with
 * one taken after it. Answers have to be queued first, because the boxes are answered while the
 * command runs. The last tests leave the planning grid and run the same commands under other view
 * keys.
 */
#include "ui/planning/task_cell_commands.h"

#include <gtest/gtest.h>

#include "model/tasks/subproject_slots.h"
#include "tests/program/planning_edit_test.h"
#include "tests/support/current_task_for_test.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/time_sheet_view.h"

namespace kv::test {
namespace {

constexpr const char* kPredecessorQuestion =
    "Task is Predecessor to Other Tasks.\rContinue with Deletion?";

class TaskCells : public PlanningEditTest {
  protected:
    // Subproject 1 (current): One and Two (after One) in row 1, Three and Four (after Three)
    // in row 2, Five alone in row 3. Subproject 2: X holds Four as an interlock (value 204).
    TaskCells() {
        // Task takes row and column from 0, while Select and PlaceOf count from 1: Two, made at
        // (0, 1), is selected as (1, 2). The predecessors are task slots from 1, so {1} is One and
        // {3} is Three.
        TaskPlan two = Task("Two", 0, 1);
        two.predecessors = {1};
        TaskPlan four = Task("Four", 1, 1);
        four.predecessors = {3};
        TaskPlan x = Task("X");
        x.predecessors = {204};
        OpenSubprojects({{"Job",
                          {Task("One", 0, 0), two, Task("Three", 1, 0), four, Task("Five", 2, 1)},
                          {"Start", "Middle", "End"}},
                         {"Other", {x}, {"Else"}}});
    }
    // Reads the first predecessor of X, which is task 1 of subproject 2. It is 204 while Four is
    // in slot 4, and 0 once the link is gone.
    int16_t InterlockOfX() { return work_.all.predecessors.Read(SlotRecordNumber(2, 1)).words[1]; }
    std::vector<std::string> Prompts() {
        std::vector<std::string> prompts;
        for (const ShownMessage& shown : Shown()) {
            prompts.push_back(shown.prompt);
        }
        return prompts;
    }
};

// The same deletion is tried twice, first cancelled and then confirmed. Three is the task in cell
// (2, 1), and Four depends on it.
TEST_F(TaskCells, DeletingAPredecessorAsksFirstAndSaysTheLinksAreGone) {
    Select(2, 1);
    const std::string before = Snapshot();
    Boxes().QueueAnswer(answer::kCancel);
    DeleteTaskAtCell(0);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Shown()[0], (ShownMessage{kPredecessorQuestion, 1, "Warning"}));

    // One answer is for the question and one for the notice that follows. With the cancelled
    // question, that makes the three boxes counted below.
    Boxes().QueueAnswer(answer::kOk);
    Boxes().QueueAnswer(answer::kOk);
    DeleteTaskAtCell(0);
    EXPECT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(PlaceOf("Three"), std::make_pair(0, 0));
    EXPECT_EQ(Shown().back(), (ShownMessage{"Links have been deleted.", 0, ""}));
    EXPECT_EQ(Shown().size(), 3u) << "no label question: Four stays in the row";
    EXPECT_EQ(InterlockOfX(), 203) << "Four moved down a slot";
    // Three was in slot 3, so the tasks after it close the gap and Four is read from there. Its
    // own link to Three is cleared to 0.
    EXPECT_EQ(work_.current.tasks.Read(3).Description.substr(0, 4), "Four");
    EXPECT_EQ(work_.current.predecessors.Read(3).words[1], 0);
    EXPECT_EQ(Main().Command3(0).Caption(), "+T") << "the emptied cell selected again";
    EXPECT_FALSE(Main().Command3(1).Enabled());
}

// Four has no successor in its own subproject, only X in the other one. A single answer is queued,
// so a notice about deleted links would find none. Three stays in the row, so the label question
// does not come up either.
TEST_F(TaskCells, ALinkFromAnotherSubprojectAsksButGivesNoNotice) {
    Select(2, 2);
    Boxes().QueueAnswer(answer::kOk);
    DeleteTaskAtCell(0);
    EXPECT_EQ(Prompts(), std::vector<std::string>{kPredecessorQuestion});
    EXPECT_EQ(PlaceOf("Four"), std::make_pair(0, 0));
    EXPECT_EQ(InterlockOfX(), 0);
}

// One answer to the label question, and what the row looks like after it: whether the task went,
// and the title and level left behind.
struct LabelAnswer {
    const char* name;
    int answer;
    bool deleted;
    const char* title;
    int level;
};

class LastTaskOfARow : public TaskCells, public ::testing::WithParamInterface<LabelAnswer> {};

TEST_P(LastTaskOfARow, AsksWhetherToRemoveTheRowsLabel) {
    const LabelAnswer& c = GetParam();
    // The row gets level 2 so that clearing it is visible: Yes must bring it back to 0, and No
    // must leave it at 2.
    SetRow(3, "End", 2);
    Select(3, 2);
    const std::string before = Snapshot();
    Boxes().QueueAnswer(c.answer);
    DeleteTaskAtCell(0);
    EXPECT_EQ(Shown(), (std::vector<ShownMessage>{{"Remove Label Info?", 3, ""}}));
    // PlaceOf gives (0, 0) for a task that no longer exists, as real places start at 1.
    EXPECT_EQ(PlaceOf("Five") == std::make_pair(0, 0), c.deleted);
    EXPECT_EQ(Title(3), c.title);
    EXPECT_EQ(Level(3), c.level);
    // Only Cancel leaves everything as it was. No still deletes the task and keeps just the label,
    // so its snapshot differs.
    if (!c.deleted) {
        EXPECT_EQ(Snapshot(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, LastTaskOfARow,
                         ::testing::Values(LabelAnswer{"Yes", answer::kYes, true, "", 0},
                                           LabelAnswer{"No", answer::kNo, true, "End", 2},
                                           LabelAnswer{"Cancel", answer::kCancel, false, "End", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DeleteRefusal {
    const char* name;
    int row, column;  // the cell selected, from 1
    const char* message;
};

class DeleteRefusals : public TaskCells, public ::testing::WithParamInterface<DeleteRefusal> {};

TEST_P(DeleteRefusals, ChangeNothing) {
    const DeleteRefusal& c = GetParam();
    TaskRecord one = work_.current.tasks.Read(1);
    // Columns in the record count from 0, so One now lies in cell (1, 4). Cell (1, 1) is empty but
    // must still give the first-task message, which shows that this refusal comes before the one
    // for an empty cell.
    one.Col = 3;  // the first cell is empty now
    work_.current.tasks.Write(1, one);
    RedrawPlanningGrid();
    Select(c.row, c.column);
    const std::string before = Snapshot();
    Boxes().QueueAnswer(answer::kOk);
    DeleteTaskAtCell(0);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Shown(), (std::vector<ShownMessage>{{c.message, 0, "Error"}}));
}

INSTANTIATE_TEST_SUITE_P(
    InOrder, DeleteRefusals,
    ::testing::Values(DeleteRefusal{"FirstCellEvenEmpty", 1, 1,
                                    "Cannot Delete 1st Task In Project"},
                      DeleteRefusal{"TaskOne", 1, 4, "Cannot Delete 1st Task In Project"},
                      DeleteRefusal{"EmptyCell", 3, 1, "No Task At This Location"}),
    [](const auto& info) { return std::string(info.param.name); });

// The selected cell holds One while task 2 is current, so the refusal must go by the task in the
// cell.
TEST_F(TaskCells, TaskOneStaysWhateverTaskIsCurrent) {
    Select(1, 1);
    MakeTaskCurrentForTest(Shared(), 2);
    Boxes().QueueAnswer(answer::kOk);
    DeleteTaskAtCell(0);
    EXPECT_EQ(Shown().back().prompt, "Cannot Delete 1st Task In Project");
    EXPECT_EQ(Shared().TaskCount, 5);
}

TEST_F(TaskCells, TheSoleTaskIsNeverDeleted) {
    // Only is task 1 but lies away from the first cell. Its message shows that the sole-task
    // refusal comes before the first-task one.
    Open({Task("Only", 1, 1)}, {"", "Row"});
    Select(2, 2);
    Boxes().QueueAnswer(answer::kOk);
    DeleteTaskAtCell(0);
    EXPECT_EQ(Shown().back(), (ShownMessage{"Cannot Delete Sole Task", 0, "Error"}));
    EXPECT_EQ(Shared().TaskCount, 1);
}

TEST_F(TaskCells, AddingFillsAnEmptyCellOnly) {
    Select(1, 1);
    Boxes().QueueAnswer(answer::kOk);
    AddTaskAtCell(0);
    EXPECT_EQ(Shown().back(), (ShownMessage{"Task Already Exists", 0, "Error"}));
    EXPECT_EQ(Shared().TaskCount, 5);

    // No answer is queued here, as adding to an empty cell shows no box. The new task becomes the
    // current one, and the first button turns from adding to deleting.
    Select(3, 4);
    AddTaskAtCell(0);
    EXPECT_EQ(Shared().TaskCount, 6);
    EXPECT_EQ(PlaceOf("New Task"), std::make_pair(3, 4));
    EXPECT_EQ(TrimBlanks(work_.current.tasks.Read(Shared().CurrentTask).Description), "New Task");
    EXPECT_EQ(Main().Command3(0).Caption(), "-T");
    EXPECT_TRUE(Main().Command3(0).Enabled());
    EXPECT_TRUE(Main().Command3(1).Enabled());
    // The shared selection counts from 0, so cell (3, 4) is stored as 2 and 3.
    EXPECT_EQ(Shared().SelectedRow, 2);
    EXPECT_EQ(Shared().SelectedColumn, 3);
}

TEST_F(TaskCells, WithoutASelectedCellNothingIsAdded) {
    Shared().SelectedRow = -1;
    Shared().SelectedColumn = -1;
    const std::string before = Snapshot();
    AddTaskAtCell(0);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TaskCells, ThePertViewUsesItsOwnSelectedCell) {
    int redraws = 0;
    ChartViewOf(MainView::Pert).redraw = [&redraws] { ++redraws; };
    Shared().ViewKey = ViewKeys::Pert;
    // The map's selection counts from 1, unlike SelectedRow and SelectedColumn: 4 and 2 here are
    // the place (4, 2) itself.
    Shared().MapSelectedRow = 4;
    Shared().MapSelectedColumn = 2;
    AddTaskAtCell(0);
    EXPECT_EQ(PlaceOf("New Task"), std::make_pair(4, 2));
    Shared().MapSelectedRow = 3;
    Shared().MapSelectedColumn = 2;
    // Five is alone in its row, so its deletion asks the label question, answered with Yes. The
    // two redraws are one for the addition and one for the deletion.
    MakeTaskCurrentForTest(Shared(), 5);
    Boxes().QueueAnswer(answer::kYes);
    DeleteTaskAtCell(0);
    EXPECT_EQ(PlaceOf("Five"), std::make_pair(0, 0));
    EXPECT_EQ(redraws, 2);
}

TEST_F(TaskCells, TimeLineViewsHandOverToTheirOwnCommands) {
    std::vector<std::string> calls;
    // The replaced commands only record their calls, so the unchanged snapshot shows that the cell
    // commands did no work of their own before handing over.
    TimeSheetView().addTask = [&calls] { calls.push_back("Add"); };
    TimeSheetView().deleteTask = [&calls] { calls.push_back("Delete"); };
    Shared().ViewKey = "timesheet-month";
    const std::string before = Snapshot();
    AddTaskAtCell(0);
    DeleteTaskAtCell(0);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(calls, (std::vector<std::string>{"Add", "Delete"}));
}

}  // namespace
}  // namespace kv::test
