/*
 * Handles the main window's two task buttons. The first toggles between adding and deleting, and
 * its caption decides which. The second opens a column right of the current task, creates a task
 * there, links it between that task and its successors and reschedules. Both handlers go through
 * RunUnlessBusy and work on the selection and current task in the shared state.
 */
#include "ui/planning/task_button_clicks.h"

#include <string>

#include "app/busy.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "forms/f_main1.h"
#include "model/planning/map_grid.h"
#include "model/planning/task_slots.h"
#include "model/schedule/rescheduled_edits.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/command_states.h"
#include "ui/planning/rows_columns.h"
#include "ui/planning/task_cell_commands.h"
#include "ui/planning/task_copy_paste.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_field_bar.h"

namespace kv {

void AddOrRemoveTask() {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    // The caption is state here, not just a label: UpdateTaskButtons and AddTaskAtCell set it, and
    // a text other than these two runs neither command.
    const std::string caption = main.Command3(0).Caption();
    if (caption == "+T") {
        AddTaskAtCell(0);
    } else if (caption == "-T") {
        DeleteTaskAtCell(0);
    }
    shared.ProjectChanged = -1;
    if (shared.ViewKey == ViewKeys::Pert) {
        FocusNewTaskDescriptionOr(main.Picture1);
    } else if (shared.ViewKey == ViewKeys::Entry) {
        FocusNewTaskDescriptionOr(main.Picture3);
    }
}

std::optional<ScheduleOutcome> InsertTaskAfterCurrent() {
    SharedState& shared = Shared();
    if (shared.CurrentTask < 1) {
        return std::nullopt;
    }
    // Taken before the insertion, so the linking step still names the task the user started from.
    const int16_t old = shared.CurrentTask;
    // InsertColumn counts from 1, SelectedColumn from 0: with column 3 selected it gets 5, which
    // is column 4 counted from 0, the value SelectedColumn takes next.
    InsertColumn(static_cast<int16_t>(shared.SelectedColumn + 2));
    ++shared.SelectedColumn;
    const int16_t countBefore = shared.TaskCount;
    InsertNewTask();
    // An unchanged count is the sign that no task was added.
    if (shared.TaskCount == countBefore) {
        return std::nullopt;
    }
    // The new task sits in the last slot, so the count is also its number.
    const int16_t added = shared.TaskCount;
    InsertBetweenTaskAndSuccessors(old, added);
    const ScheduleOutcome outcome = RescheduleWithChange();
    MakePlanningTaskCurrent(added);
    ShowTaskDetails(shared.CurrentTask);
    BuildMapGrid();
    if (shared.ViewKey == ViewKeys::Pert) {
        ChartViewOf(MainView::Pert).redraw();
    } else if (shared.ViewKey == ViewKeys::Entry) {
        RedrawPlanningGrid();
        int16_t enabled = -1;
        UpdateCommandStates(enabled);
    }
    // The keyboard on the new task's name, all of it selected: what the user types names it.
    TextBox& name = F_MAIN1().Text4;
    name.SetFocus();
    name.SetSelStart(0);
    name.SetSelLength(static_cast<int>(name.Text().size()));
    return outcome;
}

void InstallTaskButtonHandlers() {
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    main.Command3(0).onClick = [] { RunUnlessBusy(AddOrRemoveTask); };
    main.Command3(1).onClick = [] { RunUnlessBusy(InsertTaskAfterCurrent); };
}

}  // namespace kv
