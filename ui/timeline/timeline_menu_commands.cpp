/*
 * Carries out the menu commands of the timeline window. The ways out to the planning and PERT
 * views save the grid's column widths first, then hide this window and bring up the main one. The
 * option commands change a mark or a shared option and write the settings file; those that alter
 * the chart or the rows refresh the window last, so the rebuild meets the new value. Levelling has
 * its own path: it applies the current row's duration again through the cell editor.
 */
#include "ui/timeline/timeline_menu_commands.h"

#include <string>

#include "app/about_box.h"
#include "app/busy.h"
#include "app/help_notes.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "app/window_placement.h"
#include "files/files_state.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/schedule/rescheduled_edits.h"
#include "model/schedule/schedule_operations.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/subproject_slots.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/costs/cost_panel.h"
#include "ui/dialogs/recovery_help.h"
#include "ui/main/file_commands.h"
#include "ui/main/view_switching.h"
#include "ui/planning/option_marks.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_cell_commit.h"
#include "ui/timeline/timeline_cell_editor.h"
#include "ui/timeline/timeline_column_widths.h"
#include "ui/timeline/timeline_date_edits.h"
#include "ui/timeline/timeline_grid.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv {

namespace {

std::string AlapRefusal() {
    return "This project has some tasks designated 'As Late As Possible' (ALAP)\r\n"
           "Resource Leveling cannot be performed if there are any ALAP tasks.\r\n"
           "\r\n"
           "Use the menu for Options and Overal and 'Select ASAP/ALAP'\r\n"
           "and then select 'Set All Tasks to ASAP' and click Execute.\r\n"
           "Then return here.";
}

// With several subprojects the current one's name follows as stored.
std::string MainWindowCaption() {
    const SharedState& shared = Shared();
    if (shared.SubprojectCount <= 1) {
        // With no or one subproject the project name stands alone; with two, project "Plan" and
        // current subproject "North" give "Plan\North".
        return shared.ProjectName;
    }
    return shared.ProjectName + "\\" + shared.SubprojectTable[shared.CurrentSubproject].Name;
}

}  // namespace

void ExitTimelineWindow() {
    SaveTimelineColumnWidths();
    ExitFromDetailView();
}

// A deleted current subproject gives way to the one the summary view remembered.
void ReturnFromTimelineToSummary(const std::function<void()>& showSummary) {
    SharedState& shared = Shared();
    SettleOnSummarySubproject();
    // The old view key is kept as the calling form's name before the next line overwrites it; in
    // the other order both would hold the entry key.
    shared.CallingFormName = shared.ViewKey;
    shared.ViewKey = std::string(ViewKeys::Entry);
    shared.SummaryModeWord = "summary";
    F_Timeline2().Hide();
    showSummary();
}

void SwitchTimelineMode(void (*setMode)()) {
    // The widths belong to the mode still shown. The setMode functions change the shared row mode
    // and rebuild the grid, so saving after them would keep the wrong mode's widths.
    SaveTimelineColumnWidths();
    setMode();
}

// A saved place counts only when both values are above 0; a minimised or maximised window
// keeps its state.
void ShowPlanningFromTimeline() {
    SaveTimelineColumnWidths();
    const SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    main.SetVisible(true);
    main.SetEnabled(true);
    if (main.GetWindowState() == WindowState::Normal) {
        // Left 0 with top 120 fails the test, so the window is centred.
        if (shared.MainWindowLeft > 0 && shared.MainWindowTop > 0) {
            PlaceMainWindowAtSavedPlace();
        } else {
            CentreOnScreen(main);
        }
    }
    F_Timeline2().Hide();
    ShowEntryView(-1);
    main.SetCaption(MainWindowCaption());
}

void ShowPertFromTimeline() {
    SaveTimelineColumnWidths();
    F_Timeline2().Hide();
    F_MAIN1().Show();
    ShowPertView();
}

void OpenWorkingCalendarFromTimeline() {
    // The guard is begun by a plain call, not by a TimelineUpdateScope, so it does not end by
    // itself when this function returns.
    BeginTimelineUpdate();
    Shared().CallingFormName = "F_Main1";
    F_Timeline2().SetEnabled(false);
    F_MAIN1().SetEnabled(false);
    ShowCalendarPicker(-1, TimelineCalendarOpener());
}

// The refresh's notice shows the new project's task and lists in the cost panel.
void NewProjectFromTimeline() {
    NewProject();
    RefreshTimeline();
}

void SaveProjectFromTimeline() {
    Shared().CallingFormName = "F_Main1";
    SaveProject();
}

// A failed run has put every record back; the window is redrawn either way.
std::optional<ScheduleOutcome> ChooseTimelineCriticalPath(CriticalPathMarking marking) {
    // Stays empty when the work below is not run, so the caller can tell a refused command from a
    // reschedule that ran and failed.
    std::optional<ScheduleOutcome> outcome;
    RunUnlessBusy([marking, &outcome] {
        // The marking is set before the reschedule, which has to run with it.
        SetCriticalPathMarks(marking);
        SaveSettings();
        outcome = RescheduleWithChange();
        RefreshTimeline();
    });
    return outcome;
}

void ToggleTimelineLevelling() {
    // The value -1 means on. Switching off is decided first, so ALAP tasks stand only in the way
    // of switching on.
    if (Schedule().LevellingEnabled == -1) {
        SetLevelling(false);
    } else if (AnyTaskIsAlap() != 0) {
        ShowMessage(AlapRefusal(), 0, "Note");
    } else {
        SetLevelling(true);
    }
    SaveSettings();
    ReapplyCurrentRowDuration();
    // Applying the duration hid the cell editor; the keyboard goes back to the cursor's cell.
    PlaceCellEditor();
}

// The row's text goes to the row's own task, never to another made current meanwhile.
void ReapplyCurrentRowDuration() {
    MakeTaskCurrent();
    F_Timeline2Form& form = F_Timeline2();
    // The editor gets the duration the grid already shows and is committed as if Return had been
    // pressed: the value stays the same, but the work that follows a duration change runs again.
    form.Text1.SetText(form.MSFlexGrid1.TextMatrix(form.MSFlexGrid1.Row(), kDurationColumn));
    CommitTimelineDuration(Key::Return);
}

void ToggleTimelineFileInUse() {
    // Passes the opposite of the present state: -1 gives false, 0 gives true.
    SetFileInUseOption(Files().IndicateFileInUse != -1);
    SaveSettings();
}

void ToggleTimelineChartOption(MenuItem& mainItem, MenuItem& timelineItem) {
    // Both items get one value, so marks that differ come together: main checked and timeline
    // unchecked end up both unchecked.
    const bool on = !mainItem.Checked();
    mainItem.SetChecked(on);
    timelineItem.SetChecked(on);
    SaveSettings();
    RefreshTimeline();
}

void ToggleTimelineOutlineRows() {
    MenuItem& mainItem = F_MAIN1().m1_TimelineDisplaySummaryInformation;
    const bool on = !mainItem.Checked();
    mainItem.SetChecked(on);
    F_Timeline2().m3_DisplaySummaryInformation.SetChecked(on);
    // The shared option is kept as -1 or 0 beside the two menu marks; all three must agree before
    // the refresh rebuilds the rows.
    Shared().Options.DisplaySummaryInformation = on ? -1 : 0;
    SaveSettings();
    RefreshTimeline();
}

void ShowTimelineHelpContents() {
    // A non-empty word ends the command with the note; the help contents open only when the word
    // is empty.
    if (!Shared().PdfHelpWord.empty()) {
        ShowHelpFileNote("Help");
        return;
    }
    ShowHelpContents();
}

void OpenRecoveryFromTimeline() {
    F_Timeline2().SetEnabled(false);
    ShowRecoveryWindow();
    DoEvents();
}

void ShowAboutFromTimeline() {
    Shared().CallingFormName = "F_Timeline2";
    ShowAbout();
}

}  // namespace kv
