#pragma once
// The timeline window's grid, cell editor and pop-up menus bound to their commands.

namespace kv {

// Once a run, before the window loads.
void InstallTimelineWindowGrid();

}  // namespace kv
