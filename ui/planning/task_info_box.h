#pragma once
// The yellow information box F_MAIN1.Label19 that describes the task under the mouse on the
// planning board: its description, then the lines the Info Box options choose.

#include <cstdint>

namespace kv {

// Fills Label19 for the task (record number in the current subproject) and shows it, sized in
// the board's cell units; task 0 hides it. The caller places it.
void ShowTaskInfoBox(int16_t task);

}  // namespace kv
