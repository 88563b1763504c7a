#include "model/schedule/link_graph.h"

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

}  // namespace kv
