#pragma once
// The selected task deleted from the time-line, after its questions: never the first task; a
// predecessor only when confirmed; the label of a row it leaves empty blanked on request. The
// project is then marked changed, rescheduled and the time-line redrawn.

namespace kv {

void DeleteTaskFromTimeSheet();

}  // namespace kv
