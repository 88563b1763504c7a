#include "model/schedule/network_files.h"

#include <algorithm>
#include <string>

#include "app/shared_state.h"
#include "model/tasks/work_files.h"

namespace kv {

int16_t ReadPercentComplete(int32_t record) {
    return Work().all.resources.file().Word(record, kPercentCompleteOffset);
}

ScheduleNetwork LoadScheduleNetwork(PercentComplete percent) {
    const SharedState& shared = Shared();
    int32_t subprojects = std::clamp<int32_t>(shared.SubprojectCount, 0, 100);
    subprojects =
        std::min<int32_t>(subprojects, static_cast<int32_t>(shared.SubprojectTable.size()) - 1);
    std::vector<int16_t> counts(static_cast<size_t>(subprojects) + 1);
    for (int32_t s = 1; s <= subprojects; ++s) {
        counts[s] = static_cast<int16_t>(
            std::clamp<int32_t>(shared.SubprojectTable[s].NTasks, 0, kSlotRecords));
    }
    ScheduleNetwork network = ScheduleNetwork::WithCounts(counts);
    network.SubprojectNames.clear();
    for (const SubprojectEntry& entry : shared.SubprojectTable) {
        network.SubprojectNames.push_back(entry.Name);
    }
    network.ProjectStartDate = shared.ProjectStartDate;
    const WorkFileSet& all = Work().all;
    network.ForEachTask([&](int32_t record) {
        all.tasks.ReadInto(record, network.Tasks[record]);
        network.Links[record] = all.predecessors.Read(record);
        if (percent == PercentComplete::Read) {
            network.PercentComplete[record] = ReadPercentComplete(record);
        }
    });
    return network;
}

void StoreScheduleNetwork(const ScheduleNetwork& network) {
    WorkFileSet& all = Work().all;
    network.ForEachTask([&](int32_t record) {
        all.tasks.Write(record, network.Tasks[record]);
        all.predecessors.Write(record, network.Links[record]);
    });
    Shared().ProjectStartDate = network.ProjectStartDate;
}

}  // namespace kv
