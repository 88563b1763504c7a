#include "ui/planning/asap_commands.h"

#include <cstdint>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_field_commits.h"

namespace kv {

namespace {

constexpr int16_t kYesNo = 4;
constexpr int16_t kNo = 7;
constexpr int16_t kAsap = -1;
constexpr int16_t kAlap = 0;

// Sets the flag of the current task in the current set; false when it already had it.
bool SetCurrentTaskFlag(int16_t flag) {
    const int16_t task = Shared().CurrentTask;
    RecordStore<TaskRecord>& tasks = Work().current.tasks;
    TaskRecord record = tasks.Read(task);
    if (record.Asap == flag) {
        return false;
    }
    record.Asap = flag;
    tasks.Write(task, record);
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
    const int16_t task = shared.CurrentTask;
    StoreSubproject(shared.CurrentSubproject);
    RecordStore<TaskRecord>& tasks = Work().all.tasks;
    for (int16_t subproject = 1; subproject <= shared.SubprojectCount; ++subproject) {
        const int16_t count = static_cast<size_t>(subproject) < shared.SubprojectTable.size()
                                  ? shared.SubprojectTable[subproject].NTasks
                                  : 0;
        for (int16_t t = 1; t <= count && t <= kSlotRecords; ++t) {
            const int32_t slot = SlotRecordNumber(subproject, t);
            TaskRecord record = tasks.Read(slot);
            record.Asap = kAsap;
            tasks.Write(slot, record);
        }
    }
    LoadSubproject(shared.CurrentSubproject);
    shared.CurrentTask = task;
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
