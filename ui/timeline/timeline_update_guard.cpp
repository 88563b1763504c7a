#include "ui/timeline/timeline_update_guard.h"

#include "forms/f_timeline2.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

void BeginTimelineUpdate() {
    TimelineState& timeline = Timeline();
    timeline.TimelineUpdateFlag = -1;
    ++timeline.TimelineUpdateDepth;
}

void EndTimelineUpdate() {
    TimelineState& timeline = Timeline();
    if (--timeline.TimelineUpdateDepth <= 0) {
        timeline.TimelineUpdateFlag = 0;
        timeline.TimelineUpdateDepth = 0;
    }
}

// The window's Load and Unload and the shut-down call these: reaching the window must not load
// it again.
void HookTimelineWindow() {
    Forms().Instance<F_Timeline2Form>().Text1.SetStandardContextMenu(false);
}

void UnhookTimelineWindow() {
    Forms().Instance<F_Timeline2Form>().Text1.SetStandardContextMenu(true);
}

}  // namespace kv
