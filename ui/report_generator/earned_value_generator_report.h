#pragma once
// The "Earned Value" reports: each task's cost, percent complete and earned value in the
// outline window, each subproject's cost and earned value in the summary window, with totals.

namespace kv {

// Every reported subproject is normalized and stored; the current one is loaded again.
void BuildEarnedValueReport();
void BuildProjectListEarnedValueReport();

}  // namespace kv
