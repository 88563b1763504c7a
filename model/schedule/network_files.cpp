#include "model/schedule/network_files.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/shared_state.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// The task counts of subprojects 1 to SubprojectCount (at most 100) of the subproject table.
std::vector<int16_t> SubprojectTaskCounts() {
    const SharedState& shared = Shared();
    int32_t subprojects = std::clamp<int32_t>(shared.SubprojectCount, 0, 100);
    subprojects =
        std::min<int32_t>(subprojects, static_cast<int32_t>(shared.SubprojectTable.size()) - 1);
    std::vector<int16_t> counts(static_cast<size_t>(subprojects) + 1);
    for (int32_t s = 1; s <= subprojects; ++s) {
        counts[s] = static_cast<int16_t>(
            std::clamp<int32_t>(shared.SubprojectTable[s].NTasks, 0, kSlotRecords));
    }
    return counts;
}

bool NamesMatchTable(const ScheduleNetwork& network) {
    const std::vector<SubprojectEntry>& table = Shared().SubprojectTable;
    return std::equal(
        network.SubprojectNames.begin(), network.SubprojectNames.end(), table.begin(), table.end(),
        [](const std::string& name, const SubprojectEntry& entry) { return name == entry.Name; });
}

bool HeldNetworkFits(const HeldScheduleNetwork& held) {
    const WorkFileSet& all = Work().all;
    return held.Tasks == all.tasks.file().Stamp() &&
           held.Predecessors == all.predecessors.file().Stamp() &&
           held.Network.TaskCounts == SubprojectTaskCounts() && NamesMatchTable(held.Network);
}

}  // namespace

int16_t ReadPercentComplete(int32_t record) {
    return Work().all.resources.file().Word(record, kPercentCompleteOffset);
}

ScheduleNetwork LoadScheduleNetwork(PercentComplete percent) {
    const SharedState& shared = Shared();
    ScheduleNetwork network = ScheduleNetwork::WithCounts(SubprojectTaskCounts());
    // Assigned over the blank names, whose buffers the names reuse.
    network.SubprojectNames.resize(shared.SubprojectTable.size());
    for (size_t s = 0; s < shared.SubprojectTable.size(); ++s) {
        network.SubprojectNames[s] = shared.SubprojectTable[s].Name;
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

ScheduleNetwork TakeScheduleNetwork() {
    // Taken out, so that a run started while another lets events run reads its own.
    std::optional<HeldScheduleNetwork> held = std::move(Schedule().HeldNetwork);
    Schedule().HeldNetwork.reset();
    if (!held || !HeldNetworkFits(*held)) {
        return LoadScheduleNetwork(PercentComplete::Read);
    }
    ScheduleNetwork network = std::move(held->Network);
    network.ProjectStartDate = Shared().ProjectStartDate;
    network.ForEachTask(
        [&](int32_t record) { network.PercentComplete[record] = ReadPercentComplete(record); });
    return network;
}

void StoreAndKeepScheduleNetwork(ScheduleNetwork network) {
    StoreScheduleNetwork(network);
    const WorkFileSet& all = Work().all;
    const RecordFileStamp tasks = all.tasks.file().Stamp();
    const RecordFileStamp predecessors = all.predecessors.file().Stamp();
    Schedule().HeldNetwork = HeldScheduleNetwork{std::move(network), tasks, predecessors};
}

}  // namespace kv
