/*
 * Links tasks of two subprojects in two steps. SelectInterlockSource keeps the source's numbers
 * and names in shared state, where they last while the user moves to another subproject.
 * ConnectInterlock checks that source again, asks for confirmation and turns subproject and task
 * into one predecessor value. AddInterlockPredecessor adds that value to the current task,
 * reschedules and redraws. An empty result means that no link was added and no reschedule ran.
 */
#include "ui/subprojects/interlocks.h"

#include <string>

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/schedule/link_addition.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_repositioning.h"
#include "ui/timeline/timeline_opening.h"

namespace kv {

namespace {

constexpr int16_t kRepositionAll = 1;

void ShowError(const std::string& prompt) {
    ShowMessage(prompt, buttons::kOkOnly, "Error");
}

std::string CurrentSubprojectName() {
    const SharedState& shared = Shared();
    return TrimBlanks(shared.SubprojectTable[static_cast<size_t>(shared.CurrentSubproject)].Name);
}

// Reads the record of CurrentTask without checking the number, so callers test HasSelectedTask
// first.
std::string CurrentTaskName() {
    return TrimBlanks(Work().current.tasks.Read(Shared().CurrentTask).Description);
}

// Task numbers run from 1 to TaskCount, so 0 means that no task is selected.
bool HasSelectedTask() {
    const SharedState& shared = Shared();
    return shared.CurrentTask > 0 && shared.CurrentTask <= shared.TaskCount;
}

// The source still names a task of its subproject: opening another project, deleting tasks or
// subprojects may have taken it away since it was chosen.
bool SourceExists() {
    const SharedState& shared = Shared();
    const int16_t subproject = shared.InterlockSourceSubproject;
    if (shared.InterlockSourceTask < 1 || subproject < 1 || subproject > shared.SubprojectCount) {
        return false;
    }
    // TaskCount covers only the current subproject; the others are counted by their table entries.
    // A source task 8 in a subproject cut down to 7 tasks is refused.
    const int16_t tasks = subproject == shared.CurrentSubproject
                              ? shared.TaskCount
                              : shared.SubprojectTable[static_cast<size_t>(subproject)].NTasks;
    return shared.InterlockSourceTask <= tasks;
}

std::string ConfirmationText() {
    const SharedState& shared = Shared();
    return "Set [" + shared.InterlockSourceTaskName + "] in SubProject [" +
           shared.InterlockSourceSubprojectName + "]\n\ras predecessor of\n\r[" +
           CurrentTaskName() + "] in SubProject [" + CurrentSubprojectName() + "]   ?";
}

// Tasks are repositioned whether or not a window is showing, while painting is limited to the
// visible ones. The details are shown again after the grid has been redrawn.
void RedrawAfterLink() {
    SharedState& shared = Shared();
    ShowTaskDetails(shared.CurrentTask);
    RepositionTasks(kRepositionAll);
    if (F_MAIN1().Visible()) {
        RedrawPlanningGrid();
        ShowTaskDetails(shared.CurrentTask);
    }
    if (F_Timeline2().Visible()) {
        RefreshTimeline();
    }
    DoEvents();
}

}  // namespace

void SelectInterlockSource() {
    SharedState& shared = Shared();
    shared.InterlockSourceSubproject = shared.CurrentSubproject;
    // Cleared before the check, so a failed selection also drops the earlier source: SourceExists
    // refuses task 0.
    shared.InterlockSourceTask = 0;
    if (!HasSelectedTask()) {
        ShowMessage("No Task Highlighted", buttons::kOkOnly, "Error - Interlock Not Selected");
        return;
    }
    shared.InterlockSourceTask = shared.CurrentTask;
    // The names are copied now because the helpers read only the current subproject, and a
    // different one must be current when ConfirmationText uses them.
    shared.InterlockSourceTaskName = CurrentTaskName();
    shared.InterlockSourceSubprojectName = CurrentSubprojectName();
}

std::optional<ScheduleOutcome> ConnectInterlock() {
    if (IsBusy()) {
        return std::nullopt;
    }
    SharedState& shared = Shared();
    if (!SourceExists()) {
        ShowError("No Source Selected.");
        return std::nullopt;
    }
    if (shared.InterlockSourceSubproject == shared.CurrentSubproject) {
        ShowError("Interlock Source and Destination\n\rMust Be In Different Windows.");
        return std::nullopt;
    }
    if (!HasSelectedTask()) {
        ShowError("No Destination Selected.");
        return std::nullopt;
    }
    // Nothing has been changed up to here, so any answer other than Yes can simply return.
    if (ShowMessage(ConfirmationText(), buttons::kYesNo, "Confirm Interlock") != answer::kYes) {
        return std::nullopt;
    }
    // Held until the link is added, rescheduled and drawn. RedrawAfterLink runs pending events,
    // and a second connect started from there stops at the IsBusy check above.
    const BusyScope busy;
    return AddInterlockPredecessor(
        InterlockValue(shared.InterlockSourceSubproject, shared.InterlockSourceTask));
}

std::optional<ScheduleOutcome> AddInterlockPredecessor(int16_t value) {
    SharedState& shared = Shared();
    // The addition names the task by subproject number and the reschedule works on stored data, so
    // the current subproject's edits have to be in its slot first.
    StoreSubproject(shared.CurrentSubproject);
    const Result<LinkAddition> added =
        AddPredecessorValue(shared.CurrentSubproject, shared.CurrentTask, value);
    if (!added) {
        ShowError(added.error());
        return std::nullopt;
    }
    if (*added == LinkAddition::AllSlotsFull) {
        ShowError("Cannot Add More Predecessors");
        return std::nullopt;
    }
    if (*added == LinkAddition::WouldMakeCycle) {
        ShowError("Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop");
        return std::nullopt;
    }
    // Set only once the link is in, so the refusals above leave the change mark alone.
    shared.ProjectChanged = -1;
    // A failed run puts the task dates back itself; the link stays.
    const ScheduleOutcome outcome = RescheduleStored();
    RedrawAfterLink();
    return outcome;
}

}  // namespace kv
