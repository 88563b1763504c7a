#pragma once
// Inserting a task or an outline item at the timeline grid's current row.

#include <cstdint>
#include <optional>
#include <string>

#include "model/schedule/rescheduled_edits.h"

namespace kv {

// Puts "New Task" in front of the task of the current row, in its planning row, taking over
// that task's predecessors and becoming its only one; on an outline row or below the last row
// the task ends the group above. Afterwards CurrentTask is the new task (the last task when the
// subproject was full, which shows a notice) and TaskCount says whether one was added. An
// insertion in front of rows reschedules; one below the last row does not. Both give what
// their reschedule came to, nothing where they did not reschedule.
std::optional<ScheduleOutcome> InsertTaskAtRow();
// The row pop-up's Insert Task: the grid's cursor goes to the name column first, so a name typed
// at once names the new task.
void InsertTaskFromPopUp();
// Puts "New Outline Item" with a first task in front of the current outline row, or after the
// last row, at the level of the outline row above; on a task row or the top row nothing.
std::optional<ScheduleOutcome> InsertOutlineItemAtRow();

// For a grid row: the task rows that follow from it on, and the refusal of the top row (else
// empty). The count is left as it was for the top row.
void FindTaskInsertPosition(int16_t row, int16_t& tasksFromRow, std::string& message);
// The level of the nearest outline row above the grid row; 1 when there is none.
int16_t OutlineLevelAbove(int16_t row);

}  // namespace kv
