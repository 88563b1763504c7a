#pragma once
// The toolbar's task buttons for the PERT view's selected cell.

namespace kv {

// "-T" with the insert button enabled when a task sits in the selected map cell; else "+T"
// with the insert button disabled.
void UpdateTaskButtons();

}  // namespace kv
