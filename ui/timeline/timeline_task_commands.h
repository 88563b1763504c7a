#pragma once
// The timeline window's commands on the current task that its menus and buttons start and
// that are not there yet.

#include <cstdint>

namespace kv {

// Promotes (0) or demotes (1) the outline item under the grid's current row.
void ChangeTimelineOutlineLevel(int16_t direction);

}  // namespace kv
