#pragma once
// The cost panel's summary box: the name and costs of the task the panel shows.

#include <cstdint>

namespace kv {

void ShowTaskCostSummary(int16_t task);

}  // namespace kv
