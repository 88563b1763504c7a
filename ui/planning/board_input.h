#pragma once
// The planning board's mouse and keys: a click selects a cell, a left drag links two tasks or
// creates a following task, a right drag moves a task; arrows and page keys move the selection
// and scroll. A printable character typed there goes on in the description box.
// The neighbouring panes' moves hide the tooltip.

namespace kv {

void InstallBoardInputHandlers();

// Ends a drag begun on the board: its line and label go. A view switch calls it, since a
// release refused while the press still ran would leave the line following the mouse.
void EndBoardDrag();

}  // namespace kv
