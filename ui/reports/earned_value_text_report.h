#pragma once
// The Earned Value report: each task's cost, percent complete and earned value, with totals
// per subproject and, for all subprojects, for the project.

namespace kv {

// Writes the report through the earned value output steps, opened and closed by the caller;
// it empties the dialog's text box first. The current subproject is as before when it
// returns.
void ReportEarnedValue();

}  // namespace kv
