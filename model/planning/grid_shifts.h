#pragma once
// Whole rows and columns of the current subproject's grid opened and closed: label rows and
// tasks shifted together. Rows and columns are counted from 1 here.

#include <cstdint>

namespace kv {

// UsedColumnCount := the highest task column + 1; 0 without tasks.
void ComputeUsedColumnCount();

// Moves label rows row .. LabelRowCount one down, blanks `row`, raises LabelRowCount and moves
// the tasks of those rows with them.
void OpenLabelRow(int16_t row);
// Moves label rows row + 1 .. LabelRowCount one up over `row`, blanks the last one, lowers
// LabelRowCount and moves the tasks below `row` up.
void CloseLabelRow(int16_t row);

// Moves every task in column `column` or right of it by `by` columns.
void ShiftTaskColumns(int16_t column, int16_t by);
bool ColumnHasTask(int16_t column);

}  // namespace kv
