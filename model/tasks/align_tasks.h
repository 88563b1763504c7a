#pragma once
// After the calendar changed or a project was read, tasks the user dates (those without
// predecessors) must start on a working date; the caller reschedules the rest.

namespace kv {

// In every subproject, moves the start date of each task without predecessors in slots 1 to 5
// onto a working date; start unit, end and linked tasks stay. The current subproject is
// stored first and loaded again at the end.
void AlignTasksToWorkingDays();

}  // namespace kv
