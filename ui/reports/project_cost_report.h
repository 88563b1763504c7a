#pragma once
// The Cost Summary: each task's labour, expenses and total cost, with totals per subproject
// and, for all subprojects, for the project.

namespace kv {

// Writes the report through the project cost output steps, opened and closed by the caller;
// it empties the dialog's text box first. The current subproject is as before when it
// returns.
void ReportProjectCost();

}  // namespace kv
