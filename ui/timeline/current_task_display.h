#pragma once
// What follows the timeline grid's selection: the cell editor, the current task, the percent
// box, the notes window and buttons.

#include <cstdint>

namespace kv {

// The numbering style under which the outline buttons act: Outline With Indenting.
inline constexpr int32_t kIndentedOutlineStyle = 3;

// For the grid's current row: in the task mode the row's task becomes current (none for an
// outline row or a row past the table); the notes window stores the note of the task it
// showed before it follows.
void ShowCurrentTask();
// The cell editor shows the current task's duration in the current unit; "0" without a task.
void ShowCurrentTaskDuration();

}  // namespace kv
