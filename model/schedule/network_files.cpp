#include "model/schedule/network_files.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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

// Equal records can differ in their bytes: a date of -0 equals one of 0.
bool EncodesAlike(const TaskRecord& a, const TaskRecord& b) {
    auto bits = [](double value) { return std::bit_cast<uint64_t>(value); };
    return a == b && bits(a.Start) == bits(b.Start) && bits(a.End) == bits(b.End) &&
           bits(a.ProgressDate) == bits(b.ProgressDate);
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

void StoreScheduleNetwork(const ScheduleNetwork& network, const HeldScheduleNetwork* filesHeld) {
    WorkFileSet& all = Work().all;
    const bool filesStillHold = filesHeld != nullptr &&
                                filesHeld->Tasks == all.tasks.file().Stamp() &&
                                filesHeld->Predecessors == all.predecessors.file().Stamp();
    network.ForEachTask([&](int32_t record) {
        const TaskRecord& task = network.Tasks[record];
        if (!filesStillHold || !EncodesAlike(task, filesHeld->Network.Tasks[record])) {
            all.tasks.Write(record, task);
        }
        const PredecessorRecord& links = network.Links[record];
        if (!filesStillHold || links != filesHeld->Network.Links[record]) {
            all.predecessors.Write(record, links);
        }
    });
    Shared().ProjectStartDate = network.ProjectStartDate;
}

TakenScheduleNetwork TakeScheduleNetwork() {
    // Taken out, so that a run started while another lets events run reads its own.
    std::optional<HeldScheduleNetwork> held = std::move(Schedule().HeldNetwork);
    Schedule().HeldNetwork.reset();
    if (!held || !HeldNetworkFits(*held)) {
        return {LoadScheduleNetwork(PercentComplete::Read), std::nullopt, std::nullopt};
    }
    std::optional<LinkGraph> links = std::move(held->Links);
    TakenScheduleNetwork taken{held->Network, std::move(held), std::move(links)};
    ScheduleNetwork& network = taken.Network;
    network.ProjectStartDate = Shared().ProjectStartDate;
    network.ForEachTask(
        [&](int32_t record) { network.PercentComplete[record] = ReadPercentComplete(record); });
    return taken;
}

void StoreAndKeepScheduleNetwork(TakenScheduleNetwork taken) {
    StoreScheduleNetwork(taken.Network, taken.FilesHeld ? &*taken.FilesHeld : nullptr);
    const WorkFileSet& all = Work().all;
    const RecordFileStamp tasks = all.tasks.file().Stamp();
    const RecordFileStamp predecessors = all.predecessors.file().Stamp();
    Schedule().HeldNetwork =
        HeldScheduleNetwork{std::move(taken.Network), tasks, predecessors, std::move(taken.Links)};
}

}  // namespace kv
