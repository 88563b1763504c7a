/*
 * Checks the operations that add, place, clear, remove and insert tasks of the current subproject.
 * They work on the current set of records and on the slots of the all-subproject files, so the
 * tests read both. InsertNewTask takes its cell from the selected row and column and its defaults
 * from the main form and the calendar; NormalizeCellPositions separates tasks that share a cell
 * and renumbers them. The last tests follow predecessor links, which have one form inside a
 * subproject and another between subprojects.
 */
#include "model/planning/task_slots.h"

#include <gtest/gtest.h>

#include "app/upward_services.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/calendar/calendar_state.h"
#include "model/planning/label_rows.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/subproject_slots.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/open_project.h"
#include "tests/support/planning_run.h"

namespace kv::test {
namespace {

class TaskSlotsTest : public OpenProjectTest<PlanningRun> {
  protected:
    // The recorders replace two screen services and append to calls, so a test can check which of
    // them ran and in what order.
    TaskSlotsTest() {
        services_.DrawLabelRows = [this] { calls.push_back("DrawLabelRows"); };
        services_.ShowTaskDetails = [this](int16_t task) {
            calls.push_back("ShowTaskDetails " + std::to_string(task));
        };
    }

    TaskRecord At(int16_t task) { return work_.current.tasks.Read(task); }
    std::pair<int16_t, int16_t> CellOf(int16_t task) { return {At(task).Row, At(task).Col}; }

    // Declared before services_, whose callbacks append to it, and therefore destroyed after them.
    std::vector<std::string> calls;

  private:
    // Starts as a copy of the services in force, so those not replaced stay as they were. scope_
    // is built from it and has to stay declared below it.
    UpwardServices services_ = Upward();
    UpwardServicesScope scope_{services_};
};

using Cell = std::pair<int16_t, int16_t>;

// 2024-03-15 is a Friday.
constexpr int32_t kFriday = 45366;

TEST_F(TaskSlotsTest, NewTaskDefaults) {
    struct Case {
        const char* name;
        // The new task starts here or on the next working day. Friday is kept; Saturday moves to
        // Monday, kFriday + 3; Sunday before a Monday holiday moves to Tuesday, kFriday + 4.
        int32_t reference;
        bool holidayOnMonday;
        // Of these items, m1_CP_AllCritical makes the new task critical (-1); with either of the
        // others checked, or none, it gets 0.
        const char* checkedMenu;
        // Index 0 is ASAP and 1 is ALAP; -1, nothing chosen, gives the same result as ASAP.
        int comboIndex;
        int32_t start;
        int16_t critical;
        int16_t asap;
    };
    const Case cases[] = {
        {"friday", kFriday, false, "m1_CP_Normal", 0, kFriday, 0, -1},
        {"saturday", kFriday + 1, false, "m1_CP_AllCritical", 1, kFriday + 3, -1, 0},
        {"sunday before a holiday", kFriday + 2, true, "m1_CP_NonCritical", 0, kFriday + 4, 0, -1},
        {"no critical mark", kFriday, false, "", -1, kFriday, 0, -1},
    };
    for (const Case& c : cases) {
        MakeProject("slots", {{"One", {Task("A", 0, 0)}, {"a"}}});
        calls.clear();
        Calendar().HolidayCount = c.holidayOnMonday ? 1 : 0;
        // Holidays are numbered from 1 and count up to HolidayCount, so with a count of 0 this
        // Monday is an ordinary working day, as the Saturday case needs.
        Calendar().Holidays[1] = kFriday + 3;
        Shared().ReferenceDate = c.reference;
        F_MAIN1Form& form = F_MAIN1();
        for (MenuItem* item :
             {&form.m1_CP_Normal, &form.m1_CP_AllCritical, &form.m1_CP_NonCritical}) {
            // An empty name matches no item and leaves the three unchecked.
            item->SetChecked(item->Name() == c.checkedMenu);
        }
        form.Combo1.Clear();
        form.Combo1.AddItem("New Tasks are ASAP");
        form.Combo1.AddItem("New Tasks are ALAP");
        form.Combo1.SetListIndex(c.comboIndex);
        Shared().SelectedRow = 0;
        Shared().SelectedColumn = 3;
        InsertNewTask();
        EXPECT_EQ(Shared().TaskCount, 2) << c.name;
        EXPECT_EQ(Shared().CurrentTask, 2) << c.name;
        const TaskRecord task = At(2);
        EXPECT_EQ(task.Description, FixedText("New Task", 75)) << c.name;
        EXPECT_EQ(task.Start, c.start) << c.name;
        EXPECT_EQ(task.End, c.start) << c.name;
        EXPECT_EQ(task.StartUnit, 0) << c.name;
        // Units 0 to 31 of a single date make up the duration of one day.
        EXPECT_EQ(task.EndUnit, 31) << c.name;
        EXPECT_EQ(task.Duration, 1) << c.name;
        EXPECT_EQ(task.Critical, c.critical) << c.name;
        EXPECT_EQ(task.Asap, c.asap) << c.name;
        EXPECT_EQ(task.ID, 2) << c.name;
        EXPECT_EQ(work_.current.predecessors.Read(2), PredecessorRecord{}) << c.name;
        EXPECT_EQ(calls, (std::vector<std::string>{"DrawLabelRows", "ShowTaskDetails 2"}))
            << c.name;
        // Stored into the subproject's slot.
        EXPECT_EQ(work_.all.tasks.Read(SlotRecordNumber(1, 2)), task) << c.name;
        EXPECT_EQ(Shared().SubprojectTable[1].NTasks, 2) << c.name;
    }
}

TEST_F(TaskSlotsTest, NewTaskInAFarRowCreatesItsLabelRows) {
    MakeProject("slots", {{"One", {Task("A", 0, 0)}, {"a", "b", "c"}}});
    // The selected row is zero-based and label records are one-based, so row 6 is label row 7. The
    // rows skipped on the way, 4 to 6, get empty records, while the task's own row gets level 1.
    Shared().SelectedRow = 6;
    Shared().SelectedColumn = 0;
    InsertNewTask();
    for (int16_t row = 4; row <= 6; ++row) {
        EXPECT_EQ(ReadLabelRecord(row), LabelRecord{}) << row;
    }
    EXPECT_EQ(ReadLabelRecord(7).level, 1);
    EXPECT_EQ(Shared().LabelRowCount, 7);
}

TEST_F(TaskSlotsTest, NewTaskInAnUnusedRowTakesTheLevelAbove) {
    MakeProject("slots", {{"One", {Task("A", 0, 0)}, {"a", "b", ""}}});
    LabelRecord second = ReadLabelRecord(2);
    second.level = 3;
    work_.current.labels.Write(2, second);
    LabelRecord third = ReadLabelRecord(3);
    // Level 0 makes the row count as unused, so the new task gives it the level of row 2, which is
    // 3.
    third.level = 0;
    work_.current.labels.Write(3, third);
    Shared().SelectedRow = 2;
    Shared().SelectedColumn = 0;
    InsertNewTask();
    EXPECT_EQ(ReadLabelRecord(3).level, 3);
    EXPECT_EQ(ReadLabelRecord(3).d1, 3);  // the parts are kept
}

TEST_F(TaskSlotsTest, NewTaskAtTheLimitIsRefusedWithNothingWritten) {
    std::vector<TaskPlan> tasks;
    for (int16_t i = 0; i < 200; ++i) {
        // Two rows of 100 columns hold the 200 tasks without a shared cell.
        tasks.push_back(Task("T", static_cast<int16_t>(i / 100), static_cast<int16_t>(i % 100)));
    }
    MakeProject("full", {{"One", tasks, {"a", "b"}}});
    // This row has no label record yet. If the limit were checked after label rows are created,
    // the snapshot would differ.
    Shared().SelectedRow = 5;
    Shared().SelectedColumn = 0;
    const std::string before = Snapshot();
    Boxes().QueueAnswer(1);
    InsertNewTask();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].prompt, "Cannot Add More Tasks.\r\n 200 is Max Supported.");
    EXPECT_EQ(Boxes().Shown()[0].title, "Notice");
    EXPECT_EQ(Boxes().Shown()[0].style, 0);
    MakeTaskCurrentForTest(Shared(), 1);  // the refusal sets it to the limit; the rest stays
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TaskSlotsTest, NoSelectionAddsNothing) {
    MakeProject("slots", {{"One", {Task("A", 0, 0)}, {"a"}}});
    Shared().SelectedRow = -1;
    InsertNewTask();
    EXPECT_EQ(Shared().TaskCount, 1);
}

// When two tasks share a cell, the lower-numbered one stays and the columns to its right move by
// one, in other rows too. Task 9 goes from column 3 to 4, and tasks 1 and 6 go from column 5 to 6
// although they are in rows 0 and 5.
TEST_F(TaskSlotsTest, SharedCellsMoveTheirColumnRightward) {
    std::vector<TaskPlan> tasks(9, Task("T", 5, 0));
    for (int16_t i = 0; i < 9; ++i) {
        tasks[i] = Task("T", 5, i);
    }
    // Index i is task i + 1, so tasks 4 and 9 end up sharing cell (2, 3).
    tasks[3] = Task("Four", 2, 3);
    tasks[8] = Task("Nine", 2, 3);
    tasks[0] = Task("One", 0, 5);
    MakeProject("slots", {{"One", tasks, {}}});
    NormalizeCellPositions();
    EXPECT_EQ(CellOf(4), Cell(2, 3));
    EXPECT_EQ(CellOf(9), Cell(2, 4));
    EXPECT_EQ(CellOf(1), Cell(0, 6));
    EXPECT_EQ(CellOf(2), Cell(5, 1));  // left of column 3: stays
    EXPECT_EQ(CellOf(6), Cell(5, 6));
}

TEST_F(TaskSlotsTest, IdsFollowRowsThenColumns) {
    MakeProject("slots", {{"One", {Task("A", 0, 0), Task("B", 1, 0), Task("C", 0, 2)}, {}}});
    NormalizeCellPositions();
    EXPECT_EQ(At(1).ID, 1);
    EXPECT_EQ(At(2).ID, 3);
    EXPECT_EQ(At(3).ID, 2);
    // Entries are numbered from 1 and hold task, row and column. Task 3 comes second because row 0
    // is finished before row 1 begins; the gap at column 1 is not closed.
    const std::vector<DisplayOrderEntry>& order = Shared().TaskDisplayOrder;
    EXPECT_EQ(order[1], (DisplayOrderEntry{1, 0, 0}));
    EXPECT_EQ(order[2], (DisplayOrderEntry{3, 0, 2}));
    EXPECT_EQ(order[3], (DisplayOrderEntry{2, 1, 0}));
    EXPECT_EQ(work_.all.tasks.Read(SlotRecordNumber(1, 2)).ID, 3);
}

TEST_F(TaskSlotsTest, AShiftBeyondTheLastColumnMovesOnlyTheSharingTask) {
    // Task 4 in the last column would be pushed out by the shift of column 50.
    MakeProject("slots", {{"One",
                           {Task("A", 1, 50), Task("B", 1, 50), Task("C", 1, 51), Task("D", 0, 99),
                            Task("E", 3, 10)},
                           {}}});
    // Columns run from 0 to 99. Making room beside column 50 would push task 4 from 99 to 100, so
    // no column is shifted and task 2 looks for a free cell in its own row: 51 is occupied, 49 is
    // free.
    NormalizeCellPositions();
    EXPECT_EQ(CellOf(1), Cell(1, 50));
    EXPECT_EQ(CellOf(2), Cell(1, 49));  // nearest free
    EXPECT_EQ(CellOf(3), Cell(1, 51));
    EXPECT_EQ(CellOf(4), Cell(0, 99));
    EXPECT_EQ(CellOf(5), Cell(3, 10));
}

TEST_F(TaskSlotsTest, AFullRowSendsTheSharingTaskToTheRowBelow) {
    std::vector<TaskPlan> tasks;
    for (int16_t column = 0; column < 100; ++column) {
        tasks.push_back(Task("T", 0, column));
    }
    tasks.push_back(Task("Extra", 0, 40));
    tasks.push_back(Task("Below", 1, 40));
    MakeProject("slots", {{"One", tasks, {}}});
    // Row 0 has no free column, so task 101 goes to row 1, near its own column 40. Task 102
    // already holds that cell; 39 and 41 are equally near, and the task gets 41.
    NormalizeCellPositions();
    EXPECT_EQ(CellOf(41), Cell(0, 40));
    EXPECT_EQ(CellOf(101), Cell(1, 41));
    EXPECT_EQ(CellOf(102), Cell(1, 40));
    for (int16_t task = 1; task <= 102; ++task) {
        EXPECT_LE(At(task).Col, 99) << task;
    }
}

TEST_F(TaskSlotsTest, ClearedSlotIsBlankWithAWeekdayDate) {
    MakeProject("slots", {{"One", {Task("A", 3, 4)}, {}}});
    // A Saturday, so the dates of the blank slot move on to Monday, kFriday + 3.
    Shared().ReferenceDate = kFriday + 1;
    TaskRecord before = At(1);
    ClearTaskSlot(1);
    const TaskRecord task = At(1);
    EXPECT_EQ(task.Description, std::string(75, ' '));
    EXPECT_EQ(task.Row, 0);
    EXPECT_EQ(task.Col, 0);
    EXPECT_EQ(task.Start, kFriday + 3);
    EXPECT_EQ(task.End, kFriday + 3);
    EXPECT_EQ(task.EndUnit, before.EndUnit);  // kept as read
    EXPECT_EQ(task.Duration, 0);
    const TaskResourceRecord resources = work_.current.resources.Read(1);
    EXPECT_EQ(resources.NResources, 0);
    EXPECT_EQ(resources.PercentComplete, 0);
    // Entry 20 is filled with spaces while entry 21 holds zero bytes, so the blanking ends between
    // them.
    EXPECT_EQ(resources.Resources[20].Name, std::string(30, ' '));
    EXPECT_EQ(resources.Resources[21].Name, std::string(30, '\0'));
    EXPECT_EQ(work_.current.notes.Read(1), NoteRecord{});
}

TEST_F(TaskSlotsTest, RemovingATaskRewritesEveryLinkToTheSlotsAbove) {
    TaskPlan fifth = Task("E", 0, 4);
    fifth.predecessors = {3, 4, 5, 2, 404};  // 404: task 4 of subproject 2
    TaskPlan other = Task("X", 0, 0);
    // Links into subproject 1 are written as 200 + task. 203 is the removed task and becomes 0,
    // 205 and 206 drop to 204 and 205, and 202 stays. The plain 5 means task 5 of subproject 2
    // itself and is left alone.
    other.predecessors = {203, 205, 202, 206, 5};
    MakeProject(
        "slots",
        {{"One", {Task("A", 0, 0), Task("B", 0, 1), Task("C", 0, 2), Task("D", 0, 3), fifth}, {}},
         {"Two", {other}, {}}});
    RemoveTaskReferences(3);
    EXPECT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(At(3).Description, FixedText("D", 75));
    // E has moved from record 5 to 4. Its links stood in words 1 to 5 as 3, 4, 5, 2 and 404: the 3
    // is cleared to 0, 4 and 5 become 3 and 4, and both 2 and the link into subproject 2 stay.
    EXPECT_EQ(work_.current.predecessors.Read(4).words,
              (std::array<int16_t, 8>{0, 0, 3, 4, 2, 404, 0, 0}));
    EXPECT_EQ(work_.all.predecessors.Read(SlotRecordNumber(2, 1)).words,
              (std::array<int16_t, 8>{0, 0, 204, 202, 205, 5, 0, 0}));
    // The slot freed at the end is blanked, so no second copy of E remains.
    EXPECT_EQ(At(5).Description, std::string(75, ' '));
}

TEST_F(TaskSlotsTest, AnInsertedTaskTakesOverTheLinksToItsPredecessorButNotTheLevellingSlot) {
    MakeProject("r", {{"one", {Task("a"), Task("b")}, {}},
                      {"two", {Task("c"), Task("d"), Task("e"), Task("f"), Task("new")}, {}}});
    // Interlock values are 200 * subproject + task: 403 for task 3 and 405 for the new task.
    const int16_t fromThree = InterlockValue(2, 3);
    const int16_t fromNew = InterlockValue(2, 5);
    PredecessorRecord fromOne;
    fromOne.words = {0, fromThree, 1, 0, 0, 0, 0, 0};
    work_.all.predecessors.Write(SlotRecordNumber(1, 2), fromOne);
    PredecessorRecord own;
    // Word 1 links to task 3 inside the subproject, word 2 names the same task by its interlock
    // value, and word 6 is the levelling slot, which has to keep its 3.
    own.words = {0, 3, fromThree, 0, 0, 0, 3, 0};
    work_.all.predecessors.Write(SlotRecordNumber(2, 4), own);
    Shared().CurrentSubproject = 2;
    // Loaded after both writes, so that the current set holds the links just prepared.
    LoadSubproject(2);

    InsertBetweenTaskAndSuccessors(3, 5);
    using Words = std::array<int16_t, 8>;
    EXPECT_EQ(work_.all.predecessors.Read(SlotRecordNumber(1, 2)).words,
              (Words{0, fromNew, 1, 0, 0, 0, 0, 0}));
    // Each copy of the current subproject gets its own kind of value; the store that follows
    // makes the current set's the ones kept.
    EXPECT_EQ(work_.current.predecessors.Read(4).words, (Words{0, 5, fromThree, 0, 0, 0, 3, 0}));
    EXPECT_EQ(work_.all.predecessors.Read(SlotRecordNumber(2, 4)).words,
              (Words{0, 3, fromNew, 0, 0, 0, 3, 0}));
    // The new task now follows task 3 itself, which completes the chain from 3 through 5 to 4.
    EXPECT_EQ(work_.current.predecessors.Read(5).words, (Words{0, 3, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace kv::test
