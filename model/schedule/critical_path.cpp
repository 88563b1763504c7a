#include "model/schedule/critical_path.h"

#include <vector>

namespace kv {

namespace {

bool EndsLater(const TaskRecord& task, double end, int16_t endUnit) {
    return task.End > end || (task.End == end && task.EndUnit > endUnit);
}

bool EndsAt(const TaskRecord& task, double end, int16_t endUnit) {
    return task.End == end && task.EndUnit == endUnit;
}

}  // namespace

void MarkCriticalPath(ScheduleNetwork& network, const PassSettings& settings) {
    int slots = PredecessorSlotsRead(settings.LevellingEnabled);
    int16_t all = settings.CriticalPath == CriticalPathOption::AllCritical ? -1 : 0;
    double latest = 0;
    int16_t latestUnit = 0;
    int32_t latestRecord = 0;
    network.ForEachTask([&](int32_t record) {
        TaskRecord& task = network.Tasks[record];
        task.Critical = all;
        if (EndsLater(task, latest, latestUnit)) {
            latest = task.End;
            latestUnit = task.EndUnit;
            latestRecord = record;
        }
    });
    bool walk = settings.CriticalPath == CriticalPathOption::Normal ||
                settings.CriticalPath == CriticalPathOption::Important;
    if (!walk || network.TotalTasks() == 0) {
        return;
    }

    // When no task ends after day 0, the tasks that end on day 0, unit 0 head the chains.
    std::vector<int32_t> heads;
    heads.reserve(kMaxChainHeads);
    if (latestRecord != 0) {
        heads.push_back(latestRecord);
    }
    network.ForEachTask([&](int32_t record) {
        if (record != latestRecord && heads.size() < kMaxChainHeads &&
            EndsAt(network.Tasks[record], latest, latestUnit)) {
            heads.push_back(record);
        }
    });
    if (heads.empty()) {
        return;
    }

    // Links without a cycle make every chain shorter than the project; a longer walk is
    // going round a cycle that a levelling predecessor closed, and that chain ends there.
    int32_t longestChain = network.TotalTasks();
    size_t j = 0;
    int32_t current = heads[0];
    int32_t steps = 0;
    while (true) {
        network.Tasks[current].Critical = -1;
        int32_t s = ScheduleNetwork::SubprojectOf(current);
        const PredecessorRecord& links = network.Links[current];
        double best = 0;
        int16_t bestUnit = 0;
        int32_t bestRecord = 0;
        for (int m = 1; m <= slots; ++m) {
            int32_t predecessor = links.words[m] > 0 ? network.Decode(s, links.words[m]).record : 0;
            if (predecessor != 0 && EndsLater(network.Tasks[predecessor], best, bestUnit)) {
                best = network.Tasks[predecessor].End;
                bestUnit = network.Tasks[predecessor].EndUnit;
                bestRecord = predecessor;
            }
        }
        if (bestRecord == 0 || ++steps > longestChain) {
            if (j + 1 >= heads.size()) {
                return;
            }
            current = heads[++j];
            steps = 0;
            continue;
        }
        for (int m = 1; m <= slots; ++m) {
            int32_t predecessor = links.words[m] > 0 ? network.Decode(s, links.words[m]).record : 0;
            if (predecessor != 0 && predecessor != bestRecord && heads.size() < kMaxChainHeads &&
                EndsAt(network.Tasks[predecessor], best, bestUnit)) {
                heads.push_back(predecessor);
            }
        }
        current = bestRecord;
    }
}

}  // namespace kv
