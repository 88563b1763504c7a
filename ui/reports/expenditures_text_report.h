#pragma once
// The Expenditures/Headcount Summary: the tasks' expenditures, or their resource assignments,
// grouped by name: a name two assignments share gets a group with its total, any other name
// its own heading and line; a grand total ends the report.

#include <cstdint>

namespace kv {

// Writes the report of the kind the dialog chooses through the expenditures output steps,
// opened and closed by the caller; it empties the dialog's text box first. The current
// subproject is as before when it returns.
void ReportExpenditures();
// The headcount kind of the report.
void ReportHeadcount();

// Fills ReportNameList with the names two assignments of the dialog's chosen subprojects
// share: expenditures for mode -1, resources for any other mode.
void CollectRepeatedItemNames(int16_t mode);

}  // namespace kv
