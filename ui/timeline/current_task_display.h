#pragma once
// What follows the timeline grid's selection: the cell editor, the current task, the percent
// box, the notes window and buttons.

#include <cstdint>

namespace kv {

// The numbering style under which the outline buttons act: Outline With Indenting.
inline constexpr int32_t kIndentedOutlineStyle = 3;

// The task under the grid's cursor in the task mode (none for an outline row or a row past the
// table); the other modes' rows are no tasks, and they keep the current task they found.
int16_t TaskUnderGridCursor();
// The one way the current task changes: it becomes the task under the grid's cursor (in a
// resource mode it stays), with its percent, its Important marker and the cost panel.
void MakeTaskCurrent();
// The grid's cursor put on the row, whose task becomes current.
void PutGridCursorOn(int row);

// For the grid's current row: in the task mode the row's task becomes current; the notes
// window stores the note of the task it showed before it follows.
void ShowCurrentTask();
// The cell editor shows the current task's duration in the current unit; "0" without a task.
void ShowCurrentTaskDuration();

}  // namespace kv
