#pragma once
// The timeline window's commands on the current task that its menus and buttons start and
// that are not there yet.

#include <cstdint>

namespace kv {

// Applies the cell editor's duration text to the current task (key code 13); only in mode
// "tasks".
void CommitTimelineDuration(int16_t keyCode);
void PrintTimelineWindow();

}  // namespace kv
