/*
 * Both queries scan predecessor records in turn and stop at the first match. One looks for the
 * plain task number in the current set, the other for an interlock value in the all-subproject
 * file.
 */
#include "model/planning/predecessor_queries.h"

#include "app/shared_state.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/work_files.h"

namespace kv {

int16_t IsAnyonesPredecessor(int16_t task) {
    const int16_t count = Shared().TaskCount;
    for (int16_t slot = 1; slot <= count; ++slot) {
        if (Work().current.predecessors.Read(slot).SlotOf(task) != 0) {
            return -1;
        }
    }
    return 0;
}

int16_t IsLinkedFromOtherSubproject(int16_t task) {
    const SharedState& shared = Shared();
    // The interlock value carries the subproject as well, so equal task numbers of different
    // subprojects stay apart.
    const int32_t key = InterlockValue(shared.CurrentSubproject, task);
    for (int16_t subproject = 1; subproject <= shared.SubprojectCount; ++subproject) {
        const int16_t count = shared.SubprojectTable[static_cast<size_t>(subproject)].NTasks;
        for (int16_t slot = 1; slot <= count; ++slot) {
            if (Work().all.predecessors.Read(SlotRecordNumber(subproject, slot)).SlotOf(key) != 0) {
                return -1;
            }
        }
    }
    return 0;
}

}  // namespace kv
