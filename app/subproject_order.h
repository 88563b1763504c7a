#pragma once
// The summary list order of the subprojects: SubprojectListPosition is the master and
// SubprojectAtPosition its inverse.

namespace kv {

// Lists every subproject slot 1 .. MaxSubprojects at its own number.
void ResetSubprojectOrder();

// Rebuilds SubprojectAtPosition from SubprojectListPosition; of two slots sharing a position
// the higher one wins.
void BuildSubprojectOrderIndex();

}  // namespace kv
