#pragma once
// What follows the timeline grid's selection: the cell editor, the current task, the percent
// box, the notes window and buttons.

namespace kv {

void ShowCurrentTask();

}  // namespace kv
