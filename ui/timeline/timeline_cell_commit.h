#pragma once
// What the timeline grid's cell editor commits: a task's description, an outline row's label,
// a task's duration, or a task typed into the empty row below the last row.

#include <cstdint>

namespace kv {

// Where the cursor goes once a task typed on the empty row is made: Enter goes on to the new
// empty row below it; a cell left another way stays on the new task's row.
enum class NewTaskCursor { NextEmptyRow, SameRow };

// For an editable cell of the grid's current row, on the key given (13 for Enter).
void CommitTimelineCellEdit(int16_t keyCode, NewTaskCursor cursor = NewTaskCursor::NextEmptyRow);

// Enter applies the editor's duration to the current task and reschedules; other keys leave
// it pending. Nothing in a resource mode of the time-line.
void CommitTimelineDuration(int16_t keyCode);

}  // namespace kv
