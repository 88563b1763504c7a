/*
 * Maintains two tables in the shared state, one from subproject to list position and one back,
 * both counted from 1. A swap finds the neighbour through the inverse table, changes the master
 * and rebuilds the inverse, so the inverse must be up to date before a swap.
 */
#include "app/subproject_order.h"

#include <cstdint>

#include "app/shared_state.h"

namespace kv {

void ResetSubprojectOrder() {
    SharedState& shared = Shared();
    for (int16_t i = 1; i <= shared.MaxSubprojects; ++i) {
        shared.SubprojectListPosition[i] = i;
        shared.SubprojectAtPosition[i] = i;
    }
}

// Nothing is cleared first: a position that no slot names keeps its earlier entry.
void BuildSubprojectOrderIndex() {
    SharedState& shared = Shared();
    const int16_t slots = shared.MaxSubprojects;
    for (int16_t i = 1; i <= slots; ++i) {
        int16_t position = shared.SubprojectListPosition[i];
        // A position outside the list names no entry; writing it would leave the table.
        if (position >= 1 && position <= slots) {
            shared.SubprojectAtPosition[position] = i;
        }
    }
}

bool SwapWithNeighbourInList(int16_t subproject, int16_t step) {
    SharedState& shared = Shared();
    if (subproject < 1 || subproject > shared.SubprojectCount) {
        return false;
    }
    const int16_t position = shared.SubprojectListPosition[static_cast<size_t>(subproject)];
    const auto neighbourPosition = static_cast<int16_t>(position + step);
    // Bounded by SubprojectCount, not MaxSubprojects, since slots above the count hold positions
    // too.
    if (neighbourPosition < 1 || neighbourPosition > shared.SubprojectCount) {
        return false;
    }
    const int16_t neighbour = shared.SubprojectAtPosition[static_cast<size_t>(neighbourPosition)];
    // If subproject 5 is at position 2 and 7 at position 3, step 1 gives 5 position 3 and 7
    // position 2.
    shared.SubprojectListPosition[static_cast<size_t>(subproject)] = neighbourPosition;
    shared.SubprojectListPosition[static_cast<size_t>(neighbour)] = position;
    BuildSubprojectOrderIndex();
    return true;
}

}  // namespace kv
