#pragma once
// The time-line's row list for the row mode: the current subproject's outline, the project's
// resources, or each resource followed by the tasks that use it.

#include <cstdint>

#include "model/planning/outline_rows.h"

namespace kv {

// A stored label name may hold a DEL; the row list and the summary task show a blank for it.
inline constexpr char kDelete = 127;

// allSubprojects -1 lets the resources-by-task rows come from every subproject, 0 from the
// current one only; the current subproject is loaded again afterwards.
void BuildTimeSheetRows(int16_t& allSubprojects);

// -1 when the time-line shows the summary outline (opened from the summary window, the
// timeline window hidden): the resources-by-task rows and the loads then take every
// subproject. Every rebuild of the rows passes it, so that the loads' records stay in step.
int16_t TimeSheetSubprojectsFlag();

// The row-list index of the cursor's row.
int16_t CursorRowIndex();
// The outline entry a row index shows in the task mode; past the outline's count or its 400
// entries an empty label row.
RowOrderEntry TimeSheetOutlineEntry(int rowIndex);
// The label rows among the outline entries 1 .. n; 1 for n 0 or past the row count. Less one it
// is the selected planning row.
int16_t CountRowsBefore(int16_t n);

// The index (1 to TaskCount) of the first task of the subproject's slot of the all-subproject
// task file whose ID is taskId; 0 when none is. TaskCount holds that subproject's count.
int16_t FindTaskInSubproject(int16_t taskId, int16_t subproject);

}  // namespace kv
