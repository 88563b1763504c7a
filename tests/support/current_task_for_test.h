#pragma once
// The tests' own writers of the current task, for the state a test sets up or puts back; the
// program has no way to them.

#include <cstdint>

#include "app/shared_state.h"

namespace kv {

void MakeTaskCurrentForTest(SharedState& shared, int16_t task);

// The whole state made a copy of `kept`, its current task with it.
void RestoreSharedStateForTest(SharedState& shared, const SharedState& kept);

}  // namespace kv
