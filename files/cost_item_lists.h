#pragma once
// The project resource list and the common expenditure list as values: what an import fills
// before the project takes them.

#include <vector>

#include "records/cost_records.h"

namespace kv {

struct CostItemLists {
    // The entries in list order: entry 1 of the project's list first.
    std::vector<CostItem> resources;
    std::vector<CostItem> expenditures;
};

// The project's lists as they stand.
CostItemLists ProjectCostItemLists();

// The lists become the project's, with their counts.
void CommitCostItemLists(const CostItemLists& lists);

}  // namespace kv
