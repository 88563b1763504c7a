#pragma once
// The staffing reports: every resource assignment of a reported task, grouped first by the
// names that several share, then one by one. Staffing-Assignments shows each assignment's
// effort and dates; Staffing-Costs and the summary window's Staffing its labour cost, with
// group and grand totals.

#include <cstdint>

namespace kv {

// mode 0: Staffing-Assignments; any other value: Staffing-Costs. Every subproject the walk
// visits is normalized and stored; the current one is loaded again at the end.
void BuildStaffingReport(int16_t mode);
void BuildProjectListStaffingReport();

}  // namespace kv
