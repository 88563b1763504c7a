#include "model/schedule/link_graph.h"

#include <cstdint>
#include <utility>

namespace kv {

LinkGraph::LinkGraph(const ScheduleNetwork& network, int slots) : slots_(slots) {
    size_t records = static_cast<size_t>(network.RecordCount()) + 2;
    predecessorStart_.assign(records, 0);
    successorStart_.assign(records, 0);
    predecessors_.reserve(static_cast<size_t>(network.TotalTasks()) * 2);
    // Records outside the tasks keep empty ranges: their starts follow the record before.
    for (int32_t record = 1; record <= network.RecordCount(); ++record) {
        predecessorStart_[record] = static_cast<int32_t>(predecessors_.size());
        if (network.IsTask(record)) {
            int32_t s = ScheduleNetwork::SubprojectOf(record);
            for (int m = 1; m <= slots; ++m) {
                int16_t value = network.Links[record].words[m];
                int32_t predecessor = value == 0 ? 0 : network.Decode(s, value).record;
                if (predecessor != 0) {
                    predecessors_.push_back(predecessor);
                    ++successorStart_[predecessor + 1];
                }
            }
        }
    }
    predecessorStart_[network.RecordCount() + 1] = static_cast<int32_t>(predecessors_.size());

    for (size_t i = 1; i < successorStart_.size(); ++i) {
        successorStart_[i] += successorStart_[i - 1];
    }
    successors_.resize(predecessors_.size());
    std::vector<int32_t> next(successorStart_.begin(), successorStart_.end() - 1);
    for (int32_t record = 1; record <= network.RecordCount(); ++record) {
        for (int32_t predecessor : Predecessors(record)) {
            successors_[next[predecessor]++] = record;
        }
    }
}

// Tasks in record order, each preceded by the tasks it follows that are not listed yet: a
// depth-first walk up the predecessors, a task listed once the walk leaves it.
void LinkGraph::FindFollowingOrder(const ScheduleNetwork& network) {
    enum : uint8_t { kUnseen, kOnTheWalk, kListed };
    std::vector<uint8_t> seen(predecessorStart_.size());
    // Each task on the walk with the number of its predecessors already looked at.
    std::vector<std::pair<int32_t, int32_t>> walk;
    followingOrder_.reserve(static_cast<size_t>(network.TotalTasks()));
    network.ForEachTask([&](int32_t first) {
        if (seen[first] != kUnseen) {
            return;
        }
        seen[first] = kOnTheWalk;
        walk.emplace_back(first, 0);
        while (!walk.empty()) {
            auto& [record, looked] = walk.back();
            const std::span<const int32_t> predecessors = Predecessors(record);
            if (looked == static_cast<int32_t>(predecessors.size())) {
                seen[record] = kListed;
                followingOrder_.push_back(record);
                walk.pop_back();
                continue;
            }
            const int32_t predecessor = predecessors[looked++];
            if (seen[predecessor] == kUnseen) {
                seen[predecessor] = kOnTheWalk;
                walk.emplace_back(predecessor, 0);
            }
        }
    });
}

}  // namespace kv
