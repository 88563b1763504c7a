#pragma once
// The task store's own variables, reached through TaskStore() once a Program (or a test's
// scope) has installed them.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/record_file.h"
#include "records/cost_records.h"
#include "records/task_bundle.h"

namespace kv {

// The project lists and the stored task items as the last refresh of every task item from the
// lists left them: a refresh of the same again would change nothing.
struct SyncedProjectLists {
    RecordFileStamp TaskResources;
    std::vector<int16_t> TaskCounts;
    std::vector<CostItem> Resources;
    std::vector<CostItem> Expenditures;
    int16_t ResourceCount = 0;
    int16_t CommonExpenditureCount = 0;
    int16_t MaxResources = 0;
    int16_t MaxCommonExpenditures = 0;
    friend bool operator==(const SyncedProjectLists&, const SyncedProjectLists&) = default;
};

// A file of the current set as a copy of records 1 to Count of a subproject's slot: the last
// load or store between the two left those records equal, and the stamps show whether either
// file changed since.
struct SlotCopy {
    int16_t Subproject = 0;
    int32_t Count = 0;
    RecordFileStamp Current;
    RecordFileStamp Slot;
    friend bool operator==(const SlotCopy&, const SlotCopy&) = default;
};

struct TaskStoreState {
    // The latest end of the current subproject's tasks, as FindLatestTaskEnd found it.
    double SubprojectLatestEnd = 0;
    // The one task that copy and paste carry; CopyBufferFilled says whether it holds one.
    TaskBundle TaskCopyBuffer;
    // Set by SyncTaskItemsWithProjectLists after it walked every task.
    std::optional<SyncedProjectLists> ListsSynced;
    // The current set's tasks, notes, predecessors, resources and labels as copies of a slot,
    // so that a load or store that would copy records already equal skips them.
    std::array<SlotCopy, 5> CurrentSetCopies;

    void reset() { *this = TaskStoreState{}; }
};

TaskStoreState& TaskStore();

// Installs a state for as long as it lives and puts the previous one back at its end.
class TaskStoreScope {
  public:
    explicit TaskStoreScope(TaskStoreState& state);
    ~TaskStoreScope();
    TaskStoreScope(const TaskStoreScope&) = delete;
    TaskStoreScope& operator=(const TaskStoreScope&) = delete;

  private:
    TaskStoreState* previous_;
};

}  // namespace kv
