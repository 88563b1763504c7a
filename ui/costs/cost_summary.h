#pragma once
// The cost panel's summary box: the current task's name and costs.

namespace kv {

void ShowTaskCostSummary();

}  // namespace kv
