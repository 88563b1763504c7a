/*
 * Fills the table of hooks through which other code opens, refreshes, arranges and edits the
 * timeline window without naming these functions itself.
 */
#include "ui/timeline/timeline_services.h"

#include "ui/planning/timeline_window_hooks.h"
#include "ui/timeline/timeline_cell_editor.h"
#include "ui/timeline/timeline_layout.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

void InstallTimelineServices() {
    // Held by reference, so the assignments below reach the shared table, not a copy.
    TimelineWindowHooks& window = TimelineWindow();
    window.open = OpenTimelineView;
    window.refresh = RefreshTimeline;
    window.refreshInPlace = RefreshTimelineInPlace;
    window.arrange = ArrangeTimelineWindow;
    window.setTaskCell = SetTimelineTaskCell;
    window.beginDurationEdit = BeginTimelineDurationEdit;
    window.showDuration = ShowTimelineDuration;
    window.endDurationEdit = EndTimelineDurationEdit;
}

}  // namespace kv
