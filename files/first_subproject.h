#pragma once
// What every read of a whole project ends with: its first subproject scheduled, its first task
// current and the first cell of its planning view selected.

#include <cstdint>

namespace kv {

// Subproject 1 must be current and its slot stored.
void ScheduleFirstSubproject();

// The current task a read of a project or of an imported subproject leaves.
void MakeReadTaskCurrent(int16_t task);

}  // namespace kv
