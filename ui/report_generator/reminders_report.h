#pragma once
// The "Reminders" report: the tasks that start, end or are in progress within the range of
// the Filters tab, in up to three sections that each walk the subprojects in scope.

namespace kv {

// The current subproject is loaded again at the end; opened from the summary window it is
// not stored first.
void BuildRemindersReport();

}  // namespace kv
