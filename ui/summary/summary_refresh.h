#pragma once
// Filling the summary window from the summary records and the selected subproject's tasks.

#include <cstdint>

namespace kv {

// kind 0: everything; 1: the selected subproject's fields and schedule, the percent box and
// the Important mark; 2: the percent box, the Important mark, the commands and the list;
// 3 or more: the percent box and the Important mark. Every kind sets the caption first.
void RefreshSummaryView(int16_t kind);

// Lays the title editor over the selected subproject's title cell of the list.
void PlaceTitleEditor();

}  // namespace kv
