/*
 * Works the main window's ASAP and ALAP panel through its controls and checks the flag for new
 * tasks, the recorded calls and the message boxes. Entries 0 and 1 of Combo1 act as soon as they
 * are chosen, while entries 2 to 4 wait for Command11(0) to carry them out. Command11(1) shows the
 * help and Command11(2) closes the panel. An answer has to be queued before the step that shows
 * its box.
 */
#include <string>
#include <vector>

#include "app/busy.h"
#include "forms/f_asap.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/work_files.h"
#include "tests/ui/main/commands_test.h"
#include "ui/main/asap_panel.h"

namespace kv::test {
namespace {

using Calls = std::vector<std::string>;

// Compared with the whole prompt, so its line breaks count too.
constexpr const char* kAlapRefusal =
    "Tasks cannot be set to ALAP while Resource Leveling is enabled.\r\n"
    "If you wish to disable Resource Leveling, use the menu entry for\r\n"
    "Options and Overall and toggle Resource Leveling to Off.";

class AsapPanelTest : public CommandsTest {
  protected:
    void Choose(int entry) { Main().Combo1.SetListIndex(entry); }
    // Goes through CallsOf, so calls made while the entry was being chosen are left out.
    std::vector<std::string> Execute() {
        return CallsOf([this] { Main().Command11(0).onClick(); });
    }
};

TEST_F(AsapPanelTest, NewTasksFollowTheList) {
    EXPECT_EQ(NewTaskAsapFlag(), -1);
    Choose(1);
    EXPECT_EQ(NewTaskAsapFlag(), 0);
    // Entry 1 gave 0; moving on to entry 2 brings the flag back to -1.
    Choose(2);
    EXPECT_EQ(NewTaskAsapFlag(), -1);
}

TEST_F(AsapPanelTest, AlapForNewTasksIsRefusedWhileLevelling) {
    Schedule().LevellingEnabled = -1;
    // Queued before Choose, because the refusal comes from the choice itself, without Execute. The
    // list then falls back to entry 0 to agree with the flag, which stays -1.
    Boxes().QueueAnswer(answer::kOk);
    Choose(1);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0], (ShownMessage{kAlapRefusal, 0, "Note"}));
    EXPECT_EQ(Main().Combo1.ListIndex(), 0);
    EXPECT_EQ(NewTaskAsapFlag(), -1);
}

TEST_F(AsapPanelTest, ExecuteByEntry) {
    // In this view, unlike the resource time line in the next test, entries 3 and 4 apply the
    // duration again after setting the flag.
    State().ViewKey = "entry";
    const std::pair<int, Calls> rows[] = {
        {0, {}},
        {1, {}},
        {2, {"SetAllTasksAsap"}},
        {3, {"SetTaskAsap", "SetTaskDuration"}},
        {4, {"SetTaskAlap", "SetTaskDuration"}},
    };
    for (const auto& [entry, expected] : rows) {
        Choose(entry);
        // Cleared in each round, so the mark entry 3 leaves cannot pass for one set by entry 4.
        State().ProjectChanged = 0;
        EXPECT_EQ(Execute(), expected) << entry;
        EXPECT_EQ(State().ProjectChanged, entry >= 3 ? -1 : 0) << entry;
        EXPECT_FALSE(IsBusy());
    }
}

TEST_F(AsapPanelTest, NoDurationIsReappliedInAResourceTimeLine) {
    // View key and mode word together make the resource time line; the flag is still set there,
    // but the duration call is left out.
    State().ViewKey = "TimeSheet-Day";
    State().ModeWord = "resources";
    Choose(4);
    EXPECT_EQ(Execute(), Calls{"SetTaskAlap"});
}

TEST_F(AsapPanelTest, ButtonsDoNothingWhileBusy) {
    // Entry 2 would call SetAllTasksAsap if the program were idle, so the empty list shows that
    // the busy state held the click back.
    Choose(2);
    SetBusy();
    EXPECT_EQ(Execute(), Calls{});
    Main().Command11(1).onClick();
    EXPECT_FALSE(Forms().Instance<F_ASAPForm>().Visible());
    ClearBusy();
}

TEST_F(AsapPanelTest, CloseAndTheMenuItemHideThePanelAlike) {
    Main().m1_ASAP.onClick();
    EXPECT_TRUE(Main().m1_ASAP.Checked());
    EXPECT_TRUE(Main().Picture18.Visible() && Main().Picture18.Enabled());
    EXPECT_EQ(CallsOf([this] { Main().Command11(2).onClick(); }), Calls{"SaveSettings"});
    EXPECT_FALSE(Main().m1_ASAP.Checked());
    EXPECT_FALSE(Main().Picture18.Visible() || Main().Picture18.Enabled());
    // Opens the panel again, so the next click on the ticked item takes the closing path.
    Main().m1_ASAP.onClick();
    EXPECT_EQ(CallsOf([this] { Main().m1_ASAP.onClick(); }), Calls{"SaveSettings"});
    EXPECT_FALSE(Main().Picture18.Visible() || Main().Picture18.Enabled());
}

TEST_F(AsapPanelTest, TheHelpButtonShowsTheUntranslatedHelpText) {
    Main().Command11(1).onClick();
    F_ASAPForm& help = F_ASAP();
    EXPECT_TRUE(help.Visible());
    const std::string& text = help.Label1.Caption();
    // The help text breaks its lines with \n\r, not \r\n, and its last character is \r; the checks
    // hold it to exactly that.
    EXPECT_EQ(text.substr(0, 71),
              "     ASAP = 'As Soon As Possible'       ALAP = 'As Late As Possible' \n\r");
    EXPECT_NE(text.find("\n\r\n\r        NOTE - for 2 and 3 the EXECUTE Button must be pressed.\r"),
              std::string::npos);
    EXPECT_EQ(text.back(), '\r');
}

TEST_F(AsapPanelTest, LevellingIsRefusedWhileAnyTaskIsAlap) {
    // The ALAP task lies in the second slot of the second subproject, in the records of all tasks,
    // so a check that stopped at the first subproject would miss it.
    State().SubprojectCount = 2;
    State().SubprojectTable[2].NTasks = 2;
    TaskRecord task;
    task.Asap = 0;
    Work().all.tasks.Write(SlotRecordNumber(2, 2), task);
    Schedule().LevellingEnabled = 0;
    Boxes().QueueAnswer(answer::kOk);
    // The refused click still saves the settings and commits the duration edit; only the switch
    // and its tick stay off.
    EXPECT_EQ(CallsOf([this] { Main().m1_ResourceLevelingEnabled.onClick(); }),
              (Calls{"SaveSettings", "CommitDurationEdit 13"}));
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Note");
    EXPECT_EQ(Boxes().Shown()[0].prompt.find(
                  "This project has some tasks designated 'As Late As Possible' (ALAP)\r\n"),
              0u);
    EXPECT_EQ(Schedule().LevellingEnabled, 0);
    EXPECT_FALSE(Main().m1_ResourceLevelingEnabled.Checked());
}

}  // namespace
}  // namespace kv::test
