/*
 * Copies the project's two cost lists out of the shared state as plain vectors and back, skipping
 * slot 0 both ways.
 */
#include "files/cost_item_lists.h"

#include <algorithm>
#include <cstdint>

#include "app/shared_state.h"

namespace kv {

namespace {

std::vector<CostItem> Entries(const std::vector<CostItem>& list, int16_t count) {
    // A count of 3 over a longer list gives end 4, so elements 1 to 3 are taken; a count of 0
    // gives end 1 and no entries.
    const auto end = std::min(list.size(), static_cast<size_t>(count) + 1);
    return end > 1 ? std::vector<CostItem>(list.begin() + 1, list.begin() + end)
                   : std::vector<CostItem>{};
}

void Commit(const std::vector<CostItem>& entries, std::vector<CostItem>& list, int16_t& count) {
    // The list is not resized and must already have room behind slot 0; old entries past the new
    // count stay.
    std::copy(entries.begin(), entries.end(), list.begin() + 1);
    count = static_cast<int16_t>(entries.size());
}

}  // namespace

CostItemLists ProjectCostItemLists() {
    const SharedState& shared = Shared();
    return {Entries(shared.ProjectResources, shared.ResourceCount),
            Entries(shared.CommonExpenditures, shared.CommonExpenditureCount)};
}

void CommitCostItemLists(const CostItemLists& lists) {
    SharedState& shared = Shared();
    Commit(lists.resources, shared.ProjectResources, shared.ResourceCount);
    Commit(lists.expenditures, shared.CommonExpenditures, shared.CommonExpenditureCount);
}

}  // namespace kv
