#include "ui/timeline/timeline_services.h"

#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_cell_editor.h"
#include "ui/timeline/timeline_date_edits.h"
#include "ui/timeline/timeline_layout.h"
#include "ui/timeline/timeline_modes.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_update_guard.h"

namespace kv {

void InstallTimelineServices(UpwardServices& services) {
    services.OpenTimelineView = OpenTimelineView;
    services.RefreshTimeline = RefreshTimeline;
    services.RefreshTimelineInPlace = RefreshTimelineInPlace;
    services.ArrangeTimelineWindow = ArrangeTimelineWindow;
    services.SetTimelineTaskCell = SetTimelineTaskCell;
    services.BeginTimelineDurationEdit = BeginTimelineDurationEdit;
    services.ShowTimelineDuration = ShowTimelineDuration;
    services.EndTimelineDurationEdit = EndTimelineDurationEdit;
}

}  // namespace kv
