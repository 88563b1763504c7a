#pragma once
// Moving a labelled row with the rows subservient to it, and their tasks, to another place of
// the current subproject's grid. Rows are label rows, counted from 1.

#include <cstdint>

namespace kv {

class RecordFile;

// The row's title is not blank.
bool IsLabelledRow(int16_t row);

// The last row of the range that starts at the labelled row `start`: the rows after it up to
// LabelRowCount with a blank title or a level above its level belong to it.
int16_t FindRangeEnd(int16_t start);

// Moves rows start .. end with their tasks above row `target` (which lies outside the range
// and above row 1), passing the range's label rows through `scratch`, an open file of label
// records. The range becomes subordinate to the row above its new place; levels stay within
// 1 to 5 (0 for a row left unused), and LabelRowCount grows to hold a range moved beyond it.
void MoveRowRange(int16_t start, int16_t end, int16_t target, RecordFile& scratch);

}  // namespace kv
