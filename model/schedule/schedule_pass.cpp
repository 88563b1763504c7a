#include "model/schedule/schedule_pass.h"

#include <algorithm>

#include "base/fixed_text.h"
#include "model/schedule/alap_pass.h"
#include "model/schedule/critical_path.h"
#include "model/schedule/task_dates.h"

namespace kv {

namespace {

// The cached order fits when it lists every task of the project exactly once. Checking the
// entries (not only the total) keeps a run from waiting forever for a task the order lacks
// after tasks moved between subprojects without anyone marking the order stale.
bool OrderFits(const ScheduleNetwork& network, const ScheduleState& state, int32_t total) {
    const std::vector<ScheduleOrderEntry>& order = state.ScheduleOrder;
    if (order[1].Task == 0 || state.ScheduleOrderTaskCount != total) {
        return false;
    }
    std::vector<bool> listed(static_cast<size_t>(network.RecordCount()) + 1);
    for (int32_t k = 1; k <= total; ++k) {
        const ScheduleOrderEntry& entry = order[k];
        if (entry.Subproject < 1 || entry.Subproject > network.SubprojectCount ||
            entry.Task < 1 || entry.Task > network.TaskCounts[entry.Subproject]) {
            return false;
        }
        int32_t record = (entry.Subproject - 1) * 200 + entry.Task;
        if (listed[record]) {
            return false;
        }
        listed[record] = true;
    }
    return true;
}

void BuildOrderBySubproject(const ScheduleNetwork& network, ScheduleState& state) {
    int32_t k = 0;
    for (int32_t s = 1; s <= network.SubprojectCount; ++s) {
        for (int32_t t = 1; t <= network.TaskCounts[s]; ++t) {
            state.ScheduleOrder[++k] = {static_cast<int16_t>(s), static_cast<int16_t>(t)};
        }
    }
}

// Takes the value out of slot m: predecessor slots close up behind it, the levelling slot
// is cleared.
void RemoveSlot(PredecessorRecord& links, int m) {
    if (m <= kPredecessorSlots) {
        for (int i = m; i < kPredecessorSlots; ++i) {
            links.words[i] = links.words[i + 1];
        }
        links.words[kPredecessorSlots] = 0;
    } else {
        links.words[m] = 0;
    }
}

// One visit of task (s, t): removes the values that name no task up to the first
// predecessor that is not settled yet. True when the task is ready.
bool VisitPredecessors(ScheduleNetwork& network, int32_t s, int32_t record, int slots,
                       std::vector<std::string>& log) {
    PredecessorRecord& links = network.Links[record];
    bool loggedThisVisit = false;
    int m = 1;
    while (m <= slots) {
        int16_t value = links.words[m];
        if (value == 0) {
            ++m;
            continue;
        }
        PredecessorLink link = network.Decode(s, value);
        if (link.record != 0) {
            if (network.Links[link.record].words[kMarkWord] == 0) {
                return false;
            }
            ++m;
            continue;
        }
        if (!loggedThisVisit) {
            log.push_back(RemovalLogLine(network.Tasks[record].Description,
                                         network.SubprojectName(link.subproject)));
            loggedThisVisit = true;
        }
        RemoveSlot(links, m);
        if (m >= kPredecessorSlots) {
            ++m;
        }
    }
    return true;
}

}  // namespace

std::string RemovalLogLine(const std::string& description, const std::string& subprojectName) {
    std::string name = TrimBlanks(description);
    if (name.empty()) {
        name = "[ no name listed ]";
    }
    return name + " \\ " + TrimBlanks(subprojectName);
}

ScheduleRunResult ScheduleAllSubprojects(ScheduleNetwork& network, ScheduleState& state,
                                         const PassSettings& settings) {
    ScheduleRunResult run;
    int32_t total = network.TotalTasks();
    if (state.ScheduleOrder.size() < static_cast<size_t>(total) + 1) {
        state.ScheduleOrder.resize(static_cast<size_t>(total) + 1);
    }
    if (!OrderFits(network, state, total)) {
        BuildOrderBySubproject(network, state);
    }
    state.ScheduleOrderTaskCount = static_cast<int16_t>(total);
    network.ForEachTask([&](int32_t record) {
        network.Links[record].words[kMarkWord] = 0;
        if (network.Tasks[record].Start < network.ProjectStartDate) {
            network.ProjectStartDate = network.Tasks[record].Start;
        }
    });

    int slots = PredecessorSlotsRead(settings.LevellingEnabled);
    std::vector<ScheduleOrderEntry> computedOrder;
    computedOrder.reserve(static_cast<size_t>(total));
    int32_t previous = 0;
    while (true) {
        for (int32_t k = 1; k <= total; ++k) {
            ScheduleOrderEntry entry = state.ScheduleOrder[k];
            int32_t record = (entry.Subproject - 1) * 200 + entry.Task;
            PredecessorRecord& links = network.Links[record];
            if (links.words[kMarkWord] == -1) {
                continue;
            }
            bool hasPredecessors = std::any_of(links.words.begin() + 1,
                                               links.words.begin() + 1 + slots,
                                               [](int16_t value) { return value != 0; });
            if (hasPredecessors &&
                !VisitPredecessors(network, entry.Subproject, record, slots, run.RemovalLog)) {
                continue;
            }
            ComputeTaskDates(network, record, hasPredecessors ? 0 : -1, settings);
            links.words[kMarkWord] = -1;
            computedOrder.push_back(entry);
        }
        int32_t computed = static_cast<int32_t>(computedOrder.size());
        if (computed == total) {
            std::copy(computedOrder.begin(), computedOrder.end(), state.ScheduleOrder.begin() + 1);
            MarkCriticalPath(network, settings);
            run.Result = ScheduleAlapTasks(network, state, settings) == -1 ? -1 : 0;
            return run;
        }
        if (previous >= computed) {
            return run;
        }
        previous = computed;
    }
}

int16_t HasNoDependencyCycle(ScheduleNetwork& network) {
    // A task is marked once all its predecessors are; what stays unmarked depends on a cycle.
    // Counting the unmarked predecessors of each task finds the same marks as repeating
    // passes until none is added, in time linear in the links.
    std::vector<int32_t> waiting(static_cast<size_t>(network.RecordCount()) + 1);
    std::vector<std::vector<int32_t>> successors(waiting.size());
    std::vector<int32_t> ready;
    network.ForEachTask([&](int32_t record) {
        int32_t s = ScheduleNetwork::SubprojectOf(record);
        PredecessorRecord& links = network.Links[record];
        links.words[kMarkWord] = 0;
        for (int m = 1; m <= kPredecessorSlots; ++m) {
            int32_t predecessor = network.Decode(s, links.words[m]).record;
            if (predecessor != 0) {
                ++waiting[record];
                successors[predecessor].push_back(record);
            }
        }
        if (waiting[record] == 0) {
            ready.push_back(record);
        }
    });
    int32_t marked = 0;
    while (!ready.empty()) {
        int32_t record = ready.back();
        ready.pop_back();
        network.Links[record].words[kMarkWord] = -1;
        ++marked;
        for (int32_t successor : successors[record]) {
            if (--waiting[successor] == 0) {
                ready.push_back(successor);
            }
        }
    }
    return marked == network.TotalTasks() ? -1 : 0;
}

}  // namespace kv
