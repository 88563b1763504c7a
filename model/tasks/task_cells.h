#pragma once
// The cells of the current subproject's tasks on the planning grid and the label rows they
// use.

namespace kv {

// Sets LabelRowCount to the larger of the last row holding a task and the last label row
// whose text is not blank.
void UpdateUsedRowCount();

// Makes every task's cell unique, rebuilds the display order, numbers the tasks by position
// and stores the current subproject.
void NormalizeCellPositions();

}  // namespace kv
