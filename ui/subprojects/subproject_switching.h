#pragma once
// Making one of the first five subprojects current from the window menus.

#include <cstdint>

namespace kv {

// Stores the current subproject, loads subproject n (1 to 5) and redraws the view the view
// key names. Nothing while a change runs, for the current subproject or one that is missing.
void SwitchToSubproject(int16_t n);

}  // namespace kv
