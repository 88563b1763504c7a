#pragma once
// Making one of the first five subprojects current from the window menus.

#include <cstdint>

namespace kv {

// Stores the current subproject, loads subproject n (1 to 5) and redraws the view the view
// key names. Nothing while a change runs, for the current subproject or one that is missing.
void SwitchToSubproject(int16_t n);

// The writer of the current task for the subproject commands: the first task of the subproject
// made current.
void MakeSubprojectTaskCurrent(int16_t task);

}  // namespace kv
