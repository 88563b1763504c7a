#pragma once
// The label rows of the current subproject (row numbers from 1) and the rows its tasks use.
// Flags are -1 true, 0 false.

#include <cstdint>
#include <string_view>

#include "records/task_records.h"

namespace kv {

// The highest task row + 1; 0 without tasks.
int16_t MaxTaskRow();
// The highest task column + 1; at least 1.
int16_t MaxTaskColumn();
// The last row up to LabelRowCount whose title is not blank; 0 when none is.
int16_t LastLabelRow();
// Sets LabelRowCount to the larger of MaxTaskRow and LastLabelRow.
void UpdateUsedRowCount();

// A row is used when its title is not blank or a task lies in it.
int16_t IsRowUsed(int16_t row);
// As IsRowUsed, with the current task counting as no task of the row.
int16_t IsRowUsedExceptCurrent(int16_t row);
bool RowHasTask(int16_t row);
// The row's task with the lowest column (of equal columns the lower record); 0 when none.
int16_t FirstTaskInRow(int16_t row);
// -1 when the row's only task carries the row's title (case and surrounding blanks aside);
// then SummaryTaskNumber is that task.
int16_t IsSummaryRow(int16_t row);

LabelRecord ReadLabelRecord(int16_t row);
// The level of the nearest row at or above `row` with a level above 0; 1 when none is.
int16_t FindLevelAbove(int16_t row);
void ClearLabelRow(int16_t row);
// Stores the row's title as it is to be stored (a typed trailing blank already marked). A row
// beyond LabelRowCount is made only for a title, with blank rows before it, and raises
// LabelRowCount to it; a titled row without a level takes the level of the rows above.
void StoreRowTitle(int16_t row, std::string_view title);
// Makes sure the selected cell's row exists as a labelled row, then updates LabelRowCount and
// the outline numbers.
void AppendLabelRow();

// Creates the label rows up to `row` (blank, the last one at level 1) when it lies beyond
// LabelRowCount; else gives an unused row (but for the current task) an empty title and the
// level `levelForUnused`.
void PrepareLabelRow(int16_t row, int16_t levelForUnused);

}  // namespace kv
