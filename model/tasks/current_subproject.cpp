/*
 * Changes the subproject held in the shared current set, number first and then records.
 */
#include "model/tasks/current_subproject.h"

#include "app/shared_state.h"
#include "model/tasks/subproject_slots.h"

namespace kv {

void MakeSubprojectCurrent(int16_t subproject) {
    Shared().CurrentSubproject = subproject;
    LoadSubproject(subproject);
}

void SwitchCurrentSubproject(int16_t subproject) {
    // Must run while CurrentSubproject still names the slot these records belong to.
    StoreSubproject(Shared().CurrentSubproject);
    MakeSubprojectCurrent(subproject);
}

void MakeStoredTaskCurrent(int16_t task) {
    Shared().CurrentTask.Set(task, CurrentTaskKey{});
}

}  // namespace kv
