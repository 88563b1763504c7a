#pragma once
// The "Expenditures" reports: every expenditure of a reported task, grouped first by the
// names that several share (with their totals), then one by one, and a grand total. The
// outline window's entries show the task; the summary window's the subproject's title.

namespace kv {

// The current subproject is loaded again at the end.
void BuildExpendituresReport();
void BuildProjectListExpendituresReport();

}  // namespace kv
