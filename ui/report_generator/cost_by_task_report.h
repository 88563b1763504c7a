#pragma once
// The "Cost By Task" report of the outline window: each reported task's schedule line, and as
// the boxes ask its times, note, headcount and expenditure lines with their costs, then the
// project's costs.

namespace kv {

// The current subproject is loaded again at the end.
void BuildCostByTaskReport();

}  // namespace kv
