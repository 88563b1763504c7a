#pragma once
// Deleting the task or the outline item of the timeline grid's current row.

namespace kv {

// Removes the task of the current row with every link to it, after a warning when a task of
// this or another subproject follows it. The only task and task 1 are refused.
void DeleteTaskAtRow();
// Removes the outline row of the current row when no task is left in it: the outline rows
// nested under it move up a level and every later row one planning row up. The first row is
// refused.
void DeleteOutlineItemAtRow();

}  // namespace kv
