/*
 * Works the ASAP panel through the controls of the main window. The entry picked in Combo1 decides
 * the flag that new tasks get, and Command11 carries it out with index 0, shows the help with
 * index 1 and closes the panel with index 2. Executing can change the flag in the current set and,
 * through the store that follows a duration change, in the slot of the subproject. The tests
 * therefore make both equal first and read both afterwards.
 */
#include <string>
#include <vector>

#include "app/busy.h"
#include "app/view_keys.h"
#include "forms/f_asap.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/work_files.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/commands_test.h"
#include "ui/planning/asap_panel.h"

namespace kv::test {
namespace {

using Calls = std::vector<std::string>;

constexpr const char* kAlapRefusal =
    "Tasks cannot be set to ALAP while Resource Leveling is enabled.\r\n"
    "If you wish to disable Resource Leveling, use the menu entry for\r\n"
    "Options and Overall and toggle Resource Leveling to Off.";

class AsapPanelTest : public CommandsTest<UiPlanningRun> {
  protected:
    // Setting the index is enough to run the panel's handling of a choice: while levelling is on,
    // this call alone brings up the refusal.
    void Choose(int entry) { Main().Combo1.SetListIndex(entry); }
    std::vector<std::string> Execute() {
        return CallsOf([this] { Main().Command11(0).onClick(); });
    }
    // The flag in the current set and in the subproject's slot.
    void SetAsap(int16_t task, int16_t flag) {
        TaskRecord record = CurrentSetTask(task);
        record.Asap = flag;
        Work().current.tasks.Write(task, record);
        // The slot would otherwise keep the -1 of a new task, and the rows for entries 0 and 2,
        // which store nothing themselves, would find the wrong flag there.
        StoreSubproject(1);
    }
    // The task as the subproject's slot holds it.
    TaskRecord StoredTask(int16_t task) { return Work().all.tasks.Read(SlotRecordNumber(1, task)); }
};

// Entry 1 makes new tasks ALAP, which is 0. Before a choice and after entry 2 they are ASAP, which
// is -1.
TEST_F(AsapPanelTest, NewTasksFollowTheList) {
    EXPECT_EQ(NewTaskAsapFlag(), -1);
    Choose(1);
    EXPECT_EQ(NewTaskAsapFlag(), 0);
    Choose(2);
    EXPECT_EQ(NewTaskAsapFlag(), -1);
}

TEST_F(AsapPanelTest, AlapForNewTasksIsRefusedWhileLevelling) {
    Schedule().LevellingEnabled = -1;
    Boxes().QueueAnswer(answer::kOk);
    Choose(1);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0], (ShownMessage{kAlapRefusal, 0, "Note"}));
    // The refused choice is taken back in the list as well, so the list and the flag for new tasks
    // agree.
    EXPECT_EQ(Main().Combo1.ListIndex(), 0);
    EXPECT_EQ(NewTaskAsapFlag(), -1);
}

// Entries 3 and 4 set the current task's flag, then apply its duration again, which stores the
// subproject and reschedules it; entry 2 asks before it sets every task ASAP.
TEST_F(AsapPanelTest, ExecuteByEntry) {
    struct Row {
        int entry;
        int16_t before;
        bool asksForAllTasks;
        int16_t after;
    };
    // The flag before is chosen so that a wrong write shows. Entry 3 has to turn 0 into -1 and
    // entry 4 has to turn -1 into 0. Entry 2 is answered with no and must leave its 0, although
    // yes would make it -1.
    const Row rows[] = {
        {0, 0, false, 0}, {1, -1, false, -1}, {2, 0, true, 0}, {3, 0, false, -1}, {4, -1, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        MakeTasks(2, "1");
        SetAsap(2, row.before);
        State().ViewKey = ViewKeys::Entry;
        Choose(row.entry);
        // Preparing the tasks may mark the project as changed, so the mark is reset just before
        // the click.
        State().ProjectChanged = 0;
        // Shown boxes add up over the rows, so the count is compared with the one taken here.
        const size_t shown = Boxes().Shown().size();
        if (row.asksForAllTasks) {
            Boxes().QueueAnswer(answer::kNo);
        }
        const BoardRedrawWatch board;
        EXPECT_EQ(Execute(), Calls{});
        EXPECT_EQ(board.Redrawn(), row.entry >= 3);
        ASSERT_EQ(Boxes().Shown().size(), shown + (row.asksForAllTasks ? 1 : 0));
        if (row.asksForAllTasks) {
            EXPECT_EQ(Boxes().Shown().back().title, "Set All Tasks as ASAP");
        }
        EXPECT_EQ(CurrentSetTask(2).Asap, row.after);
        EXPECT_EQ(StoredTask(2).Asap, row.after);
        EXPECT_EQ(State().ProjectChanged, row.entry >= 3 ? -1 : 0);
        EXPECT_FALSE(IsBusy());
    }
}

// Here the flag changes in the current set alone. The slot keeps -1, because it is the reapplied
// duration that would have stored the subproject.
TEST_F(AsapPanelTest, NoDurationIsReappliedInAResourceTimeLine) {
    MakeTasks(2, "1");
    State().ViewKey = ViewKeys::TimeSheetDay;
    State().Rows = RowMode::Resources;
    Choose(4);
    EXPECT_EQ(Execute(), Calls{});
    EXPECT_EQ(CurrentSetTask(2).Asap, 0);
    EXPECT_EQ(StoredTask(2).Asap, -1);
}

TEST_F(AsapPanelTest, ButtonsDoNothingWhileBusy) {
    Choose(2);
    SetBusy();
    EXPECT_EQ(Execute(), Calls{});
    Main().Command11(1).onClick();
    EXPECT_FALSE(Forms().Instance<F_ASAPForm>().Visible());
    // Busy is a state outside the panel, so it is cleared again before the test ends.
    ClearBusy();
}

// Both ways of closing write the settings, take the check off the menu item and leave the picture
// neither visible nor enabled.
TEST_F(AsapPanelTest, CloseAndTheMenuItemHideThePanelAlike) {
    Main().m1_ASAP.onClick();
    EXPECT_TRUE(Main().m1_ASAP.Checked());
    EXPECT_TRUE(Main().Picture18.Visible() && Main().Picture18.Enabled());
    EXPECT_EQ(CallsOf([this] { Main().Command11(2).onClick(); }), Calls{});
    EXPECT_TRUE(SettingsWritten());
    EXPECT_FALSE(Main().m1_ASAP.Checked());
    EXPECT_FALSE(Main().Picture18.Visible() || Main().Picture18.Enabled());
    // Opens the panel again, so that the next click on the same item is the one that closes it.
    Main().m1_ASAP.onClick();
    EXPECT_EQ(CallsOf([this] { Main().m1_ASAP.onClick(); }), Calls{});
    EXPECT_TRUE(SettingsWritten());
    EXPECT_FALSE(Main().Picture18.Visible() || Main().Picture18.Enabled());
}

// Line breaks in this text are a line feed followed by a carriage return, the reverse of the usual
// order, and the text ends on a single carriage return. The first 71 characters are the first line
// with its break.
TEST_F(AsapPanelTest, TheHelpButtonShowsTheUntranslatedHelpText) {
    Main().Command11(1).onClick();
    F_ASAPForm& help = F_ASAP();
    EXPECT_TRUE(help.Visible());
    const std::string& text = help.Label1.Caption();
    EXPECT_EQ(text.substr(0, 71),
              "     ASAP = 'As Soon As Possible'       ALAP = 'As Late As Possible' \n\r");
    EXPECT_NE(text.find("\n\r\n\r        NOTE - for 2 and 3 the EXECUTE Button must be pressed.\r"),
              std::string::npos);
    EXPECT_EQ(text.back(), '\r');
}

}  // namespace
}  // namespace kv::test
