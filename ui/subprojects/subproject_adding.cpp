/*
 * Appends a subproject after the last one and fills its slot with default content. AddSubproject
 * stores the open note and the current subproject, then raises the count and makes the new slot
 * current, which StartNewSubproject relies on. The default content comes from CreateNewProject, so
 * the project-wide name, file and resource count are copied before that call and put back after
 * it. The name dialog does not block: the name arrives later, through that dialog's own handler.
 */
#include "ui/subprojects/subproject_adding.h"

#include <string>

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/tasks/subproject_slots.h"
#include "platform/message_box.h"
#include "ui/main/new_project.h"
#include "ui/main/view_switching.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/command_states.h"
#include "ui/planning/task_details.h"
#include "ui/subprojects/open_note.h"
#include "ui/subprojects/subproject_names.h"
#include "ui/timeline/timeline_modes.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

void CopyFieldLabelsOfFirstSubproject(SummaryRecord& record) {
    // Subproject records count from 1, so index 1 is the first subproject; its labels must be in
    // place before a copy is made.
    const SummaryRecord& first = Shared().SummaryRecords[1];
    record.FieldLabel1 = first.FieldLabel1;
    record.FieldLabel2 = first.FieldLabel2;
    record.FieldLabel3 = first.FieldLabel3;
    record.FieldLabel4 = first.FieldLabel4;
}

void AddSubproject() {
    SharedState& shared = Shared();
    // The default content is not written while a change runs: the count must not rise then.
    if (IsBusy()) {
        return;
    }
    if (shared.SubprojectCount >= shared.MaxSubprojects) {
        ShowMessage("Maximum Number of Windows is " + std::to_string(shared.MaxSubprojects),
                    buttons::kOkOnly, "");
        return;
    }
    // Both stores have to come before the count and CurrentSubproject change, because they write
    // what belongs to the subproject being left.
    StoreOpenNote();
    StoreSubproject(shared.CurrentSubproject);
    // With 3 subprojects the count becomes 4 and subproject 4 becomes current.
    ++shared.SubprojectCount;
    shared.CurrentSubproject = shared.SubprojectCount;
    StartNewSubproject();
    ShowTaskDetails(shared.CurrentTask);
    AskNewSubprojectName();
    // This already runs while the name dialog is open, so it must not depend on the new name.
    CopyFieldLabelsOfFirstSubproject(
        shared.SummaryRecords[static_cast<size_t>(shared.CurrentSubproject)]);
    // The default content clears the flag, but the project now holds one more subproject.
    shared.ProjectChanged = -1;
}

void StartNewSubproject() {
    SharedState& shared = Shared();
    const std::string name = shared.ProjectName;
    const FilePathParts file = shared.ProjectFile;
    const int16_t resourceCount = shared.ResourceCount;
    SetPlanningViewControls();
    int16_t noTaskSelected = 0;
    UpdateCommandStates(noTaskSelected);
    CreateNewProject();
    PlacePredecessorWindow();
    PlaceNotesWindow();
    int16_t column = 1;
    int16_t row = 1;
    PlaceCellMarker(column, row);
    shared.ProjectName = name;
    shared.ProjectFile = file;
    shared.ResourceCount = resourceCount;
    if (F_Timeline2().Visible()) {
        F_MAIN1().Hide();
        ShowTimelineWindow();
        SetTimelineModeTasks();
    }
}

}  // namespace kv
