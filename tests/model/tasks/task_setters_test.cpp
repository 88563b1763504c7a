/*
 * Checks the functions that change single task fields, and above all which copy of a task each one
 * reaches. A task lives in the current set and again in its subproject's slot of the
 * all-subproject set: some setters change the first only, the duration setter changes the second
 * only, and writing the current task changes both. Calls that name no task, or come while no task
 * is current, must leave everything as it was. The shift tests move start dates by working days.
 */
#include "model/tasks/task_setters.h"

#include <gtest/gtest.h>

#include "base/day_number.h"
#include "base/fixed_text.h"
#include "model/tasks/subproject_slots.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/open_project.h"
#include "tests/support/tasks_run.h"

namespace kv::test {
namespace {

class TaskSettersTest : public OpenProjectTest<TasksRun> {
  protected:
    // Friday; Saturday; the task with a predecessor starts on Monday.
    const double friday = DayNumberFromDate(2024, 3, 15);
    const double saturday = friday + 1;
    const double monday = friday + 3;
    const double wednesday = friday + 5;

    void MakeThreeTasks() {
        TaskPlan free = Task("free");
        free.start = friday;
        TaskPlan linked = Task("linked");
        linked.start = monday;
        // Having task 1 as predecessor is what makes this task not free, so no shift may move its
        // start.
        linked.predecessors = {1, 0, 0, 0, 0};
        TaskPlan weekend = Task("weekend");
        weekend.start = saturday;
        MakeProject("shift", {{"one", {free, linked, weekend}, {}}});
    }
    // Reads the slot copy, not the current set, because that is where the shift tests look for the
    // new dates.
    double StoredStart(int task) { return work_.all.tasks.Read(SlotRecordNumber(1, task)).Start; }
    int16_t Percent(int task) { return work_.current.resources.Read(task).PercentComplete; }
};

TEST_F(TaskSettersTest, AKeptTaskIsPutBackOnlyIntoTheCurrentTasksRecord) {
    MakeProject("p", {{"one", {Task("a"), Task("b")}, {}}});
    const TaskRecord first = work_.current.tasks.Read(1);
    const TaskRecord kept = work_.current.tasks.Read(2);
    TaskRecord edited = kept;
    edited.Duration = 9;
    work_.current.tasks.Write(2, edited);

    MakeTaskCurrentForTest(Shared(), 2);
    PutBackCurrentTask(kept);
    EXPECT_EQ(work_.current.tasks.Read(2), kept);

    // With no current task the put-back has no record to go to, so neither task may take the
    // edited one.
    MakeTaskCurrentForTest(Shared(), 0);
    PutBackCurrentTask(edited);
    EXPECT_EQ(work_.current.tasks.Read(1), first);
    EXPECT_EQ(work_.current.tasks.Read(2), kept);
    // The edit to 9 days touched only the current set, so the slot still has the first duration.
    EXPECT_EQ(work_.all.tasks.Read(SlotRecordNumber(1, 2)).Duration, 1);
}

TEST_F(TaskSettersTest, DescriptionAndNoteAreStoredAtTheirFieldLengths) {
    MakeProject("p", {{"one", {Task("a"), Task("b")}, {}}});
    // The field takes 75 characters, so the last 5 of the 80 are cut.
    WriteTaskDescription(2, std::string(80, 'd'));
    EXPECT_EQ(work_.current.tasks.Read(2).Description, std::string(75, 'd'));
    ASSERT_TRUE(StoreTaskNote(2, "  call the crane  "));
    // Leading spaces are part of the note; trailing ones cannot be told from the padding up to
    // 1000 characters.
    EXPECT_EQ(work_.current.notes.Read(2).NoteText, FixedText("  call the crane", 1000));
    ASSERT_TRUE(StoreTaskNote(1, std::string(1200, 'n')));
    EXPECT_EQ(work_.current.notes.Read(1).NoteText, std::string(1000, 'n'));

    // Numbers that name no task of the subproject write nothing.
    const std::string before = Snapshot();
    WriteTaskDescription(0, "none");
    EXPECT_FALSE(StoreTaskNote(0, "none"));
    EXPECT_FALSE(StoreTaskNote(3, "beyond"));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TaskSettersTest, ImportantFlagTogglesOnAndOff) {
    MakeProject("p", {{"one", {Task("a"), Task("b")}, {}}});
    ToggleTaskImportant(2);
    // The flag is stored as -1 for on and 0 for off, so code that tests for 1 would miss it.
    EXPECT_EQ(work_.current.tasks.Read(2).Important, -1);
    EXPECT_EQ(work_.current.tasks.Read(1).Important, 0);
    ToggleTaskImportant(2);
    EXPECT_EQ(work_.current.tasks.Read(2).Important, 0);
}

TEST_F(TaskSettersTest, CurrentTaskWritesGoToItsSlotOfTheCurrentSubproject) {
    MakeProject("p", {{"one", {Task("a"), Task("b")}, {}}, {"two", {Task("c"), Task("d")}, {}}});
    // Set by hand because loading leaves CurrentSubproject alone. Without it the write would go to
    // the slot of subproject 1.
    Shared().CurrentSubproject = 2;
    LoadSubproject(2);
    MakeTaskCurrentForTest(Shared(), 2);
    TaskRecord record = work_.current.tasks.Read(2);
    record.Start = wednesday;
    ASSERT_TRUE(WriteCurrentTask(record));
    EXPECT_EQ(work_.current.tasks.Read(2), record);
    // Task 2 of subproject 2 is record 200 + 2 = 202.
    EXPECT_EQ(work_.all.tasks.Read(SlotRecordNumber(2, 2)), record);
    EXPECT_EQ(StoredStart(2), Today());  // subproject 1's task 2

    // The duration reaches the all-subproject copy only, the other fields as they were there.
    ASSERT_TRUE(WriteCurrentTaskDuration(4, 6));
    TaskRecord lengthened = record;
    lengthened.Duration = 4;
    lengthened.DurationUnits = 6;
    EXPECT_EQ(work_.all.tasks.Read(SlotRecordNumber(2, 2)), lengthened);
    // Until the next load, the current set still shows the old duration.
    EXPECT_EQ(work_.current.tasks.Read(2), record);

    MakeTaskCurrentForTest(Shared(), 0);
    const std::string before = Snapshot();
    EXPECT_FALSE(WriteCurrentTask(record));
    EXPECT_FALSE(WriteCurrentTaskDuration(9, 0));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(TaskSettersTest, PercentIsClampedIntoItsRange) {
    MakeProject("p", {{"one", {Task("a")}, {}}});
    // Each pair is the percent given and the percent stored: -5 rises to 0, 150 drops to 100, and
    // both limits pass unchanged.
    const std::pair<int16_t, int16_t> rows[] = {{-5, 0}, {150, 100}, {0, 0}, {100, 100}, {40, 40}};
    for (const auto& [given, stored] : rows) {
        SetPercentComplete(1, given);
        EXPECT_EQ(Percent(1), stored) << given;
    }
}

TEST_F(TaskSettersTest, PercentGoesToTheTaskGivenAndNoneWithoutATask) {
    MakeProject("p", {{"one", {Task("a"), Task("b")}, {}}});
    MakeTaskCurrentForTest(Shared(), 1);
    SetPercentComplete(2, 80);
    EXPECT_EQ(Percent(2), 80);
    // 25 is the percent the project was built with, so the current task was not touched by a call
    // for task 2.
    EXPECT_EQ(Percent(1), 25);
    SetPercentComplete(0, 60);
    EXPECT_EQ(Percent(1), 25);
    EXPECT_EQ(Percent(0), 0);
}

TEST_F(TaskSettersTest, ShiftMovesFreeTasksByWorkingDaysOntoWorkingDays) {
    MakeThreeTasks();
    // The distance runs from the second date to the first: Friday to Wednesday is three working
    // days. The free task goes from Friday to Wednesday, and the one on Saturday counts Monday,
    // Tuesday, Wednesday and ends on the same day.
    ShiftProjectStart(wednesday, friday);
    EXPECT_EQ(StoredStart(1), wednesday);
    EXPECT_EQ(StoredStart(2), monday);
    EXPECT_EQ(StoredStart(3), wednesday);
}

TEST_F(TaskSettersTest, ShiftToTheReferenceDateMovesOnlyNonWorkingStarts) {
    MakeThreeTasks();
    // The distance is zero, yet a start on a non-working day still moves on to the next working
    // day, here from Saturday to Monday.
    ShiftProjectStart(friday, friday);
    EXPECT_EQ(StoredStart(1), friday);
    EXPECT_EQ(StoredStart(2), monday);
    EXPECT_EQ(StoredStart(3), monday);
}

TEST_F(TaskSettersTest, ShiftBackwardsCountsWorkingDaysBack) {
    MakeThreeTasks();
    ShiftProjectStart(friday, wednesday);
    // Three working days back from Friday are Thursday, Wednesday and Tuesday, which is Friday -
    // 3.
    EXPECT_EQ(StoredStart(1), friday - 3);
    EXPECT_EQ(StoredStart(2), monday);
}

}  // namespace
}  // namespace kv::test
