#pragma once
// The rescheduling entry: the one way into the schedule pass, and the one place that undoes a
// failed run. Every run starts with a backup of the task records (BackupTasks); a run that
// does not compute every task puts every task record and the project start back as they
// were, so no caller is left with half-scheduled records, whether it reads the result or
// not. Callers therefore write no backup or restore of their own: a change of task records
// that a failed run must undo as well is handed to RescheduleAfter. Callers store the current
// subproject before and load it again afterwards; the windows take the whole step through
// rescheduled_edits.h.

#include <cstdint>
#include <functional>

namespace kv {

// -1 when the run computed every task, 0 otherwise. With levelling off, one schedule pass;
// with it on, the levelled runs with the please-wait box and its Cancel button. Every return
// closes the please-wait box. When the backup cannot be made, nothing is scheduled, the user
// is told and the result is 0.
int16_t Reschedule();

// Backs up the task records, makes the change to the all-subproject work files and
// reschedules; a failed run also undoes the change's task records. When the backup cannot be
// made, the change is not made either.
int16_t RescheduleAfter(const std::function<void()>& change);

}  // namespace kv
