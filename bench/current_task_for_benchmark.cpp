/*
 * Sets the shared current task, pairing it with a default-constructed CurrentTaskKey.
 */
#include "bench/current_task_for_benchmark.h"

namespace kv {

void MakeTaskCurrentForBenchmark(SharedState& shared, int16_t task) {
    shared.CurrentTask.Set(task, CurrentTaskKey{});
}

}  // namespace kv
