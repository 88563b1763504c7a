#pragma once
// The texts of a task's fields as the interchange files write them.

#include <string>
#include <string_view>

#include "records/task_records.h"

namespace kv {

// Month/day/year without leading zeros ("3/9/2009").
std::string ExportedDateText(double date);

// Trimmed and quoted where it holds a comma or a double quote, so that it stays one field and
// reads back as it was.
std::string ExportedNameText(std::string_view name);

// The task IDs of the predecessors in this subproject, in slot order, comma-separated in
// double quotes; the levelling slot and links to other subprojects stay out.
std::string ExportedPredecessorText(const PredecessorRecord& predecessors);

// The clock times at which the task starts and ends ("08:00 AM", "05:00 PM"); a task without
// duration ends at the time it starts.
std::string ExportedStartTimeText(const TaskRecord& task);
std::string ExportedEndTimeText(const TaskRecord& task);

}  // namespace kv
