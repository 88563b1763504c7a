/*
 * Marks the project changed only when a cost edit leaves different data behind. Task records are
 * compared with the stored one before writing, and the project lists are compared as copies taken
 * before and after the edit.
 */
#include "ui/costs/cost_changes.h"

#include <algorithm>
#include <vector>

#include "app/shared_state.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// The entries from 1 to the count, as far as the list holds them.
std::vector<CostItem> UsedEntries(const std::vector<CostItem>& list, int16_t count) {
    // Entry 0 is not used, so a list of 5 has room for 4: a count of 3 gives entries 1 to 3, a
    // count of 9 gives 1 to 4. An empty list or a negative count gives none.
    const long room = std::max(0L, static_cast<long>(list.size()) - 1);
    const long used = std::clamp<long>(count, 0, room);
    return {list.begin() + std::min(1L, room), list.begin() + std::min(1L, room) + used};
}

struct ProjectLists {
    std::vector<CostItem> resources;
    std::vector<CostItem> expenditures;

    static ProjectLists Now() {
        const SharedState& shared = Shared();
        return {UsedEntries(shared.ProjectResources, shared.ResourceCount),
                UsedEntries(shared.CommonExpenditures, shared.CommonExpenditureCount)};
    }
    friend bool operator==(const ProjectLists&, const ProjectLists&) = default;
};

}  // namespace

void MarkProjectChanged() {
    Shared().ProjectChanged = -1;
}

void StoreTaskResources(int16_t task, const TaskResourceRecord& record) {
    RecordStore<TaskResourceRecord>& records = Work().current.resources;
    if (records.Read(task) == record) {
        return;
    }
    records.Write(task, record);
    MarkProjectChanged();
}

void EditProjectLists(const std::function<void()>& edit) {
    const ProjectLists before = ProjectLists::Now();
    edit();
    if (!(ProjectLists::Now() == before)) {
        MarkProjectChanged();
    }
}

}  // namespace kv
