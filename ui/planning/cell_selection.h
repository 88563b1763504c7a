#pragma once
// The selected cell of the planning board: its frame, the current task, the task field bar
// and the task buttons that follow it, and the selection label.

#include <cstdint>

namespace kv {

// Selects the visible cell (column, row), counted from 0; a place outside the map grid
// selects the first visible column or row. Marks the project as changed on every call.
void SelectCell(int16_t column, int16_t row);

// Shows the visible cell's task in the task field bar, or blanks the bar while the task
// commands are off.
void SelectTaskAtCell(int16_t column, int16_t row);

// Makes the grid cell (column, row), counted from 1, relative to the visible window in place
// and moves the selection label there when that cell is visible.
void PlaceCellMarker(int16_t& column, int16_t& row);

// The selection goes to the current task's cell where that cell is in sight; elsewhere no cell
// is selected and the task field bar is emptied. The board is the caller's to redraw.
void SelectCurrentTaskCell();

// Redraws the board and selects the selected cell again.
void RedrawAndReselect();

// The planning window's writer of the current task: the task of the selected cell, a new or
// changed task.
void MakePlanningTaskCurrent(int16_t task);

}  // namespace kv
