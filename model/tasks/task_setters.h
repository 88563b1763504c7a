#pragma once
// Changes of task fields that need no window: a task's description, note, Important flag and
// percent complete, the current task's record and duration, and the shift of a subproject's
// free starts.

#include <cstdint>
#include <string_view>

#include "records/task_records.h"

namespace kv {

// The text, cut or blank-filled to the field's length, as the task's description in the
// current set; nothing for a task number below 1.
void WriteTaskDescription(int16_t task, std::string_view text);

// The text without trailing blanks, cut or blank-filled to the field's length, as the note of
// a task of the current subproject; false, with nothing written, for a number outside 1 to
// TaskCount, which would write into a slot no task uses.
[[nodiscard]] bool StoreTaskNote(int16_t task, std::string_view text);

// Turns the task's Important flag on or off in the current set.
void ToggleTaskImportant(int16_t task);

// Writes the record, as the current task was before an edit that is refused, back into the
// current set; nothing without a current task.
void PutBackCurrentTask(const TaskRecord& kept);

// Gives the task the Asap flag (-1 as soon as possible, 0 as late as possible) in the current
// set; false, with nothing written, when it had that flag already.
[[nodiscard]] bool SetTaskAsapFlag(int16_t task, int16_t flag);

// Makes every task of every subproject as soon as possible in the all-subproject files, the
// current subproject's edits with them: stores the current subproject first and loads it again
// afterwards. Nothing is rescheduled.
void MakeEveryTaskAsap();

// Writes the record as the current task's in the current set and in its slot of the
// all-subproject files; false, with nothing written, without a current task.
[[nodiscard]] bool WriteCurrentTask(const TaskRecord& record);

// Starts the current task on the date in the current set and stores the current subproject;
// nothing without a current task.
void StartCurrentTaskOn(double date);

// Gives the current task's record in the all-subproject files the duration; the current set is
// the caller's to load. False, with nothing written, without a current task.
[[nodiscard]] bool WriteCurrentTaskDuration(int16_t days, int16_t units);

// Stores the percent, clamped to 0..100, in the task's resource record in the current set;
// nothing for a task number below 1. Nothing is rescheduled.
void SetPercentComplete(int16_t task, int16_t percent);

// Moves the start of every task of the current subproject without predecessors by the working
// days from referenceDate to newStart, onto a working day; tasks with predecessors are left to
// the scheduler. Backs up the task records first and stores the subproject afterwards.
void ShiftProjectStart(double newStart, double referenceDate);

}  // namespace kv
