#pragma once
// The timeline window's commands on the current task that its menus and buttons start and
// that are not there yet.

#include <cstdint>

namespace kv {

// Applies the cell editor's duration text to the current task (key code 13); only in mode
// "tasks".
void CommitTimelineDuration(int16_t keyCode);
// Promotes (0) or demotes (1) the outline item under the grid's current row.
void ChangeTimelineOutlineLevel(int16_t direction);
void PrintTimelineWindow();

}  // namespace kv
