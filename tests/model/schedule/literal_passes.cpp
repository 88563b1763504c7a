#include "tests/model/schedule/literal_passes.h"

#include <cstdio>
#include <vector>

#include "model/schedule/alap_pass.h"

namespace kv::test {

namespace {

int16_t& Mark(ScheduleNetwork& network, int32_t record) {
    return network.Links[record].words[kMarkWord];
}

// Whether one of q's slots 1 to `slots` names r.
bool Names(const ScheduleNetwork& network, int32_t q, int32_t r, int slots) {
    int32_t s = ScheduleNetwork::SubprojectOf(q);
    for (int m = 1; m <= slots; ++m) {
        if (network.Decode(s, network.Links[q].words[m]).record == r) {
            return true;
        }
    }
    return false;
}

}  // namespace

int16_t LiteralScheduleAlapTasks(ScheduleNetwork& network, ScheduleState& state,
                                 const PassSettings& settings) {
    FindLatestProjectEnd(network, state);
    int slots = PredecessorSlotsRead(settings.LevellingEnabled);
    int32_t total = network.TotalTasks();
    int32_t settled = 0;
    std::vector<int32_t> successorCount(static_cast<size_t>(network.RecordCount()) + 1);
    network.ForEachTask([&](int32_t r) {
        Mark(network, r) = network.Tasks[r].Asap == -1 ? -1 : 0;
        settled += Mark(network, r) == -1 ? 1 : 0;
        bool hasPredecessors = false;
        int32_t s = ScheduleNetwork::SubprojectOf(r);
        for (int m = 1; m <= slots; ++m) {
            int32_t predecessor = network.Decode(s, network.Links[r].words[m]).record;
            if (predecessor != 0) {
                hasPredecessors = true;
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
            for (int m = 1; m <= kPredecessorSlots; ++m) {
                int32_t predecessor = network.Decode(s, network.Links[r].words[m]).record;
                if (predecessor != 0 && Mark(network, predecessor) == 0) {
                    return;
                }
            }
            Mark(network, r) = -1;
            ++marked;
        });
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
