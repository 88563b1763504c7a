/*
 * Switches the main window between its views. Each switch ends a board drag in progress and
 * applies the maximize preference; the planning and PERT switches also take their cell counts from
 * the display size level, reset the map cells and recount the used columns and rows. The steps
 * pass their results through the shared state, so their order matters. After a size change, the
 * view key decides which switch runs again.
 */
#include "ui/main/view_switching.h"

#include "app/kept_change_mark.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "model/planning/label_rows.h"
#include "model/planning/map_grid.h"
#include "ui/main/main_window_events.h"
#include "ui/main/main_window_layout.h"
#include "ui/planning/board_input.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/command_states.h"
#include "ui/planning/row_header.h"
#include "ui/planning/scroll_overlays.h"
#include "ui/planning/task_buttons.h"
#include "ui/planning/task_details.h"
#include "ui/planning/time_sheet_view.h"
#include "ui/planning/view_layouts.h"
#include "ui/planning/view_states.h"

namespace kv {

namespace {

struct ViewSizes {
    int16_t planningColumns;
    int16_t planningRows;
    // The PERT view draws this many cells across and down.
    int16_t mapCells;
};

// The cases follow increasing window size, not level number. Levels 6 and 7 share a planning size
// and differ only in PERT cells. An unknown level gives no sizes, and the callers then keep the
// counts they had.
std::optional<ViewSizes> ViewSizesOfLevel(int16_t level) {
    switch (level) {
        case 1:
            return ViewSizes{20, 10, 4};
        case 2:
            return ViewSizes{25, 15, 5};
        case 5:
            return ViewSizes{30, 15, 6};
        case 3:
            return ViewSizes{35, 20, 7};
        case 6:
            return ViewSizes{40, 25, 8};
        case 7:
            return ViewSizes{40, 25, 9};
        case 4:
            return ViewSizes{50, 30, 10};
        default:
            return std::nullopt;
    }
}

void ResetMapCells(SharedState& shared) {
    shared.MapFirstColumn = 1;
    shared.MapFirstRow = 1;
    shared.MapSelectedColumn = 1;
    shared.MapSelectedRow = 1;
}

// The column count is stored from the answer, whereas the row count is left to the called
// function.
void CountUsedColumnsAndRows(SharedState& shared) {
    shared.UsedColumnCount = MaxTaskColumn();
    UpdateUsedRowCount();
}

}  // namespace

// A minimized window matches neither test and stays as it is. The tests need different preference
// values, so the second cannot undo the first.
void ApplyWindowMaximizePreference() {
    F_MAIN1Form& form = F_MAIN1();
    if (form.GetWindowState() == WindowState::Normal && Shared().WindowsMaximized == -1) {
        form.SetWindowState(WindowState::Maximized);
    }
    if (form.GetWindowState() == WindowState::Maximized && Shared().WindowsMaximized == 0) {
        form.SetWindowState(WindowState::Normal);
    }
}

void ShowEntryView(int16_t firstTime) {
    // Switching to the planning view edits nothing.
    const KeptChangeMark kept;
    SharedState& shared = Shared();
    // Comes before the size lookup, so that a level altered by the change of window state is the
    // one read.
    ApplyWindowMaximizePreference();
    if (const std::optional<ViewSizes> sizes = ViewSizesOfLevel(shared.DisplaySizeLevel)) {
        shared.VisibleColumns = sizes->planningColumns;
        shared.VisibleRows = sizes->planningRows;
    }
    // The selection is cleared and the drag ended before the layout and drawing, which would
    // otherwise run with the old view's cell.
    shared.SelectedRow = 0;
    shared.SelectedColumn = 0;
    shared.SelectedLabelRow = 1;
    EndBoardDrag();
    LayoutMainWindow(firstTime);
    BuildLabelRowControls();
    SetPlanningViewControls();
    DrawLabelRows();
    RedrawPlanningGrid();
    ResetMapCells(shared);
    CountUsedColumnsAndRows(shared);
    // The map takes the planning counts here, while the PERT view uses its own: level 3 gives 35
    // by 20 here but 7 by 7 there.
    shared.MapVisibleColumns = shared.VisibleColumns;
    shared.MapVisibleRows = shared.VisibleRows;
}

void SetPlanningViewControls() {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    shared.ViewKey = ViewKeys::Entry;
    form.PB1(8).SetVisible(true);
    form.PB1(8).SetEnabled(true);
    ApplyControlStates(ViewControlStates(MainView::Planning));
    // Follows the control states, so this position is the one that stands: directly below Label4
    // and at the pane's left edge.
    form.Picture1.SetTop(form.Label4.Top() + form.Label4.Height());
    form.Picture1.SetLeft(shared.PaneLeft);
}

void ShowPertView() {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    LayoutPertView();
    EndBoardDrag();
    form.Line1.SetVisible(false);
    shared.PertFontName = GetMainFontName();
    ResetMapCells(shared);
    CountUsedColumnsAndRows(shared);
    ApplyWindowMaximizePreference();
    if (const std::optional<ViewSizes> sizes = ViewSizesOfLevel(shared.DisplaySizeLevel)) {
        shared.MapVisibleColumns = sizes->mapCells;
        shared.MapVisibleRows = sizes->mapCells;
    }
    // Task 1 becomes current before the grid is built and drawn, and the field bar further down
    // reads the same current task.
    MakeMainWindowTaskCurrent(1);
    BuildMapGrid();
    ChartViewOf(MainView::Pert).redraw();
    int16_t taskSelected = -1;
    UpdateCommandStates(taskSelected);
    UpdateTaskButtons();
    ShowTaskDetails(shared.CurrentTask);
    UpdatePertScrollbars();
    // SetFocus does nothing on a hidden window or a disabled canvas.
    form.Picture1.SetFocus();
}

void ShowTimeSheetView() {
    EndBoardDrag();
    // The figures are computed before the view is shown, as show draws from them.
    ChartViewOf(MainView::TimeLine).recompute();
    TimeSheetView().show();
    ApplyWindowMaximizePreference();
    ApplyControlStates(ViewControlStates(MainView::TimeLine));
    HideScrollOverlays();
}

void ReshowViewInNewSize() {
    SharedState& shared = Shared();
    // Taken before any view is shown again, because showing one can select a task and mark the
    // project changed.
    const int16_t changed = shared.ProjectChanged;
    if (shared.ViewKey == ViewKeys::Pert) {
        ShowPertView();
    } else if (shared.ViewKey == ViewKeys::Entry) {
        // The size class is new, so the splitter's old place is dropped for the default one.
        ShowEntryView(-1);
    } else if (IsTimeSheetView()) {
        // Only shown again, without the recompute of ShowTimeSheetView, since a new window size
        // alters no figures.
        TimeSheetView().show();
    }
    shared.ProjectChanged = changed;
}

void MakeMainWindowTaskCurrent(int16_t task) {
    Shared().CurrentTask.Set(task, CurrentTaskKey{});
}

}  // namespace kv
