#pragma once
// The timeline window's row model, rebuilt for the row mode on every refresh: the current
// subproject's outline, the project resources, or each resource followed by the tasks assigned
// to it.

#include <cstdint>

namespace kv {

// The rows the resources-by-task mode holds at most.
inline constexpr int16_t kResourcesByTaskCapacity = 1000;

// Fills TimelineRows and TimelineRowCount. The task mode rebuilds the outline row table and
// renumbers the outline first; the resources-by-task mode stores the current subproject and
// normalises its cells (renumbering its task IDs) before it reads the assignments.
void BuildTimelineRows();

}  // namespace kv
