/*
 * Both commands only pass their names to pending; the key code is ignored.
 */
#include "ui/timeline/timeline_task_commands.h"

#include "base/pending.h"

namespace kv {

void CommitTimelineDuration(int16_t /*keyCode*/) {
    pending("CommitTimelineDuration");
}

void PrintTimelineWindow() {
    pending("PrintTimelineWindow");
}

}  // namespace kv
