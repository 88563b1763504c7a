#pragma once
// Which task of the current subproject sits in which cell of the planning grid.

#include <cstdint>

namespace kv {

// Rebuilds the cell matrix for rows 0 .. rows and columns 0 .. columns from the task file; of
// two tasks in one cell the higher record number remains. Tasks outside those bounds (or at a
// negative place) are left out.
void BuildCellTaskMatrix(int16_t rows, int16_t columns);

// The record number in the cell matrix; 0 for an empty cell, a cell outside the matrix and
// before the first build.
int16_t TaskAtCell(int16_t row, int16_t column);

// Puts the task of the current set into the cell, or moves it by rows and columns; the caller
// renumbers and redraws.
void PlaceTaskAtCell(int16_t task, int16_t row, int16_t column);
void MoveTaskBy(int16_t task, int16_t rows, int16_t columns);

// The lowest record number whose task sits in the cell, read from the task file; 0 for none.
int16_t FindTaskAtCell(int16_t row, int16_t column);

// -1 when one of the task's predecessors 1 to 5 of its own subproject sits one column to its
// left in its row; else 0.
int16_t HasPredecessorInPreviousCell(int16_t task);

// -1 when one of the task's predecessors 1 to 5 of its own subproject sits anywhere but one
// column to its left in its row; else 0.
int16_t HasDistantPredecessor(int16_t task);

}  // namespace kv
