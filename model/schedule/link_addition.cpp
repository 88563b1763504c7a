/*
 * Writes the value first and then tests the whole network for a cycle, so the backup has to be
 * taken before anything is written.
 */
#include "model/schedule/link_addition.h"

#include "app/shared_state.h"
#include "model/schedule/schedule_operations.h"
#include "model/tasks/schedule_backup.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

namespace kv {

Result<LinkAddition> AddPredecessorValue(int16_t subproject, int16_t task, int16_t value) {
    if (Status backedUp = BackupPredecessors(); !backedUp) {
        return Error{backedUp.error()};
    }
    WorkFiles& work = Work();
    const int32_t record = SlotRecordNumber(subproject, task);
    PredecessorRecord links = work.all.predecessors.Read(record);
    const int slot = links.LowestEmptySlot();
    // Slot 0 means that no slot is empty.
    if (slot == 0) {
        return LinkAddition::AllSlotsFull;
    }
    links.words[slot] = value;
    work.all.predecessors.Write(record, links);
    const int16_t current = Shared().CurrentSubproject;
    // The current subproject is held in a second set, indexed by task instead of record, and both
    // must agree.
    if (subproject == current) {
        work.current.predecessors.Write(task, links);
    }
    if (HasNoDependencyCycle() == 0) {
        static_cast<void>(RestorePredecessors());
        // Reloads the current set from the restored files, which drops the value written there as
        // well.
        LoadSubproject(current);
        return LinkAddition::WouldMakeCycle;
    }
    return LinkAddition::Added;
}

}  // namespace kv
