/*
 * Counts nested updates in the shared timeline state and keeps the flag at -1 until the count is
 * back at 0.
 */
#include "ui/timeline/timeline_update_guard.h"

#include "ui/timeline/timeline_state.h"

namespace kv {

void BeginTimelineUpdate() {
    TimelineState& timeline = Timeline();
    timeline.TimelineUpdateFlag = -1;
    ++timeline.TimelineUpdateDepth;
}

void EndTimelineUpdate() {
    TimelineState& timeline = Timeline();
    // An End without a Begin takes the count to -1; storing 0 lets the next Begin start from 1
    // again.
    if (--timeline.TimelineUpdateDepth <= 0) {
        timeline.TimelineUpdateFlag = 0;
        timeline.TimelineUpdateDepth = 0;
    }
}

}  // namespace kv
