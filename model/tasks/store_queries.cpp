/*
 * Answers questions about the current subproject by reading its records afresh at each call, with
 * TaskCount as the limit of the scans. The results are record numbers or flags, except that
 * FindLatestTaskEnd leaves its date in the shared task store state for others to read.
 */
#include "model/tasks/store_queries.h"

#include <algorithm>

#include "app/shared_state.h"
#include "model/tasks/task_store_state.h"
#include "model/tasks/work_files.h"

namespace kv {

int32_t CurrentTaskSlot() {
    const SharedState& shared = Shared();
    if (shared.CurrentTask < 1 || shared.CurrentTask > kSlotRecords) {
        return 0;
    }
    return SlotRecordNumber(shared.CurrentSubproject, shared.CurrentTask);
}

int16_t FindTaskById(int16_t id) {
    const RecordStore<TaskRecord>& tasks = Work().current.tasks;
    // One record reused: the reports ask this of every ID of every subproject.
    TaskRecord record;
    for (int32_t i = 1; i <= Shared().TaskCount; ++i) {
        tasks.ReadInto(i, record);
        if (record.ID == id) {
            return static_cast<int16_t>(i);
        }
    }
    return 0;
}

std::vector<int16_t> TasksInIdOrder(int16_t lastId) {
    const RecordStore<TaskRecord>& tasks = Work().current.tasks;
    std::vector<int16_t> taskOfId(static_cast<size_t>(std::max<int16_t>(lastId, 0)) + 1, 0);
    TaskRecord record;
    for (int32_t i = 1; i <= Shared().TaskCount; ++i) {
        tasks.ReadInto(i, record);
        // The first task to claim an ID keeps it, as in FindTaskById.
        if (record.ID >= 1 && record.ID <= lastId && taskOfId[record.ID] == 0) {
            taskOfId[record.ID] = static_cast<int16_t>(i);
        }
    }
    // Zeros mark unclaimed IDs and the unused place 0. Tasks 1 to 3 with IDs 3, 1, 3 and lastId 4
    // give 0, 2, 0, 1, 0, which leaves 2, 1.
    std::erase(taskOfId, 0);
    return taskOfId;
}

int16_t TaskHasPredecessors(int16_t task) {
    if (task < 1 || task > Shared().TaskCount) {
        return 0;
    }
    const PredecessorRecord record = Work().current.predecessors.Read(task);
    return std::ranges::any_of(record.Slots(), [](int16_t value) { return value >= 1; }) ? -1 : 0;
}

void FindLatestTaskEnd() {
    const RecordStore<TaskRecord>& tasks = Work().current.tasks;
    double latest = tasks.Read(1).Start;
    for (int32_t i = 1; i <= Shared().TaskCount; ++i) {
        double end = tasks.Read(i).End;
        if (end > latest) {
            latest = end;
        }
    }
    TaskStore().SubprojectLatestEnd = latest;
}

}  // namespace kv
