#pragma once
// Whether other tasks depend on a task of the current subproject. Flags are -1 true, 0 false.

#include <cstdint>

namespace kv {

// -1 when the task stands among predecessors 1 to 5 of a task of the current subproject.
int16_t IsAnyonesPredecessor(int16_t task);

// -1 when a task of any subproject holds the task as an interlock, as the all-subproject
// predecessor file last stored it.
int16_t IsLinkedFromOtherSubproject(int16_t task);

}  // namespace kv
