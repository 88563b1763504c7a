#pragma once
// The rescheduling entry: the one way into the schedule pass. Callers store the current
// subproject before and load it again afterwards; a caller that undoes its change on a
// failed run restores the task backup itself.

#include <cstdint>

namespace kv {

// What ScheduleWithLeveling returns.
int16_t Reschedule();

// -1 when the last schedule run computed every task, 0 otherwise. With levelling off, one
// schedule pass; with it on, the levelled runs with the please-wait box and its Cancel
// button. Every return closes the please-wait box.
int16_t ScheduleWithLeveling();

}  // namespace kv
