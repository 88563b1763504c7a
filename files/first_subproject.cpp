/*
 * Ends a project read by making task 1 current, recalculating the schedule and moving the
 * selection to the first cell.
 */
#include "files/first_subproject.h"

#include <cstdint>

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "model/planning/task_slots.h"
#include "model/schedule/reschedule.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/subproject_slots.h"

namespace kv {

void ScheduleFirstSubproject() {
    SharedState& shared = Shared();
    MakeReadTaskCurrent(1);
    int16_t enabled = 0;
    Upward().UpdateCommandStates(enabled);
    // Entry 1 is emptied before Reschedule runs, so that no order left there earlier is carried
    // into it.
    Schedule().ScheduleOrder[1] = {};
    (void)Reschedule();
    LoadSubproject(1);
    shared.SelectedLabelRow = 1;
    shared.SelectedRow = 0;
    shared.SelectedColumn = 0;
    NormalizeCellPositions();
}

void MakeReadTaskCurrent(int16_t task) {
    Shared().CurrentTask.Set(task, CurrentTaskKey{});
}

}  // namespace kv
