#include "model/schedule/link_repair.h"

#include "model/schedule/network_files.h"
#include "model/schedule/reschedule.h"
#include "model/schedule/schedule_pass.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// Clears slots 1 to 5; true when one held a value.
bool ClearPredecessors(PredecessorRecord& links) {
    bool cleared = false;
    for (int slot = 1; slot <= PredecessorRecord::kSlots; ++slot) {
        cleared = cleared || links.words[slot] != 0;
        links.words[slot] = 0;
    }
    return cleared;
}

// Whether the network keeps a dependency cycle with the task's predecessors emptied. Such a
// trial fails whatever the pass does, so the pass need not run for it.
bool CycleRemainsWithout(ScheduleNetwork& links, int32_t record) {
    const PredecessorRecord kept = links.Links[record];
    ClearPredecessors(links.Links[record]);
    const bool cycle = HasNoDependencyCycle(links) != -1;
    links.Links[record] = kept;
    return cycle;
}

}  // namespace

int16_t CountRepairTasks() {
    return static_cast<int16_t>(LoadScheduleNetwork(PercentComplete::Skip).TotalTasks());
}

std::optional<LinkCulprit> FindLinkCulprit(const std::function<void()>& beforeTask) {
    // The links as the scan starts; a failed trial puts every record back, so they stay true.
    ScheduleNetwork links = LoadScheduleNetwork(PercentComplete::Skip);
    RecordStore<PredecessorRecord>& predecessors = Work().all.predecessors;
    for (int32_t s = 1; s <= links.SubprojectCount; ++s) {
        for (int32_t t = 1; t <= links.TaskCounts[s]; ++t) {
            beforeTask();
            const int32_t record = SlotRecordNumber(s, t);
            if (CycleRemainsWithout(links, record)) {
                continue;
            }
            const PredecessorRecord kept = predecessors.Read(record);
            PredecessorRecord trial = kept;
            ClearPredecessors(trial);
            predecessors.Write(record, trial);
            if (Reschedule() == -1) {
                return LinkCulprit{static_cast<int16_t>(s), static_cast<int16_t>(t)};
            }
            predecessors.Write(record, kept);
        }
    }
    return std::nullopt;
}

bool DeleteAllLinks(const std::function<void()>& beforeTask) {
    const ScheduleNetwork counts = LoadScheduleNetwork(PercentComplete::Skip);
    RecordStore<PredecessorRecord>& predecessors = Work().all.predecessors;
    bool deleted = false;
    counts.ForEachTask([&](int32_t record) {
        beforeTask();
        PredecessorRecord links = predecessors.Read(record);
        deleted = ClearPredecessors(links) || deleted;
        predecessors.Write(record, links);
    });
    return deleted;
}

}  // namespace kv
