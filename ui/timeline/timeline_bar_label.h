#pragma once
// The text beside a task's bar on the chart, made of the parts the Show Task options ask for.

#include <cstdint>
#include <string>

#include "records/task_records.h"

namespace kv {

// Description, start and end, duration and note, each where its option is checked, joined by
// ", "; "" when none is.
std::string FormatTimelineBarLabel(const TaskRecord& task, int16_t taskNumber);

}  // namespace kv
