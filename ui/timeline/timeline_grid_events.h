#pragma once
// What the timeline grid and its cell editor do on the user's clicks, keys, mouse buttons and
// scrolling, the three pop-up menus a right click opens, and the column commands.

#include <array>
#include <string>

namespace kv {

// The column under x (twips from the grid's left edge): a column's left border belongs to the
// column before it; x on the very left edge or right of all columns gives 0. Hidden columns
// are never hit.
int TimelineColumnAt(double x);

// Insert Task, Delete Task, Insert Outline Item, Delete Outline Item for the grid row under
// the pointer.
using RowCommandStates = std::array<bool, 4>;
RowCommandStates RowCommandsForRow(int mouseRow);

// The grid's handlers. Click, EnterCell, KeyDown and Scroll do nothing while code moves the
// grid; Click still refreshes an open cost panel.
void ClickTimelineGrid();
void EnterTimelineGridCell();
// True when the key was handled here, so that the grid's own move must not follow.
bool PressKeyInTimelineGrid(int keyCode, int shift);
void PressMouseOnTimelineGrid(int button, double x);
// The press's moves are over: a task typed before it takes no later click.
void ReleaseMouseOnTimelineGrid();
void MoveMouseOverTimelineGrid();
void ScrollTimelineGrid();
// The cell editor's: its key-up runs whatever the guard; a right click shows the task pop-up. A
// click that gives it the keyboard from another control ends with the cell's text selected.
void ReleaseKeyInCellEditor(int keyCode, int shift);
void TakeKeyboardInCellEditor();
void PressMouseOnCellEditor(int button);
void ReleaseMouseOnCellEditor();

// The clicked header's column gets width 0 and is marked hidden in the task mode; the width
// setting follows at the next save of the widths.
void HideTimelineColumn();
// Every hidden column of the task mode back at its default width, all marked shown.
void RestoreAllTimelineColumns();

}  // namespace kv
