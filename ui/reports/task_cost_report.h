#pragma once
// The Customized Expense Report: each task of the current subproject with its dates and, as
// the dialog chooses, its hours, note, headcount costs, expenses and totals; with all
// subprojects, the overall project costs at the end.

#include "base/result.h"

namespace kv {

// Writes the report through the task cost output steps, opened by the caller for the chosen
// target, and closes the output itself (the close's result); ReportOutputTarget is "file"
// afterwards. The current subproject is as before when it returns.
[[nodiscard]] Status ReportTaskCosts();

}  // namespace kv
