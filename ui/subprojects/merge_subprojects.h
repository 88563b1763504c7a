#pragma once
// The Merge command: every subproject folded into one.

#include <optional>

#include "model/schedule/rescheduled_edits.h"

namespace kv {

// The open-note step, then MergeSubprojects.
std::optional<ScheduleOutcome> MergeAllSubprojects();
// Merges all subprojects into subproject 1 ("merged01"), reschedules and shows the result;
// a refusal is told, changes nothing and reschedules nothing.
std::optional<ScheduleOutcome> MergeSubprojects();

}  // namespace kv
