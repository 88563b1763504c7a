/*
 * Checks which controls UpdateCommandStates enables and shows for a given selection flag. A test
 * sets the current task, puts the controls into a known state with Scramble, calls the function
 * and compares Observed() with nine expected words. Because Scramble usually starts from the
 * opposite of the expected result, a control that was left alone stands out. The form that made
 * the call also matters, through CallingFormName.
 */
#include <string>
#include <vector>

#include "forms/f_timeline2.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/ui_planning_run.h"
#include "tests/ui/planning/main_window_test.h"
#include "ui/planning/command_states.h"

namespace kv::test {
namespace {

class CommandStatesTest : public MainWindowTest<UiPlanningRun> {
  protected:
    // Notes, Links, Cost, icon 5, icon 7, the timeline's notes button, icon 9, +-T, >T.
    std::vector<Control*> Targets() {
        // The expected lists below follow this order, so a control added or moved here shifts the
        // words in every test.
        F_MAIN1Form& f = Main();
        return {&f.Command4(0),  &f.Command4(1),  &f.Command4(2),
                &f.Picture10(5), &f.Picture10(7), &F_Timeline2().PB1(5),
                &f.Picture10(9), &f.Command3(0),  &f.Command3(1)};
    }

    // "on", "off", "hidden" (enabled, not shown) or "grey" (shown, disabled) for each target.
    std::vector<std::string> Observed() {
        std::vector<std::string> states;
        for (const Control* c : Targets()) {
            if (c->Enabled()) {
                states.push_back(c->Visible() ? "on" : "hidden");
            } else {
                states.push_back(c->Visible() ? "grey" : "off");
            }
        }
        return states;
    }

    // Buttons stay shown; the icons are shown exactly while enabled.
    void Scramble(bool on) {
        for (Control* c : Targets()) {
            c->SetEnabled(on);
            c->SetVisible(on || c->Kind() == ControlKind::CommandButton);
        }
        // A caption other than "+-T" lets the tests tell whether the function reset it.
        Main().Command3(0).SetCaption("-T");
    }
};

using States = std::vector<std::string>;

TEST_F(CommandStatesTest, ASelectedTaskEnablesTheTaskCommandsAndLeavesAddInsertAlone) {
    MakeTaskCurrentForTest(State(), 4);
    Scramble(false);
    int16_t selected = -1;
    UpdateCommandStates(selected);
    // The last two stay grey because a selected task does not decide about add and insert; their
    // state and the caption are left as Scramble set them.
    EXPECT_EQ(Observed(), (States{"on", "on", "on", "on", "on", "on", "on", "grey", "grey"}));
    EXPECT_EQ(State().TaskSelected, -1);
    EXPECT_EQ(Main().Command3(0).Caption(), "-T");
}

TEST_F(CommandStatesTest, FromTheSummaryTheNotesIconIsOffAndTheLinksIconHidden) {
    MakeTaskCurrentForTest(State(), 4);
    State().CallingFormName = "F_SUMMARY";
    Scramble(false);
    int16_t selected = -1;
    UpdateCommandStates(selected);
    // Icon 5 is enabled but not shown, icon 7 stays off, and the timeline's notes button is not
    // enabled.
    EXPECT_EQ(Observed(),
              (States{"on", "on", "on", "hidden", "off", "grey", "on", "grey", "grey"}));
}

// A flag of -1 with task 0 or -1 still sets TaskSelected, but no control follows.
TEST_F(CommandStatesTest, ASelectionWithoutCurrentTaskChangesNoControl) {
    for (int16_t task : {int16_t{0}, int16_t{-1}}) {
        MakeTaskCurrentForTest(State(), task);
        State().TaskSelected = 0;
        Scramble(true);
        int16_t selected = -1;
        UpdateCommandStates(selected);
        EXPECT_EQ(Observed(), States(9, "on"));
        EXPECT_EQ(State().TaskSelected, -1);
    }
}

TEST_F(CommandStatesTest, AnyOtherFlagTurnsEverythingOff) {
    // Only -1 means selected. The values 1 and -2 would count as true in a plain C++ test, yet
    // here they act like 0.
    for (int16_t flag : {int16_t{0}, int16_t{1}, int16_t{-2}}) {
        MakeTaskCurrentForTest(State(), 4);
        State().TaskSelected = -1;
        Scramble(true);
        UpdateCommandStates(flag);
        EXPECT_EQ(Observed(),
                  (States{"grey", "grey", "grey", "off", "off", "grey", "off", "grey", "grey"}))
            << flag;
        EXPECT_EQ(State().TaskSelected, 0);
        EXPECT_EQ(Main().Command3(0).Caption(), "+-T");
    }
}

}  // namespace
}  // namespace kv::test
