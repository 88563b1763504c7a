#pragma once
// For the fixtures of ui/planning and the levels above it: the chart views of the folders above
// a test's level, registered as recorders that note in `calls` what was asked of them, under the
// names of the views' own functions: "RedrawPertChart", "ComputeGanttOffset",
// "RedrawGanttChart", "ScrollGanttToColumn <column>", "ComputeTimeSheetResourceUsage",
// "RefreshTimeSheet".

#include <string>
#include <vector>

#include "tests/support/test_run.h"

namespace kv::test {

// `calls` must outlive the run.
void RecordChartViewsAbove(Level level, std::vector<std::string>& calls);

}  // namespace kv::test
