#include "model/tasks/subproject_slots.h"

#include <algorithm>

#include "app/shared_state.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// A number that names no entry of the table does nothing, and a count is never copied
// beyond the slot, so a bad number or count cannot spill into another subproject's records.
bool IsTableEntry(int16_t subproject) {
    return subproject >= 1 && static_cast<size_t>(subproject) < Shared().SubprojectTable.size();
}

int32_t RecordsToCopy(int16_t count) {
    return std::clamp<int32_t>(count, 0, kSlotRecords);
}

template <class Record>
void CopyRecords(const RecordStore<Record>& from, int32_t fromFirst, RecordStore<Record>& to,
                 int32_t toFirst, int32_t count) {
    to.file().CopyRecords(from.file(), fromFirst, toFirst, count);
}

}  // namespace

void LoadSubproject(int16_t subproject) {
    if (!IsTableEntry(subproject)) {
        return;
    }
    SharedState& shared = Shared();
    const SubprojectEntry& entry = shared.SubprojectTable[subproject];
    shared.TaskCount = entry.NTasks;
    shared.LabelRowCount = entry.NRows;
    WorkFiles& work = Work();
    int32_t slot = SlotRecordNumber(subproject, 1);
    int32_t tasks = RecordsToCopy(shared.TaskCount);
    CopyRecords(work.all.tasks, slot, work.current.tasks, 1, tasks);
    CopyRecords(work.all.notes, slot, work.current.notes, 1, tasks);
    CopyRecords(work.all.predecessors, slot, work.current.predecessors, 1, tasks);
    CopyRecords(work.all.resources, slot, work.current.resources, 1, tasks);
    const int32_t rows = RecordsToCopy(shared.LabelRowCount);
    CopyRecords(work.all.labels, slot, work.current.labels, 1, rows);
    // The rows below still hold what the subproject loaded before left there, and a task
    // placed below the last titled row raises the row count over them: they become blank.
    static const std::string blank = LabelRecord{}.Encode();
    const int32_t held = std::min(work.current.labels.RecordCount(), kSlotRecords);
    for (int32_t row = rows + 1; row <= held; ++row) {
        work.current.labels.WriteBytes(row, blank);
    }
}

void StoreSubproject(int16_t subproject) {
    if (!IsTableEntry(subproject)) {
        return;
    }
    ComputeAllUsageFactors();
    SharedState& shared = Shared();
    SubprojectEntry& entry = shared.SubprojectTable[subproject];
    entry.NTasks = shared.TaskCount;
    entry.NRows = shared.LabelRowCount;
    WorkFiles& work = Work();
    int32_t slot = SlotRecordNumber(subproject, 1);
    int32_t tasks = RecordsToCopy(shared.TaskCount);
    CopyRecords(work.current.tasks, 1, work.all.tasks, slot, tasks);
    CopyRecords(work.current.notes, 1, work.all.notes, slot, tasks);
    CopyRecords(work.current.predecessors, 1, work.all.predecessors, slot, tasks);
    CopyRecords(work.current.resources, 1, work.all.resources, slot, tasks);
    CopyRecords(work.current.labels, 1, work.all.labels, slot, RecordsToCopy(shared.LabelRowCount));
}

}  // namespace kv
