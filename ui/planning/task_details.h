#pragma once
// The task details panel: the selected task shown at once in the task field bar, the percent
// box, the notes dialog, the timeline window's current row and the notes buttons.

#include <cstdint>

namespace kv {

// Fills the panel for the task of the current subproject; a number below 1 or beyond
// TaskCount clears it. Nothing happens while the panel is held (TaskDetailsEnabled 0).
void ShowTaskDetails(int16_t task);
// Empties and disables the panel.
void ClearTaskDetails();

}  // namespace kv
