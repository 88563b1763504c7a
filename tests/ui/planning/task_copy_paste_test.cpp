/*
 * Drives copying a task, pasting it and making one from typed text against a small open project,
 * then compares the records and messages left behind. CopySource fills the copy buffer from task
 * 1, Select picks the target cell, and the paste adds a record after the last task of the current
 * subproject. The commands take the current task, selection, view and task count from Shared(), so
 * a test sets those first.
 */
#include "ui/planning/task_copy_paste.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/subproject_slots.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/task_edits_test.h"
#include "ui/planning/board_painter.h"

namespace kv::test {
namespace {

class TaskCopyPasteTest : public TaskEditsTest<UiPlanningRun> {
  protected:
    void SetUp() override {
        TaskPlan source = Task("source", 0, 0);
        source.note = "copied note";
        source.resources = 2;
        source.days = 3;
        TaskPlan linked = Task("linked", 0, 1);
        linked.predecessors = {1, 0, 0, 0, 0};
        MakeProject("c", {{"one", {source, linked}, {"Row one"}}, {"two", {Task("other")}, {}}});
        Shared().ViewKey = ViewKeys::Entry;
        // A request to draw the label rows leaves its name in calls, so an empty list later shows
        // that a refused command did not ask for it.
        Upward().DrawLabelRows = [this] { calls.push_back("DrawLabelRows"); };
    }
    void Select(int16_t row, int16_t column) {
        Shared().SelectedRow = row;
        Shared().SelectedColumn = column;
    }
    // Copies task 1 with units, the important mark and an ALAP flag the paste must not take.
    void CopySource() {
        // Read gives a separate record, so the edits reach the copy buffer only because they are
        // written back before CopyTask runs.
        TaskRecord source = work_.current.tasks.Read(1);
        source.StartUnit = 4;
        source.EndUnit = 27;
        source.DurationUnits = 6;
        source.Important = -1;
        source.Asap = 0;
        source.Critical = -1;
        work_.current.tasks.Write(1, source);
        MakeTaskCurrentForTest(Shared(), 1);
        CopyTask();
    }
};

TEST_F(TaskCopyPasteTest, RefusalsInTheirOrder) {
    // Cell (0, 0) already holds the source task, yet the empty buffer is what gets reported, so
    // that check comes first. The same cell shows below that a wrong view is reported before an
    // occupied cell.
    Select(0, 0);
    EXPECT_EQ(Refusal(PasteTask), (ShownMessage{"No Task Selected to Copy!", 0, "Note"}));
    MakeTaskCurrentForTest(Shared(), 0);
    EXPECT_EQ(Refusal(CopyTask), (ShownMessage{"No Task Selected!", 0, "Error"}));
    EXPECT_EQ(Shared().CopyBufferFilled, 0);

    CopySource();
    Shared().ViewKey = ViewKeys::Pert;
    EXPECT_EQ(Refusal(PasteTask), (ShownMessage{"Can Only Paste Task in Outline View", 0, "Note"}));
    Shared().ViewKey = "Entry";
    EXPECT_EQ(Refusal(PasteTask),
              (ShownMessage{"Cannot Write a Task Over Existing Task", 0, "Note"}));
    // Row -1 lies outside the board. The paste gives no message, for which Refusal returns an
    // empty ShownMessage.
    Select(-1, 4);
    EXPECT_EQ(Refusal(PasteTask), ShownMessage{});
    Select(5, 5);
    // The count is raised by hand without adding records. Cell (5, 5) is free, so the limit alone
    // can refuse.
    Shared().TaskCount = Shared().MaxTasks;
    EXPECT_EQ(Refusal(PasteTask),
              (ShownMessage{"Cannot Add More Tasks to this Project", 0, "Note"}));
    EXPECT_EQ(Shared().TaskCount, Shared().MaxTasks);
}

TEST_F(TaskCopyPasteTest, APasteTakesTheCopiedFieldsAndNoLinks) {
    CopySource();
    F_MAIN1().Combo1.SetListIndex(1);  // new tasks are ALAP
    F_MAIN1().m1_CP_Normal.SetChecked(false);
    F_MAIN1().m1_CP_AllCritical.SetChecked(true);
    Select(3, 2);
    PasteTask();
    ASSERT_EQ(Shared().TaskCount, 3);
    EXPECT_EQ(Shared().CurrentTask, 3);
    const TaskRecord pasted = work_.current.tasks.Read(3);
    const TaskRecord source = work_.current.tasks.Read(1);
    EXPECT_EQ(pasted.Description, source.Description);
    EXPECT_EQ(pasted.Start, source.Start);
    EXPECT_EQ(pasted.End, source.End);
    EXPECT_EQ(pasted.Duration, 3);
    EXPECT_EQ(pasted.DurationUnits, 6);
    EXPECT_EQ(pasted.StartUnit, 4);
    EXPECT_EQ(pasted.EndUnit, 27);
    EXPECT_EQ(pasted.Important, -1);
    EXPECT_EQ(pasted.Asap, 0);
    EXPECT_EQ(pasted.Critical, -1);
    EXPECT_EQ(pasted.Row, 3);
    EXPECT_EQ(pasted.Col, 2);
    EXPECT_EQ(work_.current.notes.Read(3), work_.current.notes.Read(1));
    EXPECT_EQ(work_.current.resources.Read(3), work_.current.resources.Read(1));
    EXPECT_EQ(work_.current.predecessors.Read(3), PredecessorRecord{});
    // Stored by the renumbering: the all-subproject copy has it too.
    EXPECT_EQ(AllTask(1, 3).Description, source.Description);

    // Rows 2 and 3 between the last label row and the selected one are blank, level 0.
    EXPECT_EQ(work_.current.labels.Read(2).level, 0);
    EXPECT_EQ(work_.current.labels.Read(3).level, 0);
    // Label records count from 1 and rows from 0, so the selected row 3 has record 4. It gets
    // level 1 and 60 blanks.
    EXPECT_EQ(work_.current.labels.Read(4).level, 1);
    EXPECT_EQ(work_.current.labels.Read(4).label, std::string(60, ' '));
}

TEST_F(TaskCopyPasteTest, WhileLevellingAPastedTaskIsAsap) {
    CopySource();
    F_MAIN1().Combo1.SetListIndex(0);
    Schedule().LevellingEnabled = -1;
    Select(1, 0);
    PasteTask();
    // CopySource stored Asap 0 and Critical -1, the opposite of both values here, so neither flag
    // comes from the copy.
    EXPECT_EQ(work_.current.tasks.Read(3).Asap, -1);
    EXPECT_EQ(work_.current.tasks.Read(3).Critical, 0);
}

TEST_F(TaskCopyPasteTest, ACopyPastesIntoAnotherSubprojectTwice) {
    CopySource();
    // The current tables hold one subproject at a time, so subproject 1 is stored before 2 is
    // loaded over it.
    StoreSubproject(1);
    Shared().CurrentSubproject = 2;
    LoadSubproject(2);
    Select(0, 1);
    PasteTask();
    Select(0, 2);
    PasteTask();
    // One task of its own plus two pastes: the buffer outlives both the change of subproject and
    // the first paste.
    EXPECT_EQ(Shared().TaskCount, 3);
    EXPECT_EQ(TrimBlanks(AllTask(2, 2).Description), "source");
    EXPECT_EQ(TrimBlanks(AllTask(2, 3).Description), "source");
}

TEST_F(TaskCopyPasteTest, TypingADescriptionIntoAnEmptyCellMakesATask) {
    Shared().FirstVisibleColumn = 1;
    Shared().VisibleColumns = 6;
    Shared().VisibleRows = 3;
    RedrawPlanningGrid();  // the board as the user sees it, and its map of cells
    Select(0, 3);
    // 80 letters are typed and the record keeps 75, the width of a description.
    F_MAIN1().Text4.SetText(std::string(80, 'n'));
    calls.clear();
    CreateTaskFromDescription();
    ASSERT_EQ(Shared().TaskCount, 3);
    EXPECT_EQ(work_.current.tasks.Read(3).Description, std::string(75, 'n'));
    EXPECT_EQ(work_.current.tasks.Read(3).Col, 3);
    // The selection moves on to the next cell, ready for the next description.
    EXPECT_EQ(Shared().SelectedColumn, 4);
    EXPECT_EQ(Shared().SelectedRow, 0);

    Shared().TaskCount = Shared().MaxTasks;
    Select(0, 6);
    Boxes().QueueAnswer(answer::kOk);
    // Cleared so that the check below sees just what the refused command asked for.
    calls.clear();
    CreateTaskFromDescription();
    EXPECT_EQ(Boxes().Shown().back().prompt, "Cannot Add More Tasks.\r\n 200 is Max Supported.");
    EXPECT_EQ(work_.current.tasks.Read(3).Description, std::string(75, 'n'));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Shared().SelectedColumn, 6);
}

}  // namespace
}  // namespace kv::test
