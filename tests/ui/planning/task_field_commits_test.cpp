/*
 * Commits the text in Main().Text5 or Main().Text4 as the current task's duration or description
 * and checks what is stored, shown and redrawn. A test builds a project, types into a box, queues
 * an answer where a message is expected, and calls SetTaskDuration, SetTaskDescription or
 * CommitDurationEdit. Task records are read back from two places: the loaded subproject in
 * work_.current.tasks and the whole project through AllTask(subproject, task). An accepted
 * duration has to reach both, while a description goes to the first. Flags in the shared state use
 * -1 for set and 0 for clear.
 */
#include "ui/planning/task_field_commits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/busy.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/schedule_copies.h"
#include "model/tasks/subproject_slots.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/task_edits_test.h"

namespace kv::test {
namespace {

// Both limits are inclusive and describe the same length for an eight-hour day: 500 * 8 = 4000, so
// 500 and 4000h are accepted.
constexpr const char* kLimit =
    "Individual Task Duration must be\r\nless than 500 days or 4000 hours.";
constexpr int16_t kEnter = 13;

class TaskFieldCommitsTest : public TaskEditsTest<UiPlanningRun> {
  protected:
    // The second task depends on the first, so a changed duration of task 1 has to move the start
    // of task 2. Zeros fill the unused predecessor places.
    void MakeTwoTasks() {
        TaskPlan second = Task("second");
        second.predecessors = {1, 0, 0, 0, 0};
        MakeProject("d", {{"one", {Task("first"), second}, {}}});
        Shared().ViewKey = ViewKeys::Entry;
    }
    // Replaces the text without sending a key, so nothing is committed until the test makes the
    // call itself.
    void Type(const std::string& text) { Main().Text5.SetText(text); }
};

struct DurationRow {
    std::string text;
    int16_t days;
    // Quarter hours on top of the days. A text in hours is kept here entirely: 4000h gives 0 days
    // and 4000 * 4 = 16000 units. In days, 2.5 gives 2 days and half of 32 units, 16.
    int16_t units;
    // Empty for an accepted text; the shown text is then not compared.
    std::string refusal;
    // The box after a refusal: the previous day, in hours once a text named hours.
    std::string shown;
};

TEST_F(TaskFieldCommitsTest, DurationTextsAtAndPastTheLimits) {
    const DurationRow rows[] = {
        {"500", 500, 0, "", ""},
        {"501", 1, 0, kLimit, " 1"},
        {"4000h", 0, 16000, "", ""},
        {"4000.25h", 1, 0, kLimit, "8.00"},
        {"40000", 1, 0, "Invalid Duration.", " 1"},
        {"no digits", 1, 0, "Invalid Duration.", " 1"},
        {"", 1, 0, "Invalid Duration.", " 1"},
        {"0", 0, 0, "", ""},
        {"2.5", 2, 16, "", ""},
    };
    // Each row gets a fresh project and day units, because an accepted row changes the duration
    // and a text with an h switches the default unit to hours. Without the reset a later refusal
    // would not fall back to one day.
    for (const DurationRow& row : rows) {
        MakeTwoTasks();
        SelectDefaultTimeUnit(false);
        // Messages pile up over the rows, so a row is judged by how much the count grows.
        const size_t shownBefore = Boxes().Shown().size();
        if (!row.refusal.empty()) {
            Boxes().QueueAnswer(answer::kOk);
        }
        Type(row.text);
        // Created after the setup, so that the redraw it reports belongs to the commit. The redraw
        // is expected after a refusal too.
        const BoardRedrawWatch board;
        const std::optional<ScheduleOutcome> outcome = SetTaskDuration();
        EXPECT_EQ(outcome.has_value(), row.refusal.empty()) << row.text;
        // 4000.25h is 16001 quarter hours, one more than allowed, so the record keeps its one day.
        const TaskRecord task = AllTask(1, 1);
        EXPECT_EQ(task.Duration, row.days) << row.text;
        EXPECT_EQ(task.DurationUnits, row.units) << row.text;
        if (row.refusal.empty()) {
            EXPECT_EQ(Boxes().Shown().size(), shownBefore) << row.text;
        } else {
            // Stops the test here if no message came, since back() on an empty list would be
            // undefined.
            ASSERT_EQ(Boxes().Shown().size(), shownBefore + 1) << row.text;
            EXPECT_EQ(Boxes().Shown().back(), (ShownMessage{row.refusal, 0, "Error"}));
            EXPECT_EQ(Main().Text5.Text(), row.shown) << row.text;
        }
        EXPECT_TRUE(board.Redrawn()) << row.text;
    }
}

TEST_F(TaskFieldCommitsTest, AnAcceptedDurationIsScheduledAndShown) {
    MakeTwoTasks();
    Type("3");
    EXPECT_EQ(SetTaskDuration(), ScheduleOutcome::Computed);
    // The project starts on a Friday. Three working days are Friday, Monday and Tuesday, so task 1
    // ends at friday + 4 and its successor starts on Wednesday, friday + 5.
    const double friday = Today();
    EXPECT_EQ(AllTask(1, 1).End, friday + 4);
    EXPECT_EQ(AllTask(1, 2).Start, friday + 5);
    // The loaded copy must agree with the project-wide one, or the two would drift apart at the
    // next load or save.
    EXPECT_EQ(work_.current.tasks.Read(1).Duration, 3);
    EXPECT_EQ(Main().Text5.Text(), " 3");
    EXPECT_EQ(Shared().CurrentTask, 1);
}

// A duration shown as the task stores it is not read back: a day of 96 quarters shows 95 of
// them as ".98" of a day, which reads as 94.
TEST_F(TaskFieldCommitsTest, TheStoredDurationShownKeepsItsQuarterHours) {
    MakeTwoTasks();
    SelectDefaultTimeUnit(false);
    SetStandardDayFullDay();
    // The units per day are derived from the calendar, so they are computed after the day is set
    // to its full length: 24 hours of four quarters make 96.
    ComputeStandardDayUnits(Calendar());
    ASSERT_EQ(Calendar().UnitsPerStandardDay, 96);
    TaskRecord task = work_.current.tasks.Read(1);
    task.Duration = 1;
    task.DurationUnits = 95;
    // Written to the loaded copy alone; finding 95 units through AllTask afterwards shows that the
    // commit carried the value across.
    work_.current.tasks.Write(1, task);
    Type(FormatDuration(1, 95));
    EXPECT_EQ(SetTaskDuration(), ScheduleOutcome::Computed);
    EXPECT_EQ(AllTask(1, 1).Duration, 1);
    EXPECT_EQ(AllTask(1, 1).DurationUnits, 95);
}

// The unit letter that switches the default time unit is kept in the settings at once.
TEST_F(TaskFieldCommitsTest, ADurationInTheOtherUnitSavesTheSettingsOnce) {
    MakeTwoTasks();
    SelectDefaultTimeUnit(false);
    (void)this->program_.TakeSettingsWrite();
    // The order of the texts matters. "3" has no letter and leaves days in force, "6h" switches to
    // hours and saves, and "7h" finds hours already chosen. Taking the write also clears it, or
    // the last row would still see the one from "6h".
    for (const auto& [text, saves] :
         {std::pair{"3", false}, std::pair{"6h", true}, std::pair{"7h", false}}) {
        Type(text);
        SetTaskDuration();
        EXPECT_EQ(this->program_.TakeSettingsWrite(), saves) << text;
    }
    EXPECT_TRUE(DefaultTimeUnitIsHours());
}

// Tasks 2 and 3 name each other as predecessor, so no schedule can be computed. Task 1 stands
// outside the cycle, yet its new duration of 7 must be undone as well.
TEST_F(TaskFieldCommitsTest, AFailedRunRestoresEveryTask) {
    TaskPlan second = Task("second");
    second.predecessors = {3, 0, 0, 0, 0};
    TaskPlan third = Task("third");
    third.predecessors = {2, 0, 0, 0, 0};
    MakeProject("cycle", {{"one", {Task("first"), second, third}, {}}});
    // Whole records are kept, not just durations, so a date left half computed would show up as a
    // difference.
    std::vector<TaskRecord> before;
    for (int16_t t = 1; t <= 3; ++t) {
        before.push_back(AllTask(1, t));
    }
    Type("7");
    EXPECT_EQ(SetTaskDuration(), ScheduleOutcome::RecordsRestored);
    for (int16_t t = 1; t <= 3; ++t) {
        EXPECT_EQ(AllTask(1, t), before[t - 1]) << t;
    }
    // The loaded copy has to go back to one day too, not just the project-wide records.
    EXPECT_EQ(work_.current.tasks.Read(1).Duration, 1);
}

TEST_F(TaskFieldCommitsTest, WithoutACurrentTaskNoRecordIsWrittenButTheViewIsRedrawn) {
    MakeProject("two", {{"one", {Task("a")}, {}}, {"two", {Task("b")}, {}}});
    Shared().ViewKey = ViewKeys::Entry;
    Shared().CurrentSubproject = 2;
    MakeTaskCurrentForTest(Shared(), 0);
    // With 200 slots to a subproject, task 0 of subproject 2 would be counted as 200 + 0, which is
    // the last slot of subproject 1. A commit that forgot to check for task 0 would write there.
    const TaskRecord lastSlotOfOne = AllTask(1, 200);
    // Empty is how the cleared field bar leaves the box: no task, so nothing to refuse.
    for (const char* typed : {"9", ""}) {
        Type(typed);
        // The project setup may have recorded calls of its own; after this an empty list means
        // that the commit started no recorded work.
        calls.clear();
        const BoardRedrawWatch board;
        SetTaskDuration();
        EXPECT_EQ(AllTask(1, 200), lastSlotOfOne) << typed;
        EXPECT_EQ(AllTask(2, 1).Duration, 1) << typed;
        EXPECT_TRUE(calls.empty()) << typed;
        EXPECT_TRUE(board.Redrawn()) << typed;
    }
    EXPECT_TRUE(Boxes().Shown().empty());
}

// A key other than Enter just notes that an edit is waiting: neither the record nor the project's
// changed flag moves. Enter applies the text and clears the note. The busy state must be released
// after both, since a commit is ignored while it is set.
TEST_F(TaskFieldCommitsTest, EnterAppliesAndOtherKeysMarkThePendingEdit) {
    MakeTwoTasks();
    Type("4");
    CommitDurationEdit('4');
    EXPECT_EQ(Shared().DurationEditPending, -1);
    EXPECT_EQ(AllTask(1, 1).Duration, 1);
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_FALSE(IsBusy());

    CommitDurationEdit(kEnter);
    EXPECT_EQ(Shared().DurationEditPending, 0);
    EXPECT_EQ(AllTask(1, 1).Duration, 4);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_FALSE(IsBusy());
}

TEST_F(TaskFieldCommitsTest, ARefusedEnterStillMarksTheProjectChanged) {
    MakeTwoTasks();
    // Set beforehand so that the 0 below proves that a refused Enter clears the pending edit as
    // well.
    Shared().DurationEditPending = -1;
    Type("501");
    Boxes().QueueAnswer(answer::kOk);
    CommitDurationEdit(kEnter);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_EQ(Shared().DurationEditPending, 0);
    EXPECT_EQ(AllTask(1, 1).Duration, 1);
}

// Each half sends both kinds of key, since Enter would change the record and the other key the
// pending flag.
TEST_F(TaskFieldCommitsTest, KeysAreIgnoredWhileBusyOrInAResourceTimeLine) {
    MakeTwoTasks();
    Type("6");
    SetBusy();
    CommitDurationEdit(kEnter);
    CommitDurationEdit('6');
    EXPECT_EQ(AllTask(1, 1).Duration, 1);
    EXPECT_EQ(Shared().DurationEditPending, 0);
    // Released before the second half, so that the resource rows are the sole reason for ignoring
    // the keys there.
    ClearBusy();

    Shared().ViewKey = ViewKeys::TimeSheetWeek;
    Shared().Rows = RowMode::Resources;
    CommitDurationEdit('6');
    CommitDurationEdit(kEnter);
    EXPECT_EQ(AllTask(1, 1).Duration, 1);
    EXPECT_EQ(Shared().DurationEditPending, 0);
    EXPECT_FALSE(IsBusy());
}

// Puts commits into the summary view, where a row stands for a subproject and SubprojectAtPosition
// says which one. Subproject 1 has two tasks and subproject 2 has one, because the number of tasks
// decides whether a duration may be edited from the row.
class SummaryModeTest : public TaskFieldCommitsTest {
  protected:
    void SetUp() override {
        MakeProject("s", {{"detailed", {Task("a"), Task("b")}, {}}, {"single", {Task("c")}, {}}});
        Shared().CallingFormName = "F_Summary";
        Shared().ViewKey = ViewKeys::TimeSheetMonth;
        Shared().SubprojectAtPosition[1] = 1;
        Shared().SubprojectAtPosition[2] = 2;
    }
};

TEST_F(SummaryModeTest, ADetailedScheduleRefusesTheEdit) {
    MakeTaskCurrentForTest(Shared(), 1);
    Type("9");
    Boxes().QueueAnswer(answer::kOk);
    CommitDurationEdit(kEnter);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0], (ShownMessage{"This Project has a detailed schedule.\n\r"
                                                "The End Date shown here is based on the tasks \n\r"
                                                "in the detail schedule for; \n\r\n\r"
                                                "Item # 1 - detailed title\n\r\n\r"
                                                "Please make all edits in the detailled schedule.",
                                                0, "Notice"}));
    // The box goes back to "1" without the leading blank that a refused duration text leaves.
    EXPECT_EQ(Main().Text5.Text(), "1");
    EXPECT_EQ(AllTask(1, 1).Duration, 1);
    // Unlike an Enter with an invalid duration, this refusal leaves the project unchanged.
    EXPECT_EQ(Shared().ProjectChanged, 0);
    EXPECT_FALSE(IsBusy());
}

TEST_F(SummaryModeTest, AOneTaskSubprojectTakesTheDurationAndRecomputesOnlyThatTask) {
    Shared().CurrentSubproject = 2;
    // Task 1 must mean the task of subproject 2, so that subproject is loaded before the task is
    // made current.
    LoadSubproject(2);
    MakeTaskCurrentForTest(Shared(), 1);
    // Row 1 is subproject 2 here.
    Shared().SubprojectAtPosition[1] = 2;
    // A marker text that the commit has to overwrite; otherwise a title that was right beforehand
    // would hide a missing update.
    Shared().SummaryRecords[2].Title = "before the edit";
    Type("5");
    CommitDurationEdit(kEnter);
    EXPECT_EQ(AllTask(2, 1).Duration, 5);
    EXPECT_EQ(AllTask(2, 1).End, Today() + 6);  // Friday to Thursday
    // The row went back to its subproject: the row's description is the subproject's title.
    EXPECT_EQ(Shared().SummaryRecords[2].Title, AllTask(2, 1).Description);
    // The whole list is compared, so any further recorded call, or another order, fails the test.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ComputeTimeSheetResourceUsage", "RefreshTimeSheet"}));
    EXPECT_EQ(Shared().ProjectChanged, -1);
}

// A subproject with one task passes the check for a detailed schedule, so the text itself is what
// gets refused here.
TEST_F(SummaryModeTest, TextThatIsNoNumberIsRefusedAndTheDurationKept) {
    Shared().CurrentSubproject = 2;
    LoadSubproject(2);
    MakeTaskCurrentForTest(Shared(), 1);
    Shared().SubprojectAtPosition[1] = 2;
    Type("five");
    Boxes().QueueAnswer(answer::kOk);
    CommitDurationEdit(kEnter);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0], (ShownMessage{"Invalid Duration.", 0, "Error"}));
    EXPECT_EQ(AllTask(2, 1).Duration, 1);
    EXPECT_EQ(Main().Text5.Text(), " 1");
}

// A description is cut or padded with blanks to 75 characters: 80 become 75, and "short" is filled
// up. The project-wide record keeps "first", as this commit writes to the loaded copy. The view
// key decides which chart is drawn again.
TEST_F(TaskFieldCommitsTest, DescriptionGoesToTheCurrentSetAndRedrawsCharts) {
    MakeTwoTasks();
    Shared().ViewKey = ViewKeys::Pert;
    Main().Text4.SetText(std::string(80, 'x'));
    SetTaskDescription();
    EXPECT_EQ(work_.current.tasks.Read(1).Description, std::string(75, 'x'));
    EXPECT_EQ(TrimBlanks(AllTask(1, 1).Description), "first");
    EXPECT_EQ(calls, std::vector<std::string>{"RedrawPertChart"});

    calls.clear();
    Shared().ViewKey = ViewKeys::TimeSheetDay;
    Main().Text4.SetText("short");
    // The caret must stay at 2; a commit that rewrote the box and lost it would disturb someone
    // still typing.
    Main().Text4.SetSelStart(2);
    SetTaskDescription();
    EXPECT_EQ(work_.current.tasks.Read(1).Description, FixedText("short", 75));
    EXPECT_EQ(calls, std::vector<std::string>{"DrawTimeSheetChart"});
    EXPECT_EQ(Main().Text4.SelStart(), 2);
}

// The tab and the escape character are dropped, not replaced by blanks, so the two halves of the
// word join.
TEST_F(TaskFieldCommitsTest, ControlCharactersNeverReachAStoredDescription) {
    MakeTwoTasks();
    Main().Text4.SetText("Trans\tport\x1b");
    SetTaskDescription();
    EXPECT_EQ(work_.current.tasks.Read(1).Description, FixedText("Transport", 75));
}

}  // namespace
}  // namespace kv::test
