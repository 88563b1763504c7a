#pragma once
// The timeline window's editors left without a move to another cell (the focus gone to another
// control, a menu, another window): what they hold is stored as a move stores it, before the
// command the user went to runs.

namespace kv {

class Control;

// A task name typed on the empty row, or a duration, in the grid's cell editor; a description
// is stored as it is typed. Nothing while another change runs.
void StoreTimelineCellEdit();

// The same within a change already running: the cell left by a key that moves to another
// column. False when the duration was refused: the cursor stays on its cell.
bool StoreTimelineCellEditOnLeaving();

// The cell editor's edit, the cost panel's and the percent box's, before the command (null for
// none) the user went to; a save stores the percent box itself.
void StoreTimelineWindowEdits(const Control* command);

}  // namespace kv
