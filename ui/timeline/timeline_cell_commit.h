#pragma once
// What the timeline grid's cell editor commits: a task's description, an outline row's label,
// a task's duration, or a task typed into the empty row below the last row.

#include <cstdint>

namespace kv {

// For an editable cell of the grid's current row, on the key given (13 for Enter). A task made
// of the text typed on an empty row takes the first empty row, and the cursor goes with it.
// False when a duration was refused with a word: the cursor is to stay on its cell.
[[nodiscard]] bool CommitTimelineCellEdit(int16_t keyCode);

// Settles where a key or click that moves the cursor to `row` goes: the empty row a task was
// just typed on stands for the task's row, the empty row the task took for the next empty row,
// any other row for itself, which ends the stand-in. The stand-in serves only the key or click
// that left the typed cell, which ends it with EndNewTaskStandIn; a later click on that row
// makes the row current.
int SettleTypedRow(int row);
void EndNewTaskStandIn();

// Enter applies the editor's duration to the current task and reschedules; other keys leave
// it pending. Nothing in a resource mode of the time-line. False when the duration was refused.
bool CommitTimelineDuration(int16_t keyCode);

}  // namespace kv
