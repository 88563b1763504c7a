#include "tests/support/current_task_for_test.h"

#include <memory>

namespace kv {

void MakeTaskCurrentForTest(SharedState& shared, int16_t task) {
    shared.CurrentTask.Set(task, CurrentTaskKey{});
}

void RestoreSharedStateForTest(SharedState& shared, const SharedState& kept) {
    if (&shared == &kept) {
        return;
    }
    // The state cannot be assigned, or the current task would be written past its writers.
    std::destroy_at(&shared);
    std::construct_at(&shared, kept);
}

}  // namespace kv
