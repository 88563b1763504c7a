#pragma once
// Inserting and removing whole rows and columns of the current subproject's grid, with the
// view named by the view key redrawn and the selection shown at the same place. Rows and
// columns are counted from 1; refusals show their message and change nothing.

#include <cstdint>

namespace kv {

void InsertRow(int16_t row);
void RemoveRow(int16_t row);
void InsertColumn(int16_t column);
void RemoveGridColumn(int16_t column);

}  // namespace kv
