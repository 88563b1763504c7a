#pragma once
// The valid predecessor links of every task, read once from the slots and held flat, for the
// passes that follow links in both directions.

#include <cstdint>
#include <span>
#include <vector>

#include "model/schedule/schedule_network.h"

namespace kv {

class LinkGraph {
  public:
    // The links in slots 1 to `slots` that name a task.
    LinkGraph(const ScheduleNetwork& network, int slots);

    int Slots() const { return slots_; }

    // The tasks a task follows, in slot order, once per slot.
    std::span<const int32_t> Predecessors(int32_t record) const {
        return Range(predecessors_, predecessorStart_, record);
    }
    // The tasks that follow a task, once per slot that names it.
    std::span<const int32_t> Successors(int32_t record) const {
        return Range(successors_, successorStart_, record);
    }
    // Every task, each after the tasks it follows unless a cycle runs through them, and
    // otherwise close to record order: a pass that works the tasks out in this order reads
    // the records and the columns by record near where it last read them. Empty until found,
    // which costs about as much as the graph: worth it for a graph kept over many runs.
    std::span<const int32_t> FollowingOrder() const { return followingOrder_; }
    void FindFollowingOrder(const ScheduleNetwork& network);

  private:
    static std::span<const int32_t> Range(const std::vector<int32_t>& items,
                                          const std::vector<int32_t>& start, int32_t record) {
        return {items.data() + start[record], items.data() + start[record + 1]};
    }

    int slots_;
    std::vector<int32_t> predecessorStart_;
    std::vector<int32_t> predecessors_;
    std::vector<int32_t> successorStart_;
    std::vector<int32_t> successors_;
    std::vector<int32_t> followingOrder_;
};

}  // namespace kv
