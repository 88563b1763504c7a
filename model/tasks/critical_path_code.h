#pragma once
// The one number under which the project file keeps a task's Critical, Important and Asap
// flags, on its "critpath =" line.

#include <string>
#include <string_view>

#include "records/task_records.h"

namespace kv {

// "-1", "0", "1", "2" for a task that is not important, "-11", "10", "11", "12" for one that
// is; written directly after "critpath =", without a blank.
std::string CriticalPathCode(const TaskRecord& task);

// Sets Critical, Important and Asap from the value text of the line (from its 11th
// character). A value that is not exactly one of the eight codes reads as "0": not critical,
// not important, ASAP.
void ApplyCriticalPathCode(std::string_view valueText, TaskRecord& task);

}  // namespace kv
