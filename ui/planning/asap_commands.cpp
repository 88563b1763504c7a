/*
 * Changes the ASAP flag of the current task or of all tasks, after checks that answer with a
 * message and leave the flags alone. The single-task commands store the flag and show the task's
 * details but leave the rescheduling to the caller, while SetAllTasksAsap reschedules by itself
 * through SetTaskDuration.
 */
#include "ui/planning/asap_commands.h"

#include <cstdint>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/task_setters.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_field_commits.h"

namespace kv {

namespace {

constexpr int16_t kYesNo = 4;
constexpr int16_t kNo = 7;
// The two values a task's flag takes; NewTaskAsapFlag in the panel gives out the same pair.
constexpr int16_t kAsap = -1;
constexpr int16_t kAlap = 0;

// Sets the flag of the current task in the current set; false when it already had it.
bool SetCurrentTaskFlag(int16_t flag) {
    const int16_t task = Shared().CurrentTask;
    if (!SetTaskAsapFlag(task, flag)) {
        return false;
    }
    ShowTaskDetails(task);
    return true;
}

}  // namespace

void SetAllTasksAsap() {
    if (ShowMessage("This will set all tasks in project for As Soon As Possible Calculation.\r\n"
                    "This operation cannot be undone. Proceed?",
                    kYesNo, "Set All Tasks as ASAP") == kNo) {
        return;
    }
    SharedState& shared = Shared();
    // Kept so that the same task can be made current again once all tasks have been changed,
    // before its duration is applied.
    const int16_t task = shared.CurrentTask;
    MakeEveryTaskAsap();
    MakePlanningTaskCurrent(task);
    // In a time sheet view whose rows are not tasks the duration is not applied, so no
    // rescheduling happens here.
    if (!(IsTimeSheetView() && shared.Rows != RowMode::Tasks)) {
        SetTaskDuration();
        shared.ProjectChanged = -1;
    }
    ShowTaskDetails(shared.CurrentTask);
}

void SetTaskAsap() {
    if (Shared().CurrentTask < 1) {
        ShowMessage("No Task Selected", 0, "");
        return;
    }
    if (!SetCurrentTaskFlag(kAsap)) {
        ShowMessage("Task is Already ASAP", 0, "");
    }
}

// The checks run in a fixed order, and levelling comes first: while it is on, its note appears
// even if no task is selected. Task 1 can never be made ALAP.
void SetTaskAlap() {
    if (Schedule().LevellingEnabled == -1) {
        ShowMessage(
            "Tasks cannot be set to ALAP while Resource Leveling is enabled.\r\n"
            "If you wish to disable Resource Leveling, use the menu entry for\r\n"
            "Options and Overall and toggle Resource Leveling to Off.",
            0, "Note");
        return;
    }
    const int16_t task = Shared().CurrentTask;
    if (task < 1) {
        ShowMessage("No Task Selected", 0, "");
        return;
    }
    if (task == 1) {
        ShowMessage("First Task Cannot be ALAP", 0, "");
        return;
    }
    if (!SetCurrentTaskFlag(kAlap)) {
        ShowMessage("Task is Already ALAP", 0, "");
    }
}

}  // namespace kv
