#pragma once
// Changes of task fields that need no window: the percent complete of the current task and
// the shift of a subproject's free starts.

#include <cstdint>

namespace kv {

// Stores the percent, clamped to 0..100, in the current task's resource record; nothing
// without a current task. Nothing is rescheduled.
void SetPercentComplete(int16_t percent);

// Moves the start of every task of the current subproject without predecessors by the working
// days from referenceDate to newStart, onto a working day; tasks with predecessors are left to
// the scheduler. Backs up the task records first and stores the subproject afterwards.
void ShiftProjectStart(double newStart, double referenceDate);

}  // namespace kv
