#pragma once
// The summary list order of the subprojects: SubprojectListPosition is the master and
// SubprojectAtPosition its inverse.

#include <cstdint>

namespace kv {

// Lists every subproject slot 1 .. MaxSubprojects at its own number.
void ResetSubprojectOrder();

// Rebuilds SubprojectAtPosition from SubprojectListPosition; of two slots sharing a position
// the higher one wins.
void BuildSubprojectOrderIndex();

// Swaps subproject s with the entry listed just above (step -1) or below (+1) it; false, and
// nothing changed, when s is first or last already or is no subproject.
bool SwapWithNeighbourInList(int16_t subproject, int16_t step);

}  // namespace kv
