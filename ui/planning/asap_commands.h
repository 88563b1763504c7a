#pragma once
// The commands behind the ASAP/ALAP panel's Execute button.

namespace kv {

// After a Yes, makes every task of every subproject ASAP and reschedules.
void SetAllTasksAsap();
// Make the current task of the current set ASAP or ALAP; the caller reschedules.
void SetTaskAsap();
void SetTaskAlap();

}  // namespace kv
