#pragma once
// The benchmarks' own writer of the current task, for the state a benchmark sets up.

#include <cstdint>

#include "app/shared_state.h"

namespace kv {

void MakeTaskCurrentForBenchmark(SharedState& shared, int16_t task);

}  // namespace kv
