/*
 * Makes another subproject current and rebuilds what the windows show for it. SwitchToSubproject
 * checks the number, then in a busy scope stores the open note, swaps the subproject, normalizes
 * cell positions and redraws along one path chosen by the view key. The menus, the first task's
 * details and the captions follow once the scope has ended. The redraw helpers take their input
 * from shared state, so the swap must be complete before any of them runs.
 */
#include "ui/subprojects/subproject_switching.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/busy.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/label_rows.h"
#include "model/planning/map_grid.h"
#include "model/planning/outline_rows.h"
#include "model/planning/task_slots.h"
#include "model/tasks/current_subproject.h"
#include "model/tasks/store_queries.h"
#include "platform/platform.h"
#include "ui/gantt/gantt_frame.h"
#include "ui/gantt/gantt_view.h"
#include "ui/main/subproject_menus.h"
#include "ui/pert/pert_redraw.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/row_header.h"
#include "ui/planning/task_details.h"
#include "ui/planning/view_layouts.h"
#include "ui/subprojects/open_note.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timesheet/timesheet_loads.h"
#include "ui/timesheet/timesheet_panel.h"

namespace kv {

namespace {

// Exact, unlike IsTimeSheetView: a scale key in other letter case redraws the planning view.
bool IsExactTimeSheetKey(std::string_view key) {
    return std::ranges::find(ViewKeys::TimeSheetScales, key) != ViewKeys::TimeSheetScales.end();
}

void RedrawPertView() {
    SharedState& shared = Shared();
    // The used columns and rows are measured anew and the selection goes back to row 1, column 1
    // before the grid is built, so nothing measured for the subproject just left reaches the
    // chart.
    shared.UsedColumnCount = MaxTaskColumn();
    UpdateUsedRowCount();
    shared.MapSelectedRow = 1;
    shared.MapSelectedColumn = 1;
    BuildMapGrid();
    RedrawPertChart();
    UpdatePertScrollbars();
}

void RedrawGanttView() {
    // The position, the latest end, the offset and the row order are worked out for the new tasks
    // before the chart is drawn; the marker and scrollbars follow the drawing.
    ResetGanttPosition();
    FindLatestTaskEnd();
    ComputeGanttOffset();
    BuildGanttRowOrder();
    RedrawGanttChart();
    ShowTaskDetails(1);
    PositionGanttRowMarker();
    UpdateGanttScrollbars();
}

// Every subproject's switch recomputes the in-window time-line, so the panel never shows the
// load of the subproject just left.
void RedrawTimeSheetViews() {
    if (F_MAIN1().Visible()) {
        RebuildTimeSheetLoads();
        ShowTimeSheetPanel();
    }
    if (F_Timeline2().Visible()) {
        ShowTimelineWindow();
    }
}

void RedrawPlanningView() {
    DrawLabelRows();
    DoEvents();
    F_MAIN1Form& main = F_MAIN1();
    // A disabled control cannot take the focus, so it is moved only when the picture is enabled.
    if (main.Picture3.Enabled()) {
        main.Picture3.SetFocus();
    }
    RedrawPlanningGrid();
    SelectCell(0, 0);
}

// Unlike RedrawCurrentView: each view is rebuilt for the new subproject, any other key planning.
void RedrawSwitchedView() {
    const std::string& key = Shared().ViewKey;
    if (key == ViewKeys::Pert) {
        RedrawPertView();
    } else if (key == ViewKeys::Gantt) {
        RedrawGanttView();
    } else if (IsExactTimeSheetKey(key)) {
        RedrawTimeSheetViews();
    } else {
        RedrawPlanningView();
    }
}

void ShowFirstTaskAndCaptions(int16_t n) {
    F_MAIN1Form& main = F_MAIN1();
    F_Timeline2Form& timeline = F_Timeline2();
    // For any subproject but the first, the details are shown once. For subproject 1 they are
    // shown once for each enabled window; when both are enabled, the timeline's call comes last
    // and decides between task 1 and row 0.
    if (n != 1) {
        ShowTaskDetails(1);
    } else {
        if (main.Enabled()) {
            ShowTaskDetails(1);
        }
        if (timeline.Enabled()) {
            // In the summary outline the first row is no task of this subproject.
            ShowTaskDetails(Shared().Options.DisplaySummaryInformation == -1 ? 0 : 1);
        }
    }
    const std::string caption = SubprojectWindowCaption();
    if (main.Enabled()) {
        main.SetCaption(caption);
    }
    if (timeline.Enabled()) {
        timeline.SetCaption(caption);
    }
}

}  // namespace

void SwitchToSubproject(int16_t n) {
    SharedState& shared = Shared();
    // The menu offers numbers up to 5 whatever the count: with 3 subprojects, 4 and 5 end here.
    if (IsBusy() || n == shared.CurrentSubproject || n < 1 || n > shared.SubprojectCount) {
        return;
    }
    {
        // Storing the note and redrawing can run pending events; while the scope lasts, another
        // switch arriving that way ends at the check above.
        const BusyScope busy;
        // The note belongs to a task of the subproject still current, so it is stored before the
        // swap.
        StoreOpenNote();
        SwitchCurrentSubproject(n);
        NormalizeCellPositions();
        F_MAIN1().SetCaption(SubprojectWindowCaption());
        // The old task number means nothing in the new subproject and may exceed its task count,
        // so it is replaced before the redraw.
        MakeSubprojectTaskCurrent(1);
        RedrawSwitchedView();
    }
    RefreshSubprojectMenus();
    // The redraw has selected cells or shown details in between, so task 1 is set once more before
    // its details are shown.
    MakeSubprojectTaskCurrent(1);
    ShowFirstTaskAndCaptions(n);
}

void MakeSubprojectTaskCurrent(int16_t task) {
    // The number is not checked here; the caller answers for it.
    Shared().CurrentTask.Set(task, CurrentTaskKey{});
}

}  // namespace kv
