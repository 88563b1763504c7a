#pragma once
// What every read of a whole project ends with: its first subproject scheduled, its first task
// current and the first cell of its planning view selected.

namespace kv {

// Subproject 1 must be current and its slot stored.
void ScheduleFirstSubproject();

}  // namespace kv
