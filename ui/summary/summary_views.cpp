/*
 * Swaps the summary window with the main window or the timeline window, carrying the selection and
 * the mode across in the shared state. Leaving for one subproject stores the summary fields before
 * the detail view is built. Leaving for the time-line of the whole project keeps the current
 * number aside before the roll-up, and the way back restores it if the current one has gone past
 * the subproject count. The main window is disabled while the summary is up, so each way out has
 * to enable it again. Flags here are -1 for yes and 0 for no.
 */
#include "ui/summary/summary_views.h"

#include <string>
#include <string_view>
#include <utility>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_task_resources.h"
#include "forms/f_timeline2.h"
#include "model/planning/outline_numbers.h"
#include "model/planning/subproject_rollup.h"
#include "model/planning/task_slots.h"
#include "model/schedule/schedule_operations.h"
#include "model/tasks/current_subproject.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/costs/task_costs_dialog.h"
#include "ui/main/subproject_menus.h"
#include "ui/main/view_switching.h"
#include "ui/planning/hint_bar.h"
#include "ui/planning/scroll_overlays.h"
#include "ui/summary/summary_fields.h"
#include "ui/summary/summary_refresh.h"
#include "ui/summary/summary_window.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

namespace {

// The view key of the marked scale item, the last marked in the order Month, Week, Day,
// Quarter, Year; Month marked first when none is.
std::string MarkedTimeSheetScale() {
    F_MAIN1Form& main = F_MAIN1();
    const std::pair<MenuItem*, std::string_view> scales[] = {
        {&main.m1_TimeSheetMonth, ViewKeys::TimeSheetMonth},
        {&main.m1_TimeSheetWeek, ViewKeys::TimeSheetWeek},
        {&main.m1_TimeSheetDay, ViewKeys::TimeSheetDay},
        {&main.m1_TimeSheetQuarter, ViewKeys::TimeSheetQuarter},
        {&main.m1_TimeSheetYear, ViewKeys::TimeSheetYear}};
    std::string key;
    // Every item is tested and a later match overwrites an earlier one: with Week and Year both
    // marked, the key ends as the Year one.
    for (const auto& [item, scaleKey] : scales) {
        if (item->Checked()) {
            key = scaleKey;
        }
    }
    if (key.empty()) {
        main.m1_TimeSheetMonth.SetChecked(true);
        key = ViewKeys::TimeSheetMonth;
    }
    return key;
}

}  // namespace

// Here the preference wins over the window, the reverse of ResizeSummaryForm. The state is set
// only where the two disagree, and a window that is neither normal nor maximized is left as it is.
void ApplyMaximizePreference(Form& form) {
    const int16_t maximized = Shared().WindowsMaximized;
    if (form.GetWindowState() == WindowState::Normal && maximized == -1) {
        form.SetWindowState(WindowState::Maximized);
    } else if (form.GetWindowState() == WindowState::Maximized && maximized == 0) {
        form.SetWindowState(WindowState::Normal);
    }
}

void ShowSummaryView() {
    F_MAIN1Form& main = F_MAIN1();
    main.SetEnabled(false);
    main.Hide();
    DoEvents();
    // Layout and refresh run in the same order as on a resize, and while the window is still
    // hidden, so it appears already arranged and filled.
    LayoutSummaryForm();
    RefreshSummaryView(0);
    F_SummaryForm& summary = F_Summary();
    // Before showing: the resize of a shown window would take its state for the preference.
    ApplyMaximizePreference(summary);
    summary.Show();
    summary.Text5.SetFocus();
    summary.Text5.SetSelStart(static_cast<int>(summary.Text5.Text().size()));
    SetHintBar("", "");
}

void LeaveSummaryForDetail(int16_t planningVisible) {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    // The summary's fields are stored first, before the menus are refreshed and the window is
    // hidden.
    StoreSummaryFields();
    RefreshSubprojectMenus();
    main.SetEnabled(true);
    if (planningVisible == -1) {
        main.Show();
    }
    F_Summary().Hide();
    shared.SummaryModeWord = "single";
    ShowEntryView(-1);
    ShowEntryView(-1);
    // The index is checked before use: with 3 records, numbers 0 to 2 give a title and 3 gives an
    // empty one. A negative number turns into a huge size_t and fails the same test.
    const auto current = static_cast<size_t>(shared.CurrentSubproject);
    const std::string title =
        current < shared.SummaryRecords.size() ? shared.SummaryRecords[current].Title : "";
    main.SetCaption(title + " / " + shared.ProductTitle + " Version " + shared.VersionText +
                    shared.VersionSuffix);
    DoEvents();
    main.m1_Contents.SetCaption(shared.ProductName + " Help");
    // With planningVisible 0 this function does not call Show, so the window may still be hidden,
    // and a hidden or disabled window cannot take the focus.
    if (main.Visible() && main.Enabled()) {
        main.SetFocus();
    }
    shared.CallingFormName = "F_Main1";
    SetHintBar("", "");
    NormalizeCellPositions();
    MarkCriticalPath();
    // The main window's place is recorded and the timeline window gets its normal or maximized
    // state before that window is opened.
    if (planningVisible == 0) {
        shared.MainWindowTop = main.Top();
        shared.MainWindowLeft = main.Left();
        ApplyMaximizePreference(F_Timeline2());
        OpenTimelineViewAtSavedPlace();
    }
}

void SwitchToTimeline() {
    SharedState& shared = Shared();
    shared.SummaryRowsMode = -1;
    shared.ViewKey = MarkedTimeSheetScale();
    // Kept before the roll-up runs, because ReturnToSummaryView makes this number current again
    // when it finds CurrentSubproject above SubprojectCount.
    shared.SavedCurrentSubproject = shared.CurrentSubproject;
    RollUpSubprojectSchedules();
    ShowTimeSheetView();
    HideScrollOverlays();
    F_MAIN1Form& main = F_MAIN1();
    main.SetEnabled(true);
    main.Show();
    F_Summary().Hide();
}

void ReturnToSummaryView() {
    SharedState& shared = Shared();
    // With 4 subprojects, a current number of 5 brings back the saved one, while 2 stays current
    // and is not loaded again.
    if (shared.CurrentSubproject > shared.SubprojectCount) {
        MakeSubprojectCurrent(shared.SavedCurrentSubproject);
    }
    // Tested after the restore, so a number below 1 ends as 1 whichever way it came about.
    if (shared.CurrentSubproject < 1) {
        shared.CurrentSubproject = 1;
    }
    // The time-line's key has to be copied before the next line replaces it with the entry view's.
    shared.CallingFormName = shared.ViewKey;
    shared.ViewKey = ViewKeys::Entry;
    shared.SummaryModeWord = "summary";
    shared.SummaryRowsMode = 0;
    ShowSummaryView();
}

void EditSingleTaskCosts() {
    SharedState& shared = Shared();
    if (shared.SubprojectTable[static_cast<size_t>(shared.CurrentSubproject)].NTasks != 1) {
        ShowMessage(
            "This Project has a detailed schedule.\n\r\n\rPlease make all cost edits in the "
            "detailled schedule.",
            buttons::kOkOnly, "Notice");
        return;
    }
    // The task is whatever CurrentTask holds; it is not set here, so it must already stand on the
    // subproject's only task.
    const TaskRecord task = Work().current.tasks.Read(shared.CurrentTask);
    F_TaskResourcesForm& dialog = F_TaskResources();
    shared.ResourceDialogCaller = "F_Summary";
    dialog.SetCaption("Costs : Task # " + GetOutlineNumber(shared.CurrentTask) + " - " +
                      TrimBlanks(task.Description));
    RefreshResourceLists();
    // The summary takes no input while the cost dialog is up. It is not enabled again here, so
    // that falls to whatever closes the dialog.
    F_Summary().SetEnabled(false);
    dialog.Show();
}

}  // namespace kv
