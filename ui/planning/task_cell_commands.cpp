/*
 * Adds a task in the selected cell or deletes the one there. Both commands first bring the PERT
 * selection into the shared row and column, then hand over to the time sheet view if it is
 * showing, and only then check the cell themselves. Deletion puts its refusals and questions
 * before any change to the project, then removes the task, normalizes the cell positions and
 * redraws.
 */
#include "ui/planning/task_cell_commands.h"

#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "model/planning/grid_cells.h"
#include "model/planning/label_rows.h"
#include "model/planning/map_grid.h"
#include "model/planning/predecessor_queries.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/command_states.h"
#include "ui/planning/planning_views.h"
#include "ui/planning/row_header.h"
#include "ui/planning/time_sheet_view.h"

namespace kv {

namespace {

// The map selection counts from 1, the shared one from 0: map row 3, column 2 becomes row 2,
// column 1. In other views the shared selection stays as it is.
void TakePertSelection() {
    SharedState& shared = Shared();
    if (LowerCaseViewKey() == ViewKeys::Pert) {
        shared.SelectedRow = static_cast<int16_t>(shared.MapSelectedRow - 1);
        shared.SelectedColumn = static_cast<int16_t>(shared.MapSelectedColumn - 1);
    }
}

// The reason the selected cell's task may not be deleted; empty when it may.
std::string DeletionRefusal() {
    const SharedState& shared = Shared();
    if (shared.TaskCount < 2) {
        return "Cannot Delete Sole Task";
    }
    // Tested before the lookup, so an empty first cell gets this message and not the one about a
    // missing task.
    if ((shared.SelectedRow == 0 && shared.SelectedColumn == 0) || shared.CurrentTask == 1) {
        return "Cannot Delete 1st Task In Project";
    }
    const int16_t task = FindTaskAtCell(shared.SelectedRow, shared.SelectedColumn);
    if (task == 0) {
        return "No Task At This Location";
    }
    // A current task left behind by an earlier step must not let task 1 go.
    if (task == 1) {
        return "Cannot Delete 1st Task In Project";
    }
    return {};
}

// Tells DeleteTaskAtCell whether the row would be left without tasks, the one case in which it
// asks about the label.
bool RowHasOtherTask(int16_t row, int16_t task) {
    const int16_t count = Shared().TaskCount;
    for (int16_t other = 1; other <= count; ++other) {
        if (other != task && Work().current.tasks.Read(other).Row == row) {
            return true;
        }
    }
    return false;
}

}  // namespace

void AddTaskAtCell(int16_t) {
    // A reference, so the checks below see the row and column that TakePertSelection writes.
    const SharedState& shared = Shared();
    TakePertSelection();
    if (IsTimeSheetView()) {
        TimeSheetView().addTask();
        return;
    }
    // Without a selected cell the task would get a place outside the grid.
    if (shared.SelectedRow < 0 || shared.SelectedColumn < 0) {
        return;
    }
    if (FindTaskAtCell(shared.SelectedRow, shared.SelectedColumn) > 0) {
        ShowMessage("Task Already Exists", 0, "Error");
        return;
    }
    InsertNewTask();
    const std::string view = LowerCaseViewKey();
    if (view == ViewKeys::Entry) {
        RedrawPlanningGrid();
        int16_t on = -1;
        UpdateCommandStates(on);
    } else if (view == ViewKeys::Pert) {
        RedrawPert();
    }
    F_MAIN1Form& form = F_MAIN1();
    form.Command3(0).SetEnabled(true);
    form.Command3(0).SetCaption("-T");
    form.Command3(1).SetEnabled(true);
}

void DeleteTaskAtCell(int16_t) {
    const SharedState& shared = Shared();
    TakePertSelection();
    if (IsTimeSheetView()) {
        TimeSheetView().deleteTask();
        return;
    }
    if (const std::string refusal = DeletionRefusal(); !refusal.empty()) {
        ShowMessage(refusal, 0, "Error");
        return;
    }
    const int16_t task = FindTaskAtCell(shared.SelectedRow, shared.SelectedColumn);
    // Asked before the removal, because the closing message needs the answer after the references
    // are gone.
    const bool predecessorHere = IsAnyonesPredecessor(task) != 0;
    if (IsLinkedFromOtherSubproject(task) != 0 || predecessorHere) {
        if (ShowMessage("Task is Predecessor to Other Tasks.\rContinue with Deletion?", 1,
                        "Warning") != answer::kOk) {
            return;
        }
    }
    // The row is read while the task is still stored. An answer other than Yes or No below ends
    // the command with task, links and label untouched.
    const int16_t row = Work().current.tasks.Read(task).Row;
    if (!RowHasOtherTask(row, task)) {
        const int16_t choice = ShowMessage("Remove Label Info?", 3, "");
        if (choice == answer::kYes) {
            // ClearLabelRow counts rows from 1, the record from 0: row 4 is passed as 5.
            ClearLabelRow(static_cast<int16_t>(row + 1));
        } else if (choice != answer::kNo) {
            return;
        }
    }
    RemoveTaskReferences(task);
    int16_t off = 0;
    UpdateCommandStates(off);
    // Comes before the redraws, so that they show the normalized positions.
    NormalizeCellPositions();
    const std::string view = LowerCaseViewKey();
    if (view == ViewKeys::Entry) {
        RedrawPlanningGrid();
    }
    DrawLabelRows();
    if (view == ViewKeys::Pert) {
        RedrawPert();
    }
    if (predecessorHere) {
        ShowMessage("Links have been deleted.", 0, "");
    }
}

}  // namespace kv
