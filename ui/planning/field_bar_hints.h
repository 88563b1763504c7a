#pragma once
// What moving the mouse over the task field bar, the task buttons and the planning headers
// shows: the task buttons' and the percent label's delayed tooltip, and the hint table.

namespace kv {

// The hint of the "!" label: how to mark a task Important, or nothing without a task.
const char* ImportantToggleHint();

void InstallFieldBarHints();

}  // namespace kv
