/*
 * Moves schedule records between the all-subproject work files and a ScheduleNetwork in memory. A
 * plain load reads the records afresh, while a schedule run takes over the network the last run
 * left in Schedule().HeldNetwork and rereads only what the file stamps show as changed. Storing
 * compares the network with the records as they were taken and, while the stamps still match,
 * writes only the differences. Both halves rest on those stamps, so they are renewed after each
 * refresh and each store.
 */
#include "model/schedule/network_files.h"

#include <algorithm>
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
    // Entry 0 of the table is no subproject, so a table of 5 entries allows at most subprojects 1
    // to 4.
    subprojects =
        std::min<int32_t>(subprojects, static_cast<int32_t>(shared.SubprojectTable.size()) - 1);
    std::vector<int16_t> counts(static_cast<size_t>(subprojects) + 1);
    for (int32_t s = 1; s <= subprojects; ++s) {
        // A larger count would run on into the records of the next subproject.
        counts[s] = static_cast<int16_t>(
            std::clamp<int32_t>(shared.SubprojectTable[s].NTasks, 0, kSlotRecords));
    }
    return counts;
}

bool NamesMatchTable(const ScheduleNetwork& network) {
    const std::vector<SubprojectEntry>& table = Shared().SubprojectTable;
    // With both ends given, std::equal also compares the lengths, so a table that grew or shrank
    // does not match even when the shared names agree.
    return std::equal(
        network.SubprojectNames.begin(), network.SubprojectNames.end(), table.begin(), table.end(),
        [](const std::string& name, const SubprojectEntry& entry) { return name == entry.Name; });
}

// The held network serves while the project has the same subprojects and tasks; its records
// are read again where the files changed.
bool HeldNetworkFits(const HeldScheduleNetwork& held) {
    return held.Network.TaskCounts == SubprojectTaskCounts() && NamesMatchTable(held.Network);
}

struct RecordsToRead {
    bool Tasks = true;
    bool Links = true;
    PercentComplete Percent = PercentComplete::Read;
};

// Reads the records into the network's, reusing their texts' buffers.
void ReadRecords(ScheduleNetwork& network, RecordsToRead read) {
    const WorkFileSet& all = Work().all;
    network.ForEachTask([&](int32_t record) {
        if (read.Tasks) {
            all.tasks.ReadInto(record, network.Tasks[record]);
        }
        if (read.Links) {
            network.Links[record] = all.predecessors.Read(record);
        }
        if (read.Percent == PercentComplete::Read) {
            network.PercentComplete[record] = ReadPercentComplete(record);
        }
    });
}

// Reads again the task records changed since the file carried the stamp; every one when the
// file cannot tell which.
void ReadChangedTasks(ScheduleNetwork& network, RecordFileStamp since) {
    const auto& tasks = Work().all.tasks;
    auto read = [&](int32_t record) { tasks.ReadInto(record, network.Tasks[record]); };
    std::vector<RecordFile::RecordRange> changed;
    // A false return means the file cannot name its changes, so nothing in the list may be relied
    // on and every task is read.
    if (!tasks.file().ChangedSince(since, changed)) {
        network.ForEachTask(read);
        return;
    }
    for (const RecordFile::RecordRange& range : changed) {
        // A range may reach past the network's arrays: with 2 subprojects they end at record 400,
        // so a range of 20 from 390 is cut from 409 to 400.
        const int32_t last = std::min(range.first + range.count - 1, network.RecordCount());
        for (int32_t record = range.first; record <= last; ++record) {
            // Records beyond a subproject's task count belong to no task and are left alone, as a
            // full load leaves them.
            if (network.IsTask(record)) {
                read(record);
            }
        }
    }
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
    // Every entry's name is copied, even past SubprojectCount, because NamesMatchTable later
    // compares the whole table.
    for (size_t s = 0; s < shared.SubprojectTable.size(); ++s) {
        network.SubprojectNames[s] = shared.SubprojectTable[s].Name;
    }
    network.ProjectStartDate = shared.ProjectStartDate;
    // Tasks and links keep their default of being read. With Skip, percent complete stays 0 for
    // every record.
    ReadRecords(network, {.Percent = percent});
    return network;
}

void StoreScheduleNetwork(ScheduleNetwork& network, TakenRecords* asTaken) {
    WorkFileSet& all = Work().all;
    // Another write to either file since the records were taken makes the comparison with them
    // worthless, so everything is then written. Without asTaken the same full write happens.
    const bool filesAsTaken = asTaken != nullptr &&
                              asTaken->TasksStamp == all.tasks.file().Stamp() &&
                              asTaken->PredecessorsStamp == all.predecessors.file().Stamp();
    // Records past a file's end read as empty ones: they are written whatever they hold.
    const int32_t tasksHeld = all.tasks.RecordCount();
    const int32_t linksHeld = all.predecessors.RecordCount();
    if (filesAsTaken) {
        for (const ChangedTask& changed : network.ChangedTasks) {
            const TaskRecord& task = network.Tasks[changed.Record];
            // A task that was changed and then changed back, say Duration 5 to 7 to 5, equals its
            // first noted state and needs no write.
            if (TaskRunFields::Of(task) != changed.Before) {
                all.tasks.Write(changed.Record, task);
            }
        }
    }
    network.ForEachTask([&](int32_t record) {
        if (!filesAsTaken || record > tasksHeld) {
            all.tasks.Write(record, network.Tasks[record]);
        }
        const PredecessorRecord& links = network.Links[record];
        // The order of these tests matters: filesAsTaken is true only when asTaken is not null, so
        // the last test never dereferences a null pointer.
        if (!filesAsTaken || record > linksHeld || links != asTaken->Links[record]) {
            all.predecessors.Write(record, links);
            if (asTaken != nullptr) {
                asTaken->Links[record] = links;
            }
        }
    });
    network.ForgetTaskChanges();
    if (asTaken != nullptr) {
        // Taken after the last write, so that the next run compares against the files as this
        // store left them.
        asTaken->TakeStamps();
    }
    Shared().ProjectStartDate = network.ProjectStartDate;
}

TakenScheduleNetwork TakeScheduleNetwork() {
    // Taken out, so that a run started while another lets events run reads its own.
    std::optional<HeldScheduleNetwork> held = std::move(Schedule().HeldNetwork);
    // A moved-from optional still counts as holding a value, so it has to be emptied explicitly.
    Schedule().HeldNetwork.reset();
    TakenScheduleNetwork taken;
    if (!held || !HeldNetworkFits(*held)) {
        taken.Network = LoadScheduleNetwork(PercentComplete::Read);
        taken.AsTaken = TakenRecords::Of(taken.Network);
    } else {
        const WorkFileSet& all = Work().all;
        const bool tasksChanged = held->Records.TasksStamp != all.tasks.file().Stamp();
        const bool linksChanged =
            held->Records.PredecessorsStamp != all.predecessors.file().Stamp();
        const bool percentChanged = held->Resources != all.resources.file().Stamp();
        taken.Network = std::move(held->Network);
        taken.AsTaken = std::move(held->Records);
        // The graph was built from the old predecessor records; once those change it stays empty
        // here and has to be built anew.
        if (!linksChanged) {
            taken.Links = std::move(held->Links);
        }
        if (tasksChanged) {
            // Needs the stamp from the last store, so it must run before TakeStamps below replaces
            // it.
            ReadChangedTasks(taken.Network, taken.AsTaken.TasksStamp);
        }
        ReadRecords(taken.Network,
                    {.Tasks = false,
                     .Links = linksChanged,
                     .Percent = percentChanged ? PercentComplete::Read : PercentComplete::Skip});
        // The comparison copy follows the reread links; otherwise the store would take outside
        // edits for changes made by the run.
        if (linksChanged) {
            taken.AsTaken.Links = taken.Network.Links;
        }
        taken.AsTaken.TakeStamps();
        taken.Network.ProjectStartDate = Shared().ProjectStartDate;
    }
    taken.Resources = Work().all.resources.file().Stamp();
    return taken;
}

void StoreAndKeepScheduleNetwork(TakenScheduleNetwork taken) {
    // Storing comes before the moves because it brings AsTaken up to date. Resources keeps the
    // stamp from the taking, so a resource file changed during the run is noticed next time.
    StoreScheduleNetwork(taken.Network, &taken.AsTaken);
    Schedule().HeldNetwork = HeldScheduleNetwork{std::move(taken.Network), std::move(taken.AsTaken),
                                                 taken.Resources, std::move(taken.Links)};
}

}  // namespace kv
