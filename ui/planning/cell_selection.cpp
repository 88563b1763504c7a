/*
 * Moves the selection on the planning board and keeps the current task, cell frames, buttons and
 * detail fields in step with it. SelectCell does the main work: it turns a window position into a
 * grid cell, repaints the old and the new cell and refreshes the controls. SelectedRow,
 * SelectedColumn and CurrentTask in the shared state link these functions with the painter.
 * Repainting reads the existing map grid, so a change to tasks or links needs a full redraw before
 * it shows.
 */
#include "ui/planning/cell_selection.h"

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "model/planning/grid_cells.h"
#include "model/planning/planning_state.h"
#include "model/tasks/work_files.h"
#include "ui/dialogs/notes_buttons.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/command_states.h"
#include "ui/planning/task_details.h"
#include "ui/planning/view_layouts.h"

namespace kv {

namespace {

// Paints a cell of the board with the unselect frame, or the blue one when it is selected.
void RepaintCell(int16_t column, int16_t row, int16_t task, const MapCell& cell) {
    TaskRecord record;
    if (task > 0) {
        record = Work().current.tasks.Read(task);
    }
    DrawTaskBox(column, row, task > 0 ? &record : nullptr, cell, -1);
}

// Puts the controls in the state for a cell without a task: adding is offered as "+T", and the
// buttons that need a task are switched off.
void DisableTaskButtonsForEmptyCell(F_MAIN1Form& form) {
    ClearTaskDetails();
    form.Command3(0).SetEnabled(true);
    form.Command3(1).SetEnabled(false);
    form.Command3(0).SetCaption("+T");
    for (int index = 0; index < 3; ++index) {
        form.Command4(index).SetEnabled(false);
    }
    form.Picture10(5).SetEnabled(false);
    form.Picture10(5).SetVisible(false);
    int16_t off = 0;
    int16_t noPicture = 0;
    SetNotesButtonState(off, noPicture);
    form.Picture10(9).SetEnabled(false);
    form.Picture10(9).SetVisible(false);
}

}  // namespace

void SelectCell(int16_t column, int16_t row) {
    SharedState& shared = Shared();
    F_MAIN1Form& form = F_MAIN1();
    shared.ProjectChanged = -1;
    const MapGrid& map = Planning().Map;
    // A place outside the map grid goes to 0, not to the nearest edge. The limits are the grid's
    // size, not the visible window's.
    if (column > map.MapGridColumns || column < 0) {
        column = 0;
    }
    if (row < 0 || row > map.MapGridRows) {
        row = 0;
    }
    // The painter chooses the blue frame by the selection globals. They are overwritten before the
    // old cell is repainted, so that cell gets the unselect frame.
    const int16_t oldColumn = shared.SelectedColumn;
    const int16_t oldRow = shared.SelectedRow;
    shared.SelectedColumn = static_cast<int16_t>(shared.FirstVisibleColumn + column);
    shared.SelectedRow = static_cast<int16_t>(shared.FirstVisibleRow + row);
    // An old position of -1, meaning no selection, still passes; anything lower skips the
    // repainting and the button updates.
    if (oldColumn >= -1 && oldRow >= -1) {
        // MapGrid::At gives an empty cell beyond the grid, so a cell left outside a grid
        // rebuilt smaller paints as empty.
        MakePlanningTaskCurrent(TaskAtCell(oldRow, oldColumn));
        // Grid cells from 0 become window cells from 1: old column 12 with first visible column 10
        // gives 3.
        RepaintCell(static_cast<int16_t>(oldColumn - shared.FirstVisibleColumn + 1),
                    static_cast<int16_t>(oldRow - shared.FirstVisibleRow + 1), shared.CurrentTask,
                    map.At(oldColumn + 1, oldRow + 1));

        // Must follow the old cell's repaint, which still needs that cell's task as the current
        // one, and precede the button updates, which depend on the new one.
        MakePlanningTaskCurrent(TaskAtCell(shared.SelectedRow, shared.SelectedColumn));
        int16_t on = -1;
        UpdateCommandStates(on);
        if (shared.CurrentTask > 0) {
            form.Command3(0).SetEnabled(true);
            form.Command3(0).SetCaption("-T");
            form.Command3(1).SetEnabled(true);
        } else {
            DisableTaskButtonsForEmptyCell(form);
        }
        RepaintCell(static_cast<int16_t>(column + 1), static_cast<int16_t>(row + 1),
                    shared.CurrentTask, map.At(shared.SelectedColumn + 1, shared.SelectedRow + 1));
        SelectTaskAtCell(column, row);
        shared.SelectedLabelRow = static_cast<int16_t>(shared.SelectedRow + 1);
    }
    UpdateEntryScrollbars();
}

void SelectTaskAtCell(int16_t column, int16_t row) {
    const SharedState& shared = Shared();
    int16_t task = FindTaskAtCell(static_cast<int16_t>(shared.FirstVisibleRow + row),
                                  static_cast<int16_t>(shared.FirstVisibleColumn + column));
    if (task > 0) {
        // With TaskSelected at -1 details appear just for the current task; at 0 they appear for
        // whichever task is in the cell.
        if (task == shared.CurrentTask && shared.TaskSelected == -1) {
            ShowTaskDetails(task);
        }
        if (shared.TaskSelected == 0) {
            ShowTaskDetails(task);
        }
        return;
    }
    // At -1 the fields keep their text even though the cell is empty.
    if (shared.TaskSelected == 0) {
        F_MAIN1Form& form = F_MAIN1();
        for (Label* label :
             {&form.Label9, &form.Label12, &form.Label13, &form.Label15, &form.Label16}) {
            label->SetCaption("");
        }
        for (TextBox* text : {&form.Text4, &form.Text5, &form.Text6, &form.Text7}) {
            text->SetText("");
        }
    }
}

// Both arguments are changed: they come in as grid positions plus 1 and go out relative to the
// window, even when the marker is not moved. Task column 12 arrives as 13; with first visible
// column 10 it becomes 3, and the marker's left is 2.02, just inside window cell 2.
void PlaceCellMarker(int16_t& column, int16_t& row) {
    const SharedState& shared = Shared();
    column = static_cast<int16_t>(column - shared.FirstVisibleColumn);
    row = static_cast<int16_t>(row - shared.FirstVisibleRow);
    if (column >= 0 && column <= shared.VisibleColumns && row >= 0 && row <= shared.VisibleRows) {
        Label& marker = F_MAIN1().Label22;
        marker.SetTop(row - 1 + 0.02);
        marker.SetLeft(column - 1 + 0.02);
    }
}

void SelectCurrentTaskCell() {
    SharedState& shared = Shared();
    // A task must be current, as the record is read without a test.
    const TaskRecord task = Work().current.tasks.Read(shared.CurrentTask);
    // A task scrolled out above or to the left loses the selection, and the marker goes to the
    // window's top left cell.
    if (task.Row < shared.FirstVisibleRow || task.Col < shared.FirstVisibleColumn) {
        shared.SelectedRow = -1;
        shared.SelectedColumn = -1;
        int16_t column = static_cast<int16_t>(shared.FirstVisibleColumn + 1);
        int16_t row = static_cast<int16_t>(shared.FirstVisibleRow + 1);
        PlaceCellMarker(column, row);
        ClearTaskDetails();
        return;
    }
    shared.SelectedRow = task.Row;
    shared.SelectedColumn = task.Col;
    int16_t column = static_cast<int16_t>(task.Col + 1);
    int16_t row = static_cast<int16_t>(task.Row + 1);
    PlaceCellMarker(column, row);
}

void RedrawAndReselect() {
    const SharedState& shared = Shared();
    RedrawPlanningGrid();
    // The redraw skips selecting at -1, but this call does not: a negative position becomes 0, so
    // the window's top left cell ends up selected.
    SelectCell(static_cast<int16_t>(shared.SelectedColumn - shared.FirstVisibleColumn),
               static_cast<int16_t>(shared.SelectedRow - shared.FirstVisibleRow));
}

void MakePlanningTaskCurrent(int16_t task) {
    Shared().CurrentTask.Set(task, CurrentTaskKey{});
}

}  // namespace kv
