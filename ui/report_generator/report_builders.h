#pragma once
// The reports of the two lists of the report generator and the builder each runs.

#include <cstdint>

#include "ui/reports/reported_subprojects.h"

namespace kv {

// The outline window's list, or the summary's (opened from the summary window).
bool SummaryFlavour();

// How a report keeps the current subproject while it walks the others: the summary's list
// leaves the subproject's slot as it is.
KeptSubproject::Storing CallerStoring();

// The walk most reports take: the subprojects as the summary lists them, each made current.
SubprojectWalk ListedSubprojects(bool all);

// Builds report `index` of the list into the line store; an index outside the list builds
// nothing.
void RunReportBuilder(int index);

// "Project Schedule", ... in the list's order.
const char* const* ReportNames(bool summary, int& count);

// The nine letters that enable Check1(0..8) for the report.
const char* DataBoxMask(bool summary, int index);

}  // namespace kv
