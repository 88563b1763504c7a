#include "model/schedule/critical_path.h"

#include <algorithm>
#include <array>
#include <cstddef>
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
    bool walk = settings.CriticalPath == CriticalPathOption::Normal ||
                settings.CriticalPath == CriticalPathOption::Important;
    // The first task with the latest end heads the chains, then the tasks after it that end
    // with it; when no task ends after day 0, the tasks that end on day 0, unit 0. A task
    // that ends later than all before it takes the head and drops the ties gathered so far.
    double latest = 0;
    int16_t latestUnit = 0;
    int32_t latestRecord = 0;
    std::vector<int32_t> tiedHeads;
    // Tasks an earlier run marked keep their mark until the walks are done, so that a task
    // marked again is no change.
    std::vector<int32_t> keptMarks;
    network.ForEachTask([&](int32_t record) {
        TaskRecord& task = network.Tasks[record];
        if (walk && task.Critical == -1) {
            keptMarks.push_back(record);
        } else if (task.Critical != all) {
            network.NoteTaskChange(record);
            task.Critical = all;
        }
        if (EndsLater(task, latest, latestUnit)) {
            latest = task.End;
            latestUnit = task.EndUnit;
            latestRecord = record;
            tiedHeads.clear();
        } else if (walk && EndsAt(task, latest, latestUnit)) {
            tiedHeads.push_back(record);
        }
    });
    if (!walk || network.TotalTasks() == 0) {
        return;
    }

    // The walk reaches many tasks again from other heads: each task's step (the predecessor
    // that ends latest and those that tie with it) is found once.
    struct Step {
        int32_t best = -1;  // -1 until found; 0 when the chain ends here
        int32_t tiesBegin = 0;
        int32_t tiesEnd = 0;
        // The first task from here down the chain whose step has ties; 0 when none has, -1
        // until found.
        int32_t firstTied = -1;
        // The walk (its head's index) that first went through the task; -1 before one did.
        int32_t walk = -1;
    };
    std::vector<Step> steps;
    auto walkChains = [&] {
        std::vector<int32_t> heads;
        heads.reserve(kMaxChainHeads);
        if (latestRecord != 0) {
            heads.push_back(latestRecord);
        }
        heads.insert(heads.end(), tiedHeads.begin(),
                     tiedHeads.begin() + static_cast<ptrdiff_t>(std::min(
                                             tiedHeads.size(), kMaxChainHeads - heads.size())));
        if (heads.empty()) {
            return;
        }

        steps.resize(static_cast<size_t>(network.RecordCount()) + 1);
        std::vector<int32_t> ties;
        auto stepOf = [&](int32_t record) -> const Step& {
            Step& step = steps[record];
            if (step.best >= 0) {
                return step;
            }
            int32_t s = ScheduleNetwork::SubprojectOf(record);
            const PredecessorRecord& links = network.Links[record];
            std::array<int32_t, PredecessorRecord::kLevellingSlot> predecessors{};
            int count = 0;
            for (int m = 1; m <= slots; ++m) {
                int32_t predecessor =
                    links.words[m] > 0 ? network.Decode(s, links.words[m]).record : 0;
                if (predecessor != 0) {
                    predecessors[count++] = predecessor;
                }
            }
            double best = 0;
            int16_t bestUnit = 0;
            step.best = 0;
            for (int i = 0; i < count; ++i) {
                if (EndsLater(network.Tasks[predecessors[i]], best, bestUnit)) {
                    best = network.Tasks[predecessors[i]].End;
                    bestUnit = network.Tasks[predecessors[i]].EndUnit;
                    step.best = predecessors[i];
                }
            }
            step.tiesBegin = static_cast<int32_t>(ties.size());
            for (int i = 0; i < count && step.best != 0; ++i) {
                if (predecessors[i] != step.best &&
                    EndsAt(network.Tasks[predecessors[i]], best, bestUnit)) {
                    ties.push_back(predecessors[i]);
                }
            }
            step.tiesEnd = static_cast<int32_t>(ties.size());
            return step;
        };

        // Follows the task's chain: only for a task whose chain ends without a cycle.
        std::vector<int32_t> chain;
        auto firstTiedFrom = [&](int32_t record) {
            chain.clear();
            int32_t found = 0;
            for (int32_t task = record; task != 0;) {
                const Step& step = stepOf(task);
                if (step.firstTied >= 0) {
                    found = step.firstTied;
                    break;
                }
                chain.push_back(task);
                if (step.tiesBegin < step.tiesEnd) {
                    found = task;
                    break;
                }
                task = step.best;
            }
            for (int32_t task : chain) {
                steps[task].firstTied = found;
            }
            return found;
        };

        // Links without a cycle make every chain shorter than the project; a longer walk is
        // going round a cycle that a levelling predecessor closed, and that chain ends there.
        int32_t longestChain = network.TotalTasks();
        // A walk that reaches a task an earlier walk went through marks nothing new: the earlier
        // walk went on from it to the end of the same chain, unless a walk was cut short at a
        // cycle. It only adds the ties along that chain as heads, while there is room; once there
        // is none, it ends at any task walked through before.
        bool walksReachTheirEnd = true;
        auto addTies = [&](const Step& step) {
            for (int32_t i = step.tiesBegin; i < step.tiesEnd && heads.size() < kMaxChainHeads;
                 ++i) {
                heads.push_back(ties[i]);
            }
        };
        size_t j = 0;
        int32_t current = heads[0];
        int32_t chainSteps = 0;
        while (true) {
            const int32_t walk = steps[current].walk;
            const bool walkedBefore =
                walksReachTheirEnd && walk >= 0 &&
                (heads.size() >= kMaxChainHeads || walk < static_cast<int32_t>(j));
            if (walkedBefore) {
                // Before there is no room left, every walk went on to the end of its chain.
                int32_t tied = current;
                while (heads.size() < kMaxChainHeads && tied != 0 &&
                       (tied = firstTiedFrom(tied)) != 0) {
                    addTies(steps[tied]);
                    tied = steps[tied].best;
                }
            } else if (walk < 0) {
                steps[current].walk = static_cast<int32_t>(j);
            }
            if (network.Tasks[current].Critical != -1) {
                network.NoteTaskChange(current);
                network.Tasks[current].Critical = -1;
            }
            const Step& step = stepOf(current);
            if (walkedBefore || step.best == 0 || ++chainSteps > longestChain) {
                if (!walkedBefore && step.best != 0) {
                    walksReachTheirEnd = false;
                }
                if (j + 1 >= heads.size()) {
                    return;
                }
                current = heads[++j];
                chainSteps = 0;
                continue;
            }
            addTies(step);
            current = step.best;
        }
    };
    walkChains();
    // Marks of an earlier run on tasks no walk went through.
    for (int32_t record : keptMarks) {
        if (steps.empty() || steps[record].walk < 0) {
            network.NoteTaskChange(record);
            network.Tasks[record].Critical = all;
        }
    }
}

}  // namespace kv
