#pragma once
// What a drag on the timeline chart makes: a task from the new-task band, or a link from one
// task's bar to another's.

#include <cstdint>
#include <optional>

#include "model/schedule/rescheduled_edits.h"

namespace kv {

// Appends "New Task" with the dragged start and end after the task of the last timeline row
// (first in its planning row when that row holds none; planning row 0 on a timeline without
// rows), then refreshes and selects the last row. At the task limit only the notice.
void CreateTaskFromDrag();

// Makes `source` a predecessor of `target` (both tasks of the current subproject) in the
// target's lowest free slot, reschedules and refreshes. Nothing for a missing or same task;
// refused with a warning when the target has five predecessors, and undone with an error when
// the link closes a loop, which reschedule nothing.
std::optional<ScheduleOutcome> AddPredecessorByDrag(int16_t source, int16_t target);

}  // namespace kv
