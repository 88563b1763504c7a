/*
 * Connects the ASAP/ALAP panel to its commands. The list serves two purposes: its first two
 * entries are a standing choice that NewTaskAsapFlag reads for new tasks, and the other three are
 * commands that wait for the Execute button. After a command for the selected task the unchanged
 * duration is applied again to reschedule the project.
 */
#include "ui/planning/asap_panel.h"

#include "app/busy.h"
#include "app/date_calculation_help.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "model/schedule/schedule_state.h"
#include "platform/platform.h"
#include "ui/planning/asap_commands.h"
#include "ui/planning/option_marks.h"
#include "ui/planning/task_field_commits.h"

namespace kv {

namespace {

// These numbers are positions in the panel's list and must stay in step with the order of its
// entries.
constexpr int kNewTasksAsap = 0;
constexpr int kNewTasksAlap = 1;
constexpr int kSetAllTasksAsap = 2;
constexpr int kMakeSelectedAsap = 3;
constexpr int kMakeSelectedAlap = 4;

void ToggleAsapPanel() {
    // The mark on the menu entry is the panel's present state, so the opposite of it is the state
    // to set.
    const bool shown = !F_MAIN1().m1_ASAP.Checked();
    SetAsapPanel(shown);
    DoEvents();
    SaveSettings();
}

// Levelling and ALAP tasks exclude each other.
void RefuseAlapWhileLevelling() {
    ComboBox& list = F_MAIN1().Combo1;
    if (list.ListIndex() != kNewTasksAlap || Schedule().LevellingEnabled != -1) {
        return;
    }
    ShowMessage(
        "Tasks cannot be set to ALAP while Resource Leveling is enabled.\r\n"
        "If you wish to disable Resource Leveling, use the menu entry for\r\n"
        "Options and Overall and toggle Resource Leveling to Off.",
        0, "Note");
    // Should this raise the handler again, the second call returns at once, because the index is
    // no longer the ALAP one.
    list.SetListIndex(kNewTasksAsap);
}

// The unchanged duration applied again reschedules the project with the new flag.
void ReapplyDuration() {
    SharedState& shared = Shared();
    // The same exception as in SetAllTasksAsap: time sheet rows other than tasks leave the
    // duration alone.
    if (IsTimeSheetView() && shared.Rows != RowMode::Tasks) {
        return;
    }
    SetTaskDuration();
    shared.ProjectChanged = -1;
}

void Execute() {
    switch (F_MAIN1().Combo1.ListIndex()) {
        case kSetAllTasksAsap:
            // Needs no ReapplyDuration, since the command reschedules by itself and must do
            // nothing after a No.
            SetAllTasksAsap();
            break;
        case kMakeSelectedAsap:
            SetTaskAsap();
            ReapplyDuration();
            break;
        case kMakeSelectedAlap:
            SetTaskAlap();
            // Runs whatever SetTaskAlap decided, because the command does not report a refusal;
            // the duration is then applied with the old flag.
            ReapplyDuration();
            break;
        // The two choices for new tasks and an empty selection have nothing to execute.
        default:
            break;
    }
}

// A press that arrives while another action is still busy is dropped, not queued. The scope lasts
// until the function returns, so it covers the command and its messages. Buttons 0, 1 and 2
// execute, show help and close the panel; closing also saves the settings, as the menu entry does.
void PressPanelButton(int index) {
    if (IsBusy()) {
        return;
    }
    const BusyScope busy;
    switch (index) {
        case 0:
            Execute();
            break;
        case 1:
            ShowDateCalculationHelp();
            break;
        case 2:
            SetAsapPanel(false);
            SaveSettings();
            break;
        default:
            break;
    }
}

}  // namespace

void InstallAsapPanel() {
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    main.m1_ASAP.onClick = ToggleAsapPanel;
    // Bound to both events so that the ALAP choice is refused however the list reports it.
    main.Combo1.onClick = RefuseAlapWhileLevelling;
    main.Combo1.onChange = RefuseAlapWhileLevelling;
    for (int index = 0; index < 3; ++index) {
        // The index is captured by value, because the handler runs long after the loop variable is
        // gone.
        main.Command11(index).onClick = [index] { PressPanelButton(index); };
    }
}

int16_t NewTaskAsapFlag() {
    // Anything but the ALAP entry, an empty selection included, makes new tasks ASAP.
    return F_MAIN1().Combo1.ListIndex() == kNewTasksAlap ? 0 : -1;
}

}  // namespace kv
