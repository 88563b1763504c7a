#pragma once
// Interlocks: a task of another subproject made a predecessor of the selected task, in two
// steps from the window menus (source, then destination).

#include <cstdint>
#include <optional>

#include "model/schedule/rescheduled_edits.h"

namespace kv {

// Remembers the current task of the current subproject as the source.
void SelectInterlockSource();
// Checks the source against the selected task, asks for confirmation and adds the link. Both
// give what the reschedule came to, nothing when they refused or the user said No.
std::optional<ScheduleOutcome> ConnectInterlock();
// Puts the value into the lowest empty predecessor slot of the current task, refuses a sixth
// predecessor and a cycle, then reschedules and redraws.
std::optional<ScheduleOutcome> AddInterlockPredecessor(int16_t value);

}  // namespace kv
