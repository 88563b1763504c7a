#pragma once
// Creating, blanking, renumbering and removing the task slots of the current subproject.

#include <cstdint>

#include "records/task_bundle.h"

namespace kv {

// Appends a new task at the selected cell with the defaults of new tasks, makes it the
// current task, shows it and stores the subproject. Refused with a notice at the task limit.
void InsertNewTask();
// The critical flag of a task created now: -1 while "Mark All Critical" is checked, else 0.
int16_t NewTaskCriticalFlag();

// Gives every task a cell of its own, rebuilds TaskDisplayOrder (by row, then column), sets
// the IDs to the display positions and stores the current subproject. A task is never moved
// beyond the last column: where the shift would, the task sharing the cell goes to the
// nearest free cell of its row (then of the rows below) and nothing else moves.
void NormalizeCellPositions();

// Writes a new task into the slot of the current set with an empty note and no predecessors;
// the slot's resource record is left as it is.
void WriteNewTaskSlot(int16_t slot, const TaskRecord& task);
// Writes the task with its note, predecessors and resources into the slot of the current set.
void WriteTaskBundle(int16_t slot, const TaskBundle& bundle);

// Blanks the slot's task, note, predecessor and resource records.
void ClearTaskSlot(int16_t slot);

// Puts the inserted task between `task` and its successors: every link to `task` of the
// current subproject, interlocks from other subprojects included, goes to the inserted task
// (the levelling slot is left alone), and `task` becomes the inserted task's first predecessor.
void InsertBetweenTaskAndSuccessors(int16_t task, int16_t inserted);

// Takes the task out of every predecessor list (interlocks of other subprojects included),
// moves the slots above it down by one and decrements TaskCount. IDs are left as they were.
void RemoveTaskReferences(int16_t task);

}  // namespace kv
