#pragma once
// The "Cost Summary" reports: labour, expenses and their sum, per task of each reported
// subproject in the outline window, per subproject in the summary window, with totals.

namespace kv {

// Every reported subproject is normalized and stored; the current one is loaded again.
void BuildCostSummaryReport();
void BuildProjectListCostReport();

}  // namespace kv
