#include "model/tasks/subproject_slots.h"

#include <algorithm>
#include <array>

#include "app/shared_state.h"
#include "model/tasks/current_subproject.h"
#include "model/tasks/task_store_state.h"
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

enum class Direction { Load, Store };

// Copies records 1 to count of one file between the current set and subproject's slot; a copy
// that the last one between the two left equal, with neither file changed since, is skipped.
template <class Record>
void CopySlotRecords(Direction direction, RecordStore<Record>& current, RecordStore<Record>& all,
                     int16_t subproject, int32_t count, SlotCopy& last) {
    RecordFile& currentFile = current.file();
    RecordFile& allFile = all.file();
    if (last == SlotCopy{subproject, count, currentFile.Stamp(), allFile.Stamp()}) {
        return;
    }
    const int32_t slot = SlotRecordNumber(subproject, 1);
    if (direction == Direction::Load) {
        currentFile.CopyRecords(allFile, slot, 1, count);
    } else {
        allFile.CopyRecords(currentFile, 1, slot, count);
    }
    // A copy from past the end of a file grows the other with zero records, which a copy back
    // would grow this one by: the copy is remembered only where both hold the records.
    const bool bothHold =
        currentFile.RecordCount() >= count && allFile.RecordCount() >= slot - 1 + count;
    last =
        bothHold ? SlotCopy{subproject, count, currentFile.Stamp(), allFile.Stamp()} : SlotCopy{};
}

// The records of every file of a subproject; the labels are those of its rows.
void CopySlot(Direction direction, int16_t subproject, int32_t tasks, int32_t rows) {
    WorkFiles& work = Work();
    std::array<SlotCopy, 5>& copies = TaskStore().CurrentSetCopies;
    CopySlotRecords(direction, work.current.tasks, work.all.tasks, subproject, tasks, copies[0]);
    CopySlotRecords(direction, work.current.notes, work.all.notes, subproject, tasks, copies[1]);
    CopySlotRecords(direction, work.current.predecessors, work.all.predecessors, subproject, tasks,
                    copies[2]);
    CopySlotRecords(direction, work.current.resources, work.all.resources, subproject, tasks,
                    copies[3]);
    CopySlotRecords(direction, work.current.labels, work.all.labels, subproject, rows, copies[4]);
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
    const int32_t rows = RecordsToCopy(shared.LabelRowCount);
    CopySlot(Direction::Load, subproject, RecordsToCopy(shared.TaskCount), rows);
    WorkFiles& work = Work();
    // The rows below still hold what the subproject loaded before left there, and a task
    // placed below the last titled row raises the row count over them: they become blank.
    static const std::string blank = LabelRecord{}.Encode();
    const int32_t held = std::min(work.current.labels.RecordCount(), kSlotRecords);
    for (int32_t row = rows + 1; row <= held; ++row) {
        work.current.labels.WriteBytes(row, blank);
    }
    // Those rows lie past the ones copied, which stay equal to the slot's.
    TaskStore().CurrentSetCopies[4].Current = work.current.labels.file().Stamp();
}

void StoreSubproject(int16_t subproject) {
    if (!IsTableEntry(subproject)) {
        return;
    }
    SharedState& shared = Shared();
    SubprojectEntry& entry = shared.SubprojectTable[subproject];
    entry.NTasks = shared.TaskCount;
    entry.NRows = shared.LabelRowCount;
    CopySlot(Direction::Store, subproject, RecordsToCopy(shared.TaskCount),
             RecordsToCopy(shared.LabelRowCount));
}

void SettleOnSummarySubproject() {
    SharedState& shared = Shared();
    if (shared.CurrentSubproject > shared.SubprojectCount) {
        shared.CurrentSubproject = shared.SavedCurrentSubproject;
        LoadSubproject(shared.CurrentSubproject);
        MakeStoredTaskCurrent(1);
    }
    if (shared.CurrentSubproject < 1) {
        shared.CurrentSubproject = 1;
        MakeStoredTaskCurrent(1);
    }
    if (shared.CurrentTask == 0) {
        MakeStoredTaskCurrent(1);
    }
}

}  // namespace kv
