#pragma once
// The planning board's mouse and keys: a click selects a cell, a left drag links two tasks or
// creates a following task, a right drag moves a task; arrows and page keys move the selection
// and scroll; typing starts the description. The neighbouring panes' moves hide the tooltip.

namespace kv {

void InstallBoardInputHandlers();

}  // namespace kv
