/*
 * Schedules a network by plain repeated sweeps: each sweep settles the tasks whose neighbours are
 * already settled, and the pass ends when all are settled or a sweep adds none. The forward run
 * computes dates in predecessor order, then marks the critical path, then moves the ALAP tasks in
 * successor order. The cycle check sweeps the same way without computing dates. These sweeps share
 * one mark word per task, 0 for waiting and -1 for settled, so each pass overwrites the marks of
 * the one before. A return of -1 means success and 0 a stall.
 */
#include "tests/model/schedule/literal_passes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/schedule/alap_pass.h"
#include "model/schedule/critical_path.h"
#include "model/schedule/task_dates.h"

namespace kv::test {

namespace {

int16_t& Mark(ScheduleNetwork& network, int32_t record) {
    return network.Links[record].words[PredecessorRecord::kMarkWord];
}

// Whether one of q's slots 1 to `slots` names r.
bool Names(const ScheduleNetwork& network, int32_t q, int32_t r, int slots) {
    // Values are decoded against the subproject of the task that holds them, here q's and not r's:
    // a plain 3 held in subproject 2 is record 203.
    int32_t s = ScheduleNetwork::SubprojectOf(q);
    for (int m = 1; m <= slots; ++m) {
        if (network.Decode(s, network.Links[q].words[m]).record == r) {
            return true;
        }
    }
    return false;
}

// One visit of a task: removes the values that name no task up to the first predecessor
// that is not settled yet. True when the task is ready.
bool VisitPredecessors(ScheduleNetwork& network, int32_t s, int32_t record, int slots,
                       std::vector<std::string>& log) {
    PredecessorRecord& links = network.Links[record];
    bool loggedThisVisit = false;
    int m = 1;
    while (m <= slots) {
        int16_t value = links.words[m];
        // An empty slot is a gap, not the end of the list, so later slots still count.
        if (value == 0) {
            ++m;
            continue;
        }
        PredecessorLink link = network.Decode(s, value);
        if (link.record != 0) {
            // Removals made earlier in this visit stay. The next sweep starts again at slot 1, and
            // a task that names itself never gets past this point.
            if (Mark(network, link.record) == 0) {
                return false;
            }
            ++m;
            continue;
        }
        // One line per visit, naming the subproject of the first value removed, however many more
        // follow.
        if (!loggedThisVisit) {
            log.push_back(RemovalLogLine(network.Tasks[record].Description,
                                         network.SubprojectName(link.subproject)));
            loggedThisVisit = true;
        }
        // m stays where it is so that whatever the slot holds after the removal is examined too.
        // From kSlots on it moves forward, which lets the loop end.
        links.RemoveSlot(m);
        if (m >= PredecessorRecord::kSlots) {
            ++m;
        }
    }
    return true;
}

// The day decides and the unit breaks ties: day 10 unit 3 is later than day 10 unit 2, but day 9
// unit 8 is not.
bool EndsLater(const TaskRecord& task, double end, int16_t endUnit) {
    return task.End > end || (task.End == end && task.EndUnit > endUnit);
}

bool EndsAt(const TaskRecord& task, double end, int16_t endUnit) {
    return task.End == end && task.EndUnit == endUnit;
}

}  // namespace

ScheduleRunResult LiteralScheduleAllSubprojects(ScheduleNetwork& network, ScheduleState& state,
                                                const PassSettings& settings) {
    ScheduleRunResult run;
    int32_t total = PrepareScheduleRun(network, state);
    int slots = PredecessorSlotsRead(settings.LevellingEnabled);
    std::vector<ScheduleOrderEntry> computedOrder;
    int32_t previous = 0;
    while (true) {
        for (int32_t k = 1; k <= total; ++k) {
            ScheduleOrderEntry entry = state.ScheduleOrder[k];
            // Each subproject owns 200 records: task 3 of subproject 2 is record 203.
            int32_t record = (entry.Subproject - 1) * 200 + entry.Task;
            if (Mark(network, record) == -1) {
                continue;
            }
            const auto& words = network.Links[record].words;
            // Taken before the visit, so a task whose values are all removed there is still
            // computed as one with predecessors.
            bool hasPredecessors = std::any_of(words.begin() + 1, words.begin() + 1 + slots,
                                               [](int16_t value) { return value != 0; });
            if (hasPredecessors &&
                !VisitPredecessors(network, entry.Subproject, record, slots, run.RemovalLog)) {
                continue;
            }
            ComputeTaskDates(network, record, hasPredecessors ? 0 : -1, settings);
            // Marked at once, so a successor later in the same sweep can already be computed.
            Mark(network, record) = -1;
            computedOrder.push_back(entry);
        }
        int32_t computed = static_cast<int32_t>(computedOrder.size());
        if (computed == total) {
            // The order is replaced only after a complete run, because the sweeps read their
            // entries from it. Entries start at index 1.
            std::copy(computedOrder.begin(), computedOrder.end(), state.ScheduleOrder.begin() + 1);
            LiteralMarkCriticalPath(network, settings);
            run.Result = LiteralScheduleAlapTasks(network, state, settings) == -1 ? -1 : 0;
            return run;
        }
        // A sweep that computed nothing means the rest wait on each other: with 5 tasks, 2 of them
        // in a loop, the count stays at 3 or less. Order and critical flags are then left alone.
        if (previous >= computed) {
            return run;
        }
        previous = computed;
    }
}

void LiteralMarkCriticalPath(ScheduleNetwork& network, const PassSettings& settings) {
    int slots = PredecessorSlotsRead(settings.LevellingEnabled);
    int16_t all = settings.CriticalPath == CriticalPathOption::AllCritical ? -1 : 0;
    double latest = 0;
    int16_t latestUnit = 0;
    int32_t latestRecord = 0;
    network.ForEachTask([&](int32_t record) {
        TaskRecord& task = network.Tasks[record];
        // Set for every task before the early return below, so flags from a former run are cleared
        // in each mode.
        task.Critical = all;
        if (EndsLater(task, latest, latestUnit)) {
            latest = task.End;
            latestUnit = task.EndUnit;
            latestRecord = record;
        }
    });
    if ((settings.CriticalPath != CriticalPathOption::Normal &&
         settings.CriticalPath != CriticalPathOption::Important) ||
        network.TotalTasks() == 0) {
        return;
    }
    std::vector<int32_t> heads;
    if (latestRecord != 0) {
        heads.push_back(latestRecord);
    }
    // Tasks that tie with the latest end start chains of their own, as far as kMaxChainHeads
    // allows.
    network.ForEachTask([&](int32_t record) {
        if (record != latestRecord && heads.size() < kMaxChainHeads &&
            EndsAt(network.Tasks[record], latest, latestUnit)) {
            heads.push_back(record);
        }
    });
    if (heads.empty()) {
        return;
    }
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
            int32_t p = links.words[m] > 0 ? network.Decode(s, links.words[m]).record : 0;
            // Strictly later, so the lowest slot wins a tie. With ends 10, 12 and 12 in equal
            // units, the walk follows the second slot and the third is queued below.
            if (p != 0 && EndsLater(network.Tasks[p], best, bestUnit)) {
                best = network.Tasks[p].End;
                bestUnit = network.Tasks[p].EndUnit;
                bestRecord = p;
            }
        }
        // A chain longer than the number of tasks must be repeating itself, so the walk is cut off
        // there. The count starts afresh for each head.
        if (bestRecord == 0 || ++steps > network.TotalTasks()) {
            if (j + 1 >= heads.size()) {
                return;
            }
            current = heads[++j];
            steps = 0;
            continue;
        }
        // Only now is the best end known, so ties need a second look at the slots. The queue grows
        // while it is being walked, which is why heads are reached by index.
        for (int m = 1; m <= slots; ++m) {
            int32_t p = links.words[m] > 0 ? network.Decode(s, links.words[m]).record : 0;
            if (p != 0 && p != bestRecord && heads.size() < kMaxChainHeads &&
                EndsAt(network.Tasks[p], best, bestUnit)) {
                heads.push_back(p);
            }
        }
        current = bestRecord;
    }
}

int16_t LiteralScheduleAlapTasks(ScheduleNetwork& network, ScheduleState& state,
                                 const PassSettings& settings) {
    FindLatestProjectEnd(network, state);
    int slots = PredecessorSlotsRead(settings.LevellingEnabled);
    int32_t total = network.TotalTasks();
    int32_t settled = 0;
    std::vector<int32_t> successorCount(static_cast<size_t>(network.RecordCount()) + 1);
    network.ForEachTask([&](int32_t r) {
        // ASAP tasks keep their forward dates and count as settled from the start. An ALAP task
        // without a valid predecessor joins them below.
        Mark(network, r) = network.Tasks[r].Asap == -1 ? -1 : 0;
        settled += Mark(network, r) == -1 ? 1 : 0;
        bool hasPredecessors = false;
        int32_t s = ScheduleNetwork::SubprojectOf(r);
        for (int m = 1; m <= slots; ++m) {
            int32_t predecessor = network.Decode(s, network.Links[r].words[m]).record;
            if (predecessor != 0) {
                hasPredecessors = true;
                // Counts slots, not tasks: a task naming the same predecessor twice adds 2. Only
                // zero or not matters later, to spare the search for successors.
                ++successorCount[predecessor];
            }
        }
        if (!hasPredecessors && Mark(network, r) == 0) {
            Mark(network, r) = -1;
            ++settled;
        }
    });
    int32_t previous = 0;
    while (true) {
        network.ForEachTask([&](int32_t r) {
            if (Mark(network, r) == -1) {
                return;
            }
            std::vector<int32_t> successors;
            if (successorCount[r] != 0) {
                bool ready = true;
                network.ForEachTask([&](int32_t q) {
                    if (Names(network, q, r, slots)) {
                        // The dates depend on the successors, so every one must be settled first.
                        // Each successor is listed once, even if two of its slots name r.
                        ready = ready && Mark(network, q) != 0;
                        successors.push_back(q);
                    }
                });
                if (!ready) {
                    return;
                }
            }
            ComputeAlapTaskDates(network, r, successors, state, settings);
            ++settled;
            Mark(network, r) = -1;
        });
        if (settled == total) {
            return -1;
        }
        // The tasks settled at the start are in the count, so a first sweep without progress is
        // followed by a second before the pass gives up.
        if (previous >= settled) {
            return 0;
        }
        previous = settled;
    }
}

int16_t LiteralHasNoDependencyCycle(ScheduleNetwork& network) {
    int32_t total = network.TotalTasks();
    network.ForEachTask([&](int32_t r) { Mark(network, r) = 0; });
    int32_t marked = 0;
    int32_t previous = 0;
    while (true) {
        network.ForEachTask([&](int32_t r) {
            if (Mark(network, r) == -1) {
                return;
            }
            int32_t s = ScheduleNetwork::SubprojectOf(r);
            // Only slots 1 to kSlots are followed, so a loop through the levelling slot does not
            // count. Values naming no task are passed over, not removed.
            for (int m = 1; m <= PredecessorRecord::kSlots; ++m) {
                int32_t predecessor = network.Decode(s, network.Links[r].words[m]).record;
                if (predecessor != 0 && Mark(network, predecessor) == 0) {
                    return;
                }
            }
            Mark(network, r) = -1;
            ++marked;
        });
        // An empty project ends here with -1, as 0 equals 0. If record 1 follows 2 and 2 follows
        // 3, visited in that order, it takes three sweeps to get here.
        if (marked == total) {
            return -1;
        }
        if (previous >= marked) {
            return 0;
        }
        previous = marked;
    }
}

}  // namespace kv::test
