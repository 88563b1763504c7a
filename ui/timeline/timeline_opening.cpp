#include "ui/timeline/timeline_opening.h"

#include <string>

#include "app/option_state.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "app/window_placement.h"
#include "base/numbers.h"
#include "files/save_settings.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "platform/platform.h"
#include "ui/costs/cost_panel.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/resource_load.h"
#include "ui/timeline/timeline_cell_editor.h"
#include "ui/timeline/timeline_chart.h"
#include "ui/timeline/timeline_grid.h"
#include "ui/timeline/timeline_layout.h"
#include "ui/timeline/timeline_metrics.h"
#include "ui/timeline/timeline_modes.h"
#include "ui/timeline/timeline_rows.h"
#include "ui/timeline/timeline_state.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv {

namespace {

// With several subprojects the current one's name follows as stored, trailing blanks and all.
std::string WindowCaption() {
    const SharedState& shared = Shared();
    if (shared.SubprojectCount <= 1) {
        return shared.ProjectName;
    }
    return shared.ProjectName + "\\" + shared.SubprojectTable[shared.CurrentSubproject].Name;
}

void CheckModeMenus(F_Timeline2Form& form) {
    const RowMode mode = Shared().Rows;
    form.m3_ResourcesSummary.SetChecked(mode == RowMode::Resources);
    form.m3_ResourcesByTask.SetChecked(mode == RowMode::ResourcesByTask);
    form.m3_TimelineTasks.SetChecked(mode == RowMode::Tasks);
}

}  // namespace

void OpenTimelineView() {
    F_MAIN1().Hide();
    SetScaleWordFromMenus();
    F_Timeline2Form& form = F_Timeline2();
    form.m3_MultipleProjects.SetVisible(true);
    ShowTimelineWindow();
}

void OpenTimelineViewAtSavedPlace() {
    const SharedState& shared = Shared();
    F_Timeline2Form& form = F_Timeline2();
    if (form.Top() >= 0 && form.Left() >= 0) {
        form.SetTop(static_cast<int>(shared.Options.TimelineWindowTop));
        form.SetLeft(shared.Options.TimelineWindowLeft);
    } else if (form.GetWindowState() == WindowState::Normal) {
        const F_MAIN1Form& main = F_MAIN1();
        form.SetTop(main.Top());
        form.SetLeft(main.Left());
    }
    OpenTimelineView();
}

void ShowTimelineWindow() {
    TimelineState& timeline = Timeline();
    F_Timeline2Form& form = F_Timeline2();
    const ShowingHold hold(form);
    // The chart opens on the period of the subproject shown, also after a switch.
    Shared().ViewStartDate = GetTimelineStartDate();
    timeline.TimelineLayoutSuspended = true;
    form.Show();
    form.SetCaption(WindowCaption());
    CheckModeMenus(form);
    timeline.TimelineLayoutSuspended = false;
    SetTimelineMetrics();
    SetUpTimelineControls();
    DoEvents();
    {
        const TimelineUpdateScope update;
        form.MSFlexGrid1.SetRow(1);
        form.MSFlexGrid1.SetCol(1);
    }
    RefreshTimeline();
    // Only the refresh gives the grid pane the width of its columns.
    if (!timeline.ShownOnce) {
        timeline.ShownOnce = true;
        SizeForFirstShowing();
    }
    // Wherever its opener put it.
    KeepInWorkArea(form);
}

// The restored cell is put back outside the update guard, so its own events run.
void RefreshTimeline() {
    SharedState& shared = Shared();
    if (shared.StartViewTracking == -1) {
        shared.StartViewName = ViewKeys::TimeSheetStem;
    }
    F_Timeline2Form& form = F_Timeline2();
    form.SetEnabled(true);
    // Every command that moves, removes or replaces tasks ends here: what the cost panel shows
    // may name other tasks now, and it follows the grid's cursor once the rows are rebuilt.
    ForgetCostPanelTasks();
    BuildTimelineRows();
    FlexGrid& grid = form.MSFlexGrid1;
    const int row = grid.Row();
    int col = grid.Col();
    FillTimelineGrid();
    if (col > grid.Cols() - 1) {
        col = grid.Cols() - 1;
    }
    grid.SetCol(col);
    grid.SetRow(row);
    DrawTimelineGrid();
    DoEvents();
    if (shared.Rows != RowMode::Tasks) {
        ComputeResourceUsage();
    }
    ArrangeTimelineWindow();
    EnableTimelineViewButtons();
    SaveSettings();
    // The rows rebuilt under the cursor may hold another task now.
    MakeTaskCurrent();
}

// The refresh itself is not laid out; the layout at the end may widen the window for the
// restored pane.
void RefreshTimelineKeepingCell() {
    F_Timeline2Form& form = F_Timeline2();
    FlexGrid& grid = form.MSFlexGrid1;
    const int col = grid.Col();
    const int row = grid.Row();
    const int32_t paneWidth = ToInt32Clamped(form.Picture5.Width());
    ComputeResourceUsage();
    {
        const TimelineLayoutHold hold(Shared().Options);
        RefreshTimeline();
    }
    grid.SetCol(col);
    grid.SetRow(row);
    form.Picture5.SetWidth(paneWidth);
    ArrangeTimelineWindow();
}

void RefreshTimelineInPlace() {
    const TimelineUpdateScope update;
    F_Timeline2Form& form = F_Timeline2();
    const bool editorShown = form.Text1.Visible();
    form.SetEnabled(true);
    RefreshTimelineKeepingCell();
    BringCellEditorBack(editorShown);
    form.SetFocus();
    F_MAIN1().SetVisible(false);
}

}  // namespace kv
