#pragma once
// Copying and pasting a task of the planning view, a task made by typing a description into
// an empty cell, and the move of every link from one task to another.

#include <cstdint>

namespace kv {

void CopyTask();
// Pastes the copied task into the selected empty cell: its fields, note and resources, no
// links. Nothing is rescheduled.
void PasteTask();
// Makes a task at the selected empty cell with Text4's text as its description and selects
// the cell to its right.
void CreateTaskFromDescription();
// Every link to task `from` of the current subproject, interlocks from other subprojects
// included, goes to task `to`; the levelling slot is left alone.
void ReplacePredecessorReferences(int16_t from, int16_t to);

}  // namespace kv
