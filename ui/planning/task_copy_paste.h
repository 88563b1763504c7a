#pragma once
// Copying and pasting a task of the planning view, and a task made by typing a description
// into an empty cell.

namespace kv {

void CopyTask();
// Pastes the copied task into the selected empty cell: its fields, note and resources, no
// links. Nothing is rescheduled.
void PasteTask();
// Makes a task at the selected empty cell with Text4's text as its description and selects
// the cell to its right.
void CreateTaskFromDescription();

}  // namespace kv
