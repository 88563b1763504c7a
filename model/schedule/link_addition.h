#pragma once
// Adding one predecessor value to a task, undone again when it closes a dependency cycle.

#include <cstdint>

#include "base/result.h"

namespace kv {

enum class LinkAddition {
    Added,
    AllSlotsFull,    // nothing written
    WouldMakeCycle,  // both sets hold their predecessors as before
};

// Puts the value into the lowest empty predecessor slot of task `task` of subproject
// `subproject`: in the all-subproject files and, for the current subproject, in the current
// set. It reads the all-subproject files, so the current subproject is stored first. The
// predecessors are backed up first; when that fails nothing is written and the reason is the
// error, since a cycle could not be undone. A cycle is undone by restoring that backup and
// loading the current subproject again.
[[nodiscard]] Result<LinkAddition> AddPredecessorValue(int16_t subproject, int16_t task,
                                                       int16_t value);

}  // namespace kv
