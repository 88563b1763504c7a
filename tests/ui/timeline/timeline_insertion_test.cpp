/*
 * Checks the insertion of tasks and outline items at a row of the timeline grid, and the two
 * helpers that read the rows around it. A test opens a small project, selects a row, runs the
 * insertion and compares the resulting rows, task records, predecessor links and messages. The
 * selected row decides the outcome: a task row, an outline row, the top row and a row below the
 * last are treated differently. Tests that try several insertions reopen the project each time,
 * since an insertion shifts the rows and numbers that follow it.
 */
#include "ui/timeline/timeline_insertion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/f_main1.h"
#include "model/calendar/working_days.h"
#include "model/schedule/rescheduled_edits.h"
#include "platform/message_box.h"
#include "tests/ui/timeline/timeline_structure_fixture.h"

namespace kv::test {
namespace {

// Ground: Dig; Walls: Pour, Cure (after Pour); Roof: Set. Grid rows 1 to 7.
class InsertionTest : public TimelineStructureTest {
  protected:
    InsertionTest() {
        // The tasks keep the PERT columns the rows show: no repositioning after an insertion.
        F_MAIN1().m1_AutoReposition.SetChecked(false);
        // The two numbers after a name are its place as the rows show it, so 1, 1 puts Cure at
        // 1.1. The last argument of Linked is the predecessor's task number: Cure's 2 is Pour, the
        // second task.
        Open({{"Phase",
               {Task("Dig"), Linked("Pour", 1, 0, 1), Linked("Cure", 1, 1, 2), Task("Set", 2, 0)},
               {"Ground", "Walls", "Roof"}}});
    }

    void InsertTaskAt(int row) {
        // The insertion takes no row argument and works on the selected one, so the selection has
        // to come first.
        SelectRow(row);
        InsertTaskAtRow();
    }

    // Cure waits for Pour only once the project is scheduled.
    bool Rescheduled() { return TaskRecordNamed("Cure").Start > Today(); }

    // Counted from 1, the rows are 1 Ground, 2 Dig, 3 Walls, 4 Pour, 5 Cure, 6 Roof and 7 Set. Row
    // 8 is the first below the last; the row numbers in the tests refer to this list.
    static constexpr const char* kStart =
        "Ground | -Dig 0.0 | Walls | -Pour 1.0 | -Cure 1.1 | Roof | -Set 2.0";
};

TEST_F(InsertionTest, ATaskGoesInFrontOfTheTaskOfTheRowOrEndsTheGroupAbove) {
    // On row 5 the new task takes Cure's place 1.1 and Cure moves to 1.2. Row 6 is the outline row
    // Roof, so the task ends the group above it, Walls, as 1.2. Rows 8 and 40 both append to Roof
    // as 2.1, and only there is the project not rescheduled.
    const struct {
        const char* name;
        int row;
        const char* rows;
        bool rescheduled;
    } cases[] = {
        {"SecondOfARun", 5,
         "Ground | -Dig 0.0 | Walls | -Pour 1.0 | -New Task 1.1 | -Cure 1.2 | Roof | -Set 2.0",
         true},
        {"FirstOfARun", 4,
         "Ground | -Dig 0.0 | Walls | -New Task 1.0 | -Pour 1.1 | -Cure 1.2 | Roof | -Set 2.0",
         true},
        {"OnAnOutlineRow", 6,
         "Ground | -Dig 0.0 | Walls | -Pour 1.0 | -Cure 1.1 | -New Task 1.2 | Roof | -Set 2.0",
         true},
        {"BelowTheLastRow", 8,
         "Ground | -Dig 0.0 | Walls | -Pour 1.0 | -Cure 1.1 | Roof | -Set 2.0 | -New Task 2.1",
         false},
        {"FarBelowTheLastRow", 40,
         "Ground | -Dig 0.0 | Walls | -Pour 1.0 | -Cure 1.1 | Roof | -Set 2.0 | -New Task 2.1",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open({{"Phase",
               {Task("Dig"), Linked("Pour", 1, 0, 1), Linked("Cure", 1, 1, 2), Task("Set", 2, 0)},
               {"Ground", "Walls", "Roof"}}});
        InsertTaskAt(c.row);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Shared().TaskCount, 5);
        EXPECT_EQ(Rescheduled(), c.rescheduled);
    }
}

TEST_F(InsertionTest, TheNewTaskTakesOverTheDisplacedTasksLinksAndPrecedesIt) {
    InsertTaskAt(5);
    // Links hold task numbers, so the new task's number is looked up after the insertion. Each
    // task has five link slots, and 0 marks an empty one. The chain Pour, Cure becomes Pour, New
    // Task, Cure.
    const int16_t inserted = TaskNamed("New Task");
    EXPECT_EQ(Links("New Task"), (std::vector<int16_t>{TaskNamed("Pour"), 0, 0, 0, 0}));
    EXPECT_EQ(Links("Cure"), (std::vector<int16_t>{inserted, 0, 0, 0, 0}));
    // The reschedule puts Cure after the inserted task.
    EXPECT_GT(TaskRecordNamed("Cure").Start, TaskRecordNamed("Pour").Start);
    EXPECT_GE(TaskRecordNamed("Cure").Start, TaskRecordNamed("New Task").End);
}

TEST_F(InsertionTest, NoLinkChangesWithoutADisplacedTaskWithPredecessors) {
    // Row 2 displaces Dig, which has no predecessors to hand over. Row 6 is an outline row, so the
    // task joins the end of the group above and displaces nothing.
    for (const int row : {2, 6}) {
        SCOPED_TRACE(row);
        Open({{"Phase",
               {Task("Dig"), Linked("Pour", 1, 0, 1), Linked("Cure", 1, 1, 2), Task("Set", 2, 0)},
               {"Ground", "Walls", "Roof"}}});
        InsertTaskAt(row);
        EXPECT_EQ(Links("New Task"), (std::vector<int16_t>(5, 0)));
        EXPECT_EQ(Links("Dig"), (std::vector<int16_t>(5, 0)));
        EXPECT_EQ(Links("Cure"), (std::vector<int16_t>{TaskNamed("Pour"), 0, 0, 0, 0}));
    }
}

TEST_F(InsertionTest, TheNewTaskTakesTheFieldsOfNewTasks) {
    // The critical flag is -1 only when the all-critical item is checked without the normal one;
    // with both checked it is 0. List index 1 makes the new task ALAP, an asap of 0, while indexes
    // 0 and 2 leave it at -1.
    const struct {
        const char* name;
        bool normal;
        bool allCritical;
        int asapList;
        int16_t critical;
        int16_t asap;
    } cases[] = {
        {"AllCritical", false, true, 0, -1, -1},  {"NormalWins", true, true, 0, 0, -1},
        {"Normal", true, false, 0, 0, -1},        {"NewTasksAlap", true, false, 1, 0, 0},
        {"ACommandEntry", true, false, 2, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open({{"Phase", {Task("Dig"), Task("Set", 2, 0)}, {"Ground", "Walls", "Roof"}}});
        F_MAIN1().m1_CP_Normal.SetChecked(c.normal);
        F_MAIN1().m1_CP_AllCritical.SetChecked(c.allCritical);
        F_MAIN1().Combo1.SetListIndex(c.asapList);
        // Cleared for each case so that the -1 found afterwards must come from this insertion.
        Shared().ProjectChanged = 0;
        // This project has at most five rows, so row 7 lies below them and the new task becomes
        // the last record.
        InsertTaskAt(7);
        const TaskRecord task = TaskRecordNamed("New Task");
        double reference = Shared().ReferenceDate;
        const double start = NextWorkingDay(reference);
        // The end is looked up from the day after the start, so a task with a Duration of 1 can
        // span more calendar days when days off lie between.
        double dayAfter = start + 1;
        EXPECT_EQ(task.Description, FixedText("New Task", 75));
        EXPECT_EQ(task.Start, start);
        EXPECT_EQ(task.StartUnit, 0);
        EXPECT_EQ(task.End, NextWorkingDay(dayAfter));
        EXPECT_EQ(task.EndUnit, 0);
        EXPECT_EQ(task.Duration, 1);
        EXPECT_EQ(task.DurationUnits, 0);
        EXPECT_EQ(task.Critical, c.critical);
        EXPECT_EQ(task.Asap, c.asap);
        EXPECT_EQ(task.Important, 0);
        // The note of a new task is 1000 blanks and not an empty text, just as the description is
        // padded to 75 characters.
        EXPECT_EQ(work_.current.notes.Read(TaskNamed("New Task")).NoteText, std::string(1000, ' '));
        EXPECT_EQ(Shared().ProjectChanged, -1);
        EXPECT_EQ(Shared().CurrentTask, Shared().TaskCount);
        // The whole editor text is selected, so typing replaces it.
        EXPECT_EQ(Window().Text1.SelStart(), 0);
        EXPECT_EQ(Window().Text1.SelLength(), static_cast<int>(Window().Text1.Text().size()));
        // The all-subproject files hold it.
        EXPECT_EQ(Shared().SubprojectTable[1].NTasks, 3);
    }
}

TEST_F(InsertionTest, TheTopRowIsRefusedWithANote) {
    // The answer is queued beforehand because the message box opens inside the insertion.
    Boxes().QueueAnswer(answer::kOk);
    InsertTaskAt(1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Note: Cannot Insert Task at Top Row"}));
    EXPECT_EQ(Shared().TaskCount, 4);
    EXPECT_EQ(Rows(), kStart);
}

TEST_F(InsertionTest, AFullSubprojectShowsTheNoticeAndLeavesTheCursorsTaskCurrent) {
    std::vector<TaskPlan> tasks;
    // Each task stands in its own column and there are no outline rows, so grid row n shows task
    // n. That is why the refusal on row 5 must leave task 5 current.
    for (int16_t i = 0; i < 200; ++i) {
        tasks.push_back(Task("T" + std::to_string(i), i, 0));
    }
    Open({{"Full", tasks, {}}});
    Boxes().QueueAnswer(answer::kOk);
    InsertTaskAt(5);
    EXPECT_EQ(
        Messages(),
        (std::vector<std::string>{"Notice: Cannot Add More Tasks.\r\n 200 is Max Supported."}));
    EXPECT_EQ(Shared().TaskCount, 200);
    EXPECT_EQ(Shared().CurrentTask, 5);
}

TEST_F(InsertionTest, AnOutlineItemGoesInFrontOfTheOutlineRowWithATaskUnderIt) {
    // Row 3 is Walls. The new item takes its place as the second outline record and brings a task
    // at 1.0, so Walls and its tasks move from 1 to 2. Cure's link must still lead to Pour after
    // that shift.
    SelectRow(3);
    InsertOutlineItemAtRow();
    EXPECT_EQ(Rows(),
              "Ground | -Dig 0.0 | New Outline Item | -New Task 1.0 | Walls | -Pour 2.0 | "
              "-Cure 2.1 | Roof | -Set 3.0");
    EXPECT_EQ(ReadLabelRecord(2).level, 1);
    EXPECT_EQ(Shared().LabelRowCount, 4);
    EXPECT_EQ(Links("Cure"), (std::vector<int16_t>{TaskNamed("Pour"), 0, 0, 0, 0}));
    EXPECT_EQ(Links("New Task"), (std::vector<int16_t>(5, 0)));
}

TEST_F(InsertionTest, AnOutlineItemBelowTheLastRowTakesTheLevelOfTheOutlineRowAbove) {
    // Roof, the last outline row, gets level 2, so the appended item has to take 2 and not the 1
    // of the other two.
    SetLevels({1, 1, 2});
    SelectRow(8);
    InsertOutlineItemAtRow();
    EXPECT_EQ(Rows(),
              "Ground | -Dig 0.0 | Walls | -Pour 1.0 | -Cure 1.1 | Roof | -Set 2.0 | "
              "New Outline Item | -New Task 3.0");
    EXPECT_EQ(ReadLabelRecord(4).level, 2);
    // Its task shows scheduled dates at once: a further reschedule changes nothing.
    const TaskRecord shown = TaskRecordNamed("New Task");
    EXPECT_EQ(RescheduleWithChange(), ScheduleOutcome::Computed);
    EXPECT_EQ(TaskRecordNamed("New Task"), shown);
}

TEST_F(InsertionTest, AnOutlineItemOnATaskRowOrTheTopRowChangesNothing) {
    // Row 1 is an outline row but also the top one, and rows 2 and 5 are tasks. The project is not
    // reopened between them because nothing may change.
    for (const int row : {1, 2, 5}) {
        SCOPED_TRACE(row);
        SelectRow(row);
        InsertOutlineItemAtRow();
        EXPECT_EQ(Rows(), kStart);
        EXPECT_EQ(Shared().LabelRowCount, 3);
    }
}

TEST_F(InsertionTest, OutlineLevelAboveReadsTheNearestOutlineRow) {
    SetLevels({2, 3, 4});
    // The search starts above the given row: row 3 is Walls itself with level 3, yet the answer is
    // Ground's 2. With no outline row above, as at row 1, the level is 1.
    EXPECT_EQ(OutlineLevelAbove(1), 1);
    EXPECT_EQ(OutlineLevelAbove(3), 2);
    EXPECT_EQ(OutlineLevelAbove(5), 3);
    EXPECT_EQ(OutlineLevelAbove(8), 4);
}

TEST_F(InsertionTest, FindTaskInsertPositionCountsTheTaskRowsFromTheRow) {
    // The count runs from the row down to the next outline row: row 4 gives Pour and Cure, so 2,
    // and row 5 gives 1. An outline row or a row below the last gives 0.
    const struct {
        int16_t row;
        int16_t tasks;
    } cases[] = {{2, 1}, {3, 0}, {4, 2}, {5, 1}, {7, 1}, {8, 0}};
    for (const auto& c : cases) {
        // Neither start value is a valid result, so the call must write the count and clear the
        // message.
        int16_t tasks = -1;
        std::string message = "x";
        FindTaskInsertPosition(c.row, tasks, message);
        EXPECT_EQ(tasks, c.tasks) << c.row;
        EXPECT_EQ(message, "") << c.row;
    }
    // At the top row only the message is written; the count keeps its old value, so a caller must
    // check the message before using it.
    int16_t untouched = 7;
    std::string message;
    FindTaskInsertPosition(1, untouched, message);
    EXPECT_EQ(untouched, 7);
    EXPECT_EQ(message, "Cannot Insert Task at Top Row");
}

}  // namespace
}  // namespace kv::test
