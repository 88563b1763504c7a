#pragma once
// The summary window's "Project Schedule" report: each reported subproject's title with the
// working duration, start and end of its rolled-up schedule, and as the boxes ask the times,
// the four data fields and the comments.

namespace kv {

// The current subproject is loaded again at the end.
void BuildProjectListScheduleReport();

}  // namespace kv
