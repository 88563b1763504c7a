#pragma once
// The text beside a task's bar on the chart, made of the parts the Show Task options ask for.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "records/task_records.h"

namespace kv {

// Description, start and end, duration and note, each where its option is checked, joined by
// ", "; "" when none is.
std::string FormatTimelineBarLabel(const TaskRecord& task, int16_t taskNumber);

// The text cut from its end until its width on the canvas, in its current font, is below 0.9 of
// the room; empty when not even its first character fits. A text never narrows as it grows, so
// the cut is found by halving rather than one character at a time.
std::string FitBarLabel(const Canvas& canvas, std::string_view text, double room);

}  // namespace kv
