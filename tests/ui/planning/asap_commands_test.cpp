/*
 * Runs the commands that set one task or the whole project to ASAP or ALAP, and checks the
 * messages they refuse with and the flags they leave. In the Asap field -1 means ASAP and 0 means
 * ALAP. A task exists in the current set and also in the records of all subprojects, found by
 * subproject and task number, so the tests look at both. The single-task commands act on the
 * shared current task, which has to be chosen before the call.
 */
#include "ui/planning/asap_commands.h"

#include <gtest/gtest.h>

#include "model/schedule/schedule_operations.h"
#include "model/schedule/schedule_state.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/task_edits_test.h"

namespace kv::test {
namespace {

constexpr const char* kLevellingNote =
    "Tasks cannot be set to ALAP while Resource Leveling is enabled.\r\n"
    "If you wish to disable Resource Leveling, use the menu entry for\r\n"
    "Options and Overall and toggle Resource Leveling to Off.";

class AsapCommandsTest : public TaskEditsTest<UiPlanningRun> {
  protected:
    void SetUp() override {
        MakeProject("a", {{"one", {Task("a"), Task("b")}, {}}, {"two", {Task("c")}, {}}});
        Shared().ViewKey = ViewKeys::Entry;
    }
};

// The order shows in the first row, where levelling is on and no task is selected: the levelling
// note wins. A missing selection comes next, and then the rule about the first task.
TEST_F(AsapCommandsTest, AlapRefusalsInTheirOrder) {
    struct Row {
        int16_t levelling;
        int16_t task;
        ShownMessage refusal;
    };
    const Row rows[] = {
        {-1, 0, {kLevellingNote, 0, "Note"}},
        {-1, 2, {kLevellingNote, 0, "Note"}},
        {0, 0, {"No Task Selected", 0, ""}},
        {0, 1, {"First Task Cannot be ALAP", 0, ""}},
    };
    for (const Row& row : rows) {
        Schedule().LevellingEnabled = row.levelling;
        MakeTaskCurrentForTest(Shared(), row.task);
        EXPECT_EQ(Refusal(SetTaskAlap), row.refusal) << row.task;
    }
}

// Task 2 starts as ASAP, so the first call is refused. A command that would change nothing answers
// with a message instead.
TEST_F(AsapCommandsTest, TheFlagChangesInTheCurrentSetOnce) {
    MakeTaskCurrentForTest(Shared(), 2);
    EXPECT_EQ(Refusal(SetTaskAsap), (ShownMessage{"Task is Already ASAP", 0, ""}));
    SetTaskAlap();
    EXPECT_EQ(work_.current.tasks.Read(2).Asap, 0);
    EXPECT_EQ(AllTask(1, 2).Asap, -1);  // the reschedule that follows stores it
    EXPECT_EQ(Refusal(SetTaskAlap), (ShownMessage{"Task is Already ALAP", 0, ""}));
    SetTaskAsap();
    EXPECT_EQ(work_.current.tasks.Read(2).Asap, -1);
    MakeTaskCurrentForTest(Shared(), 0);
    EXPECT_EQ(Refusal(SetTaskAsap), (ShownMessage{"No Task Selected", 0, ""}));
}

// One ALAP flag is put in the stored records of subproject 2 and another in the current set alone,
// so the command has to clear both places.
TEST_F(AsapCommandsTest, AllTasksAsapAnsweredNoOrYes) {
    TaskRecord alap = AllTask(2, 1);
    alap.Asap = 0;
    work_.all.tasks.Write(SlotRecordNumber(2, 1), alap);
    MakeTaskCurrentForTest(Shared(), 2);
    TaskRecord current = work_.current.tasks.Read(2);
    current.Asap = 0;
    work_.current.tasks.Write(2, current);

    BoardRedrawWatch board;
    // The answer is queued before the command runs, because the question is asked inside the call.
    Boxes().QueueAnswer(answer::kNo);
    SetAllTasksAsap();
    EXPECT_FALSE(board.Redrawn());
    EXPECT_EQ(AnyTaskIsAlap(), -1);
    EXPECT_EQ(work_.current.tasks.Read(2).Asap, 0);
    EXPECT_EQ(Boxes().Shown().back(),
              (ShownMessage{"This will set all tasks in project for As Soon As Possible "
                            "Calculation.\r\nThis operation cannot be undone. Proceed?",
                            4, "Set All Tasks as ASAP"}));

    board.Restart();
    Boxes().QueueAnswer(answer::kYes);
    SetAllTasksAsap();
    EXPECT_EQ(AnyTaskIsAlap(), 0);
    EXPECT_EQ(work_.current.tasks.Read(2).Asap, -1);
    // Going through the tasks of the project must leave the selection where it was.
    EXPECT_EQ(Shared().CurrentTask, 2);
    EXPECT_EQ(Shared().ProjectChanged, -1);
    EXPECT_TRUE(board.Redrawn());
}

}  // namespace
}  // namespace kv::test
