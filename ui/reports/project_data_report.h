#pragma once
// The Project Data Report: each task of the current subproject, or of all, with its outline
// number, description, duration in days and dates, and as the dialog chooses its hours,
// predecessors, personnel, expenditures and notes. Critical tasks are marked "*".

namespace kv {

// Writes the report through the project data output steps, opened by the caller for the
// chosen target; the current subproject is as before when it returns.
void ReportOutline();

}  // namespace kv
