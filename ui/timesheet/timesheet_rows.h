#pragma once
// The time-line's row list for the mode word: the current subproject's outline ("tasks"), the
// project's resources ("resources"), or each resource followed by the tasks that use it.

#include <cstdint>

namespace kv {

// allSubprojects -1 lets the resources-by-task rows come from every subproject, 0 from the
// current one only; the current subproject is loaded again afterwards.
void BuildTimeSheetRows(int16_t& allSubprojects);

// The index (1 to TaskCount) of the first task of the subproject's slot of the all-subproject
// task file whose ID is taskId; 0 when none is. TaskCount holds that subproject's count.
int16_t FindTaskInSubproject(int16_t taskId, int16_t subproject);

}  // namespace kv
