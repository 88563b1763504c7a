#pragma once
// The roll-up subproject: the spare slot after the last subproject (number SubprojectCount + 1)
// with one task per list position, task c standing for the subproject listed at c with its
// earliest start, latest end, working duration, percent complete and progress point. The
// summary's time-line shows it, and an edit of one of its rows goes back to its subproject.

#include <cstdint>

namespace kv {

// Stores the current subproject, builds the roll-up subproject in list order and leaves it
// current and loaded.
void RollUpSubprojectSchedules();

// With the roll-up subproject loaded: the row's description becomes the title of the
// subproject listed at that row, and a subproject of at most one task takes the row's task,
// note, links and costs as its task 1. The roll-up subproject is loaded again at the end.
void SyncSubprojectFromSummaryRow(int16_t row);

}  // namespace kv
