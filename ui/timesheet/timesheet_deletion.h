#pragma once
// The selected task deleted from the time-line, after its questions: never the first task; a
// predecessor only when confirmed; the label of a row it leaves empty blanked on request. The
// project is then marked changed, rescheduled and the time-line redrawn. The result is what
// the reschedule came to, nothing where no task was deleted.

#include <optional>

#include "model/schedule/rescheduled_edits.h"

namespace kv {

std::optional<ScheduleOutcome> DeleteTaskFromTimeSheet();

}  // namespace kv
