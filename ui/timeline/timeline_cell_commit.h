#pragma once
// What the timeline grid's cell editor commits: a task's description, an outline row's label,
// a task's duration, or a task typed into the empty row below the last row.

#include <cstdint>

namespace kv {

// For an editable cell of the grid's current row, on the key given (13 for Enter). A task made
// of the text typed on an empty row leaves the cursor on the task's row; the key's move goes on
// from there.
void CommitTimelineCellEdit(int16_t keyCode);

// Enter applies the editor's duration to the current task and reschedules; other keys leave
// it pending. Nothing in a resource mode of the time-line.
void CommitTimelineDuration(int16_t keyCode);

}  // namespace kv
