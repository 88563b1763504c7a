/*
 * Visits the subprojects one after another through the shared current set, moving the start of
 * each unlinked task onto a working date. Each slot is loaded, edited and stored before the next
 * load replaces it.
 */
#include "model/tasks/align_tasks.h"

#include <algorithm>

#include "app/shared_state.h"
#include "model/calendar/working_days.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// An interlock to another subproject is positive too, so it counts as a link.
bool HasPredecessor(const PredecessorRecord& links) {
    return std::ranges::any_of(links.Slots(), [](int16_t value) { return value > 0; });
}

}  // namespace

void AlignTasksToWorkingDays() {
    SharedState& shared = Shared();
    const int16_t remembered = shared.CurrentSubproject;
    // The loop's loads overwrite the current set, so its unsaved edits must reach their slot
    // first.
    StoreSubproject(remembered);
    WorkFileSet& current = Work().current;
    // Subprojects count from 1, so a table of 5 entries reaches subproject 4 at most.
    const int16_t subprojects = std::min<int16_t>(
        shared.SubprojectCount, static_cast<int16_t>(shared.SubprojectTable.size() - 1));
    for (int16_t s = 1; s <= subprojects; ++s) {
        const int16_t count = shared.SubprojectTable[s].NTasks;
        if (count <= 0) {
            continue;
        }
        LoadSubproject(s);
        for (int16_t j = 1; j <= std::min<int16_t>(count, kSlotRecords); ++j) {
            if (HasPredecessor(current.predecessors.Read(j))) {
                continue;
            }
            TaskRecord task = current.tasks.Read(j);
            task.Start = NextWorkingDate(Calendar(), task.Start, 0);
            current.tasks.Write(j, task);
        }
        StoreSubproject(s);
    }
    shared.CurrentSubproject = remembered;
    LoadSubproject(remembered);
}

}  // namespace kv
