#pragma once
// The ASAP/ALAP panel on the task field bar: the list that decides whether new tasks are
// scheduled as soon or as late as possible, and the commands that turn existing tasks to
// ASAP or ALAP.

#include <cstdint>

namespace kv {

void InstallAsapPanel();
// The ASAP flag of a task created now: 0 (ALAP) while the list selects "New Tasks are ALAP",
// else -1.
int16_t NewTaskAsapFlag();

}  // namespace kv
