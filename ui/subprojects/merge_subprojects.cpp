/*
 * Folds all subprojects into one and brings the screen into line with the result.
 * MergeSubprojectRecords changes the data and answers with an outcome: a refusal gets its own
 * warning and an empty result, while success goes on to ShowMergedProject. There the entry view,
 * menus and captions are rebuilt and the project is rescheduled before the visible windows are
 * painted, so that they show the new dates.
 */
#include "ui/subprojects/merge_subprojects.h"

#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "files/subproject_merge.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/label_rows.h"
#include "model/planning/task_slots.h"
#include "model/schedule/rescheduled_edits.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/main/subproject_menus.h"
#include "ui/main/view_switching.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_repositioning.h"
#include "ui/planning/view_layouts.h"
#include "ui/subprojects/open_note.h"
#include "ui/subprojects/subproject_switching.h"
#include "ui/subprojects/subproject_warning.h"
#include "ui/timeline/timeline_modes.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

namespace {

ScheduleOutcome ShowMergedProject() {
    SharedState& shared = Shared();
    NormalizeCellPositions();
    ShowEntryView(0);
    UpdateEntryScrollbars();
    RefreshSubprojectMenus();
    // Otherwise the windows keep naming the project and subproject shown before the merge.
    const std::string caption = SubprojectWindowCaption();
    F_MAIN1().SetCaption(caption);
    F_Timeline2().SetCaption(caption);
    UpdateUsedRowCount();
    // The merged project is subproject 1, the current one.
    const ScheduleOutcome outcome = RescheduleWithChange();
    // Task 0 means no selection; the first task is then taken, because the details below are shown
    // for the current task.
    if (shared.CurrentTask == 0) {
        MakeSubprojectTaskCurrent(1);
    }
    if (F_MAIN1().Visible()) {
        RepositionTasks(1);
        RedrawPlanningGrid();
        ShowTaskDetails(shared.CurrentTask);
    }
    if (F_Timeline2().Visible()) {
        // The planning view above took the view key; the timeline draws by its own.
        SetScaleWordFromMenus();
        RefreshTimeline();
    }
    DoEvents();
    return outcome;
}

}  // namespace

// The open note is stored before the merge, while the task it was opened for is still in its own
// subproject.
std::optional<ScheduleOutcome> MergeAllSubprojects() {
    StoreOpenNote();
    return MergeSubprojects();
}

std::optional<ScheduleOutcome> MergeSubprojects() {
    // The records are merged, or the merge refused, before anything is drawn, so each refusal can
    // return with the display untouched.
    switch (MergeSubprojectRecords()) {
        case MergeOutcome::NothingToMerge:
            ShowSubprojectWarning("Nothing to Merge - Only Have One SubProject");
            return std::nullopt;
        case MergeOutcome::TooManyTasks:
            ShowSubprojectWarning("Cannot Merge - Too Many Tasks");
            return std::nullopt;
        case MergeOutcome::TooManyRows:
            ShowSubprojectWarning("Cannot Merge - Too Many Rows");
            return std::nullopt;
        case MergeOutcome::Merged:
            break;
    }
    return ShowMergedProject();
}

}  // namespace kv
