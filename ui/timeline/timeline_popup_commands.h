#pragma once
// The row commands of the grid's insert and delete pop-up and of the outline buttons, reached
// from the grid's pop-ups and the empty row's new task.

namespace kv {

// At the grid's current row.
void InsertTaskFromGrid();
void DeleteTaskFromGrid();
void InsertOutlineItemFromGrid();
void DeleteOutlineItemFromGrid();

}  // namespace kv
