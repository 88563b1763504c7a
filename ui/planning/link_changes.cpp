/*
 * Adds and removes predecessor links, then reschedules and brings the open view up to date. A link
 * is kept in the record of the task that follows, so making a successor writes the current task
 * into the other task's record. A link within a subproject is stored as a plain task number, one
 * across subprojects as an InterlockValue. StoreSubproject carries the current subproject's
 * records to those of all subprojects and runs before a link is added. The dialog commands change
 * the records, refill their lists and end in RefreshAfterLinkChange.
 */
#include "ui/planning/link_changes.h"

#include "app/busy.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/timeline_task_view.h"
#include "app/view_keys.h"
#include "forms/f_link_manager.h"
#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "model/planning/map_grid.h"
#include "model/schedule/link_addition.h"
#include "model/tasks/predecessor_value.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/dialogs/link_manager.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/chart_views.h"
#include "ui/planning/task_details.h"
#include "ui/planning/task_field_commits.h"
#include "ui/planning/task_repositioning.h"
#include "ui/planning/timeline_window_hooks.h"

namespace kv {

namespace {

constexpr int16_t kRepositionAll = 1;

void ShowCycleRefusal() {
    ShowMessage("Cannot Add Predecessor\r This Would Create A\rCircular Dependency Loop", 0,
                "Error");
}

void ShowError(const std::string& prompt) {
    ShowMessage(prompt, 0, "Error");
}

// The selected task of the project and task lists: its subproject and its number there.
struct ListedTask {
    int16_t subproject = 0;
    int16_t task = 0;
};

// List4 must have a selected line, which both callers check first. Without a selected line in
// List3, subproject stays 0.
ListedTask SelectedListedTask(F_LinkManagerForm& form) {
    ListedTask listed;
    if (form.List3.ListIndex() >= 0) {
        listed.subproject = static_cast<int16_t>(form.List3.ItemData(form.List3.ListIndex()));
    }
    listed.task = static_cast<int16_t>(form.List4.ItemData(form.List4.ListIndex()));
    return listed;
}

// True when the dialog's link was made; else its refusal has been shown. Without the backup
// the link is not made, silently.
bool DialogLinkMade(const Result<LinkAddition>& added) {
    if (!added) {
        ShowError(added.error());
        return false;
    }
    switch (*added) {
        case LinkAddition::Added:
            return true;
        case LinkAddition::AllSlotsFull:
            ShowError("Cannot Add More Predecessors");
            return false;
        case LinkAddition::WouldMakeCycle:
            ShowCycleRefusal();
            return false;
    }
    return false;
}

// Does nothing outside the time-line task view. Inside it the link manager is hidden, so a link
// change there takes the dialog off the screen.
void RefreshTimelineAfterLinkChange() {
    if (!IsTimelineTaskViewActive()) {
        return;
    }
    F_Timeline2().SetEnabled(true);
    F_MAIN1().SetEnabled(true);
    F_LinkManager().Hide();
    TimelineWindow().refreshInPlace();
}

}  // namespace

std::optional<ScheduleOutcome> AddPredecessor(int16_t predecessor, int16_t task) {
    SharedState& shared = Shared();
    // The current task changes even when the link turns out to exist and the function returns
    // nothing.
    MakePlanningTaskCurrent(task);
    F_MAIN1().SetMousePointer(MousePointer::Hourglass);
    WorkFiles& work = Work();
    if (work.current.predecessors.Read(task).SlotOf(predecessor) != 0) {
        return std::nullopt;
    }
    // Brings the copy for all subprojects level with the current records before the link is added.
    StoreSubproject(shared.CurrentSubproject);
    // Without the backup nothing is linked; the project is rescheduled either way.
    const Result<LinkAddition> added =
        AddPredecessorValue(shared.CurrentSubproject, task, predecessor);
    if (!added) {
        ShowError(added.error());
    } else if (*added == LinkAddition::AllSlotsFull) {
        ShowMessage("A Task Cannot Have More Than 5 Predecessors", 0, "Warning");
    } else if (added && *added == LinkAddition::WouldMakeCycle) {
        ShowCycleRefusal();
    }
    // Reached after a refusal or an error too, so the outcome tells of the rescheduling and not of
    // whether the link was made.
    const ScheduleOutcome outcome = RescheduleStored();
    DoEvents();
    RepositionTasks(kRepositionAll);
    if (shared.ViewKey == ViewKeys::Entry) {
        RedrawPlanningGrid();
    }
    // Reads the current task again instead of using the argument, because rescheduling may have
    // moved it.
    ShowTaskDetails(shared.CurrentTask);
    return outcome;
}

void AddPredecessorLink() {
    F_LinkManagerForm& form = F_LinkManager();
    if (form.List4.ListIndex() < 0) {
        ShowError("No Predecessor Selected");
        return;
    }
    SharedState& shared = Shared();
    const ListedTask listed = SelectedListedTask(form);
    // The value has to take the form in which the link is stored, or the duplicate test below
    // would miss it.
    const int16_t value = listed.subproject == shared.CurrentSubproject
                              ? listed.task
                              : InterlockValue(listed.subproject, listed.task);
    StoreSubproject(shared.CurrentSubproject);
    if (Work().current.predecessors.Read(shared.CurrentTask).SlotOf(value) != 0) {
        ShowError("Selected task is already a predecessor of current task.");
        return;
    }
    if (!DialogLinkMade(AddPredecessorValue(shared.CurrentSubproject, shared.CurrentTask, value))) {
        return;
    }
    ListPredecessors();
    FillProjectList();
    RefreshAfterLinkChange();
}

void AddSuccessorLink() {
    F_LinkManagerForm& form = F_LinkManager();
    if (form.List4.ListIndex() < 0) {
        ShowError("No Sucessor Selected");
        return;
    }
    SharedState& shared = Shared();
    const ListedTask listed = SelectedListedTask(form);
    // The successor may lie in another subproject, so its record is addressed by its number in the
    // file of all subprojects.
    const int32_t successor = SlotRecordNumber(listed.subproject, listed.task);
    const int16_t value = listed.subproject == shared.CurrentSubproject
                              ? shared.CurrentTask
                              : InterlockValue(shared.CurrentSubproject, shared.CurrentTask);
    // The read below goes to the records of all subprojects, so pending edits of the current one
    // have to be there first.
    StoreSubproject(shared.CurrentSubproject);
    const PredecessorRecord record = Work().all.predecessors.Read(successor);
    // A full successor is refused before one that already follows the task.
    if (record.LowestEmptySlot() == 0) {
        ShowError("Cannot Add More Predecessors");
        return;
    }
    // SlotOf gives 0 for a value that is in no slot; slots count from 1.
    if (record.SlotOf(value) != 0) {
        ShowError("Task is already a successor.");
        return;
    }
    // Here the listed task receives the link, the reverse of AddPredecessorLink.
    if (!DialogLinkMade(AddPredecessorValue(listed.subproject, listed.task, value))) {
        return;
    }
    ListSuccessors();
    FillProjectList();
    RefreshAfterLinkChange();
}

void DeleteLink() {
    F_LinkManagerForm& form = F_LinkManager();
    const int predecessorLine = form.List1.ListIndex();
    const int successorLine = form.List2.ListIndex();
    if (predecessorLine < 0 && successorLine < 0) {
        ShowError("No Item Selected");
        return;
    }
    SharedState& shared = Shared();
    WorkFiles& work = Work();
    // A line past the last slot is ignored, as it belongs to no predecessor slot of the record.
    if (predecessorLine >= 0 && predecessorLine < PredecessorRecord::kSlots) {
        PredecessorRecord record = work.current.predecessors.Read(shared.CurrentTask);
        record.RemoveSlot(predecessorLine + 1);
        work.current.predecessors.Write(shared.CurrentTask, record);
        // The deletion reaches the all-subproject copy even when the refresh is skipped.
        StoreSubproject(shared.CurrentSubproject);
        ListPredecessors();
        RefreshAfterLinkChange();
    }
    if (successorLine >= 0) {
        const int32_t r = form.List2.ItemData(successorLine);
        // The item data is a record number over all subprojects, split into subproject k and task
        // j. Taking 1 off first keeps a block's last record in its block: with blocks of 1000,
        // record 2005 would give k = 3 and j = 5, and record 1000 would give k = 1 and j = 1000.
        const int16_t k = static_cast<int16_t>((r - 1) / kSlotRecords + 1);
        const int32_t j = r - (k - 1) * kSlotRecords;
        const bool sameSubproject = k == shared.CurrentSubproject;
        // Within the current subproject the edit goes to its own records and StoreSubproject
        // copies it on; for another subproject the record in the file of all subprojects is
        // changed directly, so no copy follows.
        RecordStore<PredecessorRecord>& file =
            sameSubproject ? work.current.predecessors : work.all.predecessors;
        const int32_t number = sameSubproject ? j : r;
        const int16_t value = sameSubproject
                                  ? shared.CurrentTask
                                  : InterlockValue(shared.CurrentSubproject, shared.CurrentTask);
        PredecessorRecord record = file.Read(number);
        if (const int slot = record.SlotOf(value); slot != 0) {
            record.RemoveSlot(slot);
        }
        file.Write(number, record);
        if (sameSubproject) {
            StoreSubproject(shared.CurrentSubproject);
        }
        ListSuccessors();
        RefreshAfterLinkChange();
    }
}

void RefreshAfterLinkChange() {
    F_LinkManagerForm& dialog = F_LinkManager();
    dialog.SetMousePointer(MousePointer::Hourglass);
    DoEvents();
    SharedState& shared = Shared();
    if (!IsBusy()) {
        const BusyScope busy;
        // Rescheduling and redrawing may move the selected cell, so its place is kept and put back
        // at the end.
        const int16_t row = shared.SelectedRow;
        const int16_t column = shared.SelectedColumn;
        // A copy, so the later tests of it do not follow a change of the shared key while a branch
        // runs.
        const std::string view = shared.ViewKey;
        // Not RedrawCurrentView: each view repositions and redraws around the duration commit.
        if (view == ViewKeys::Entry) {
            // The task is taken before the duration commit here and made current again before
            // repositioning.
            const int16_t task = shared.CurrentTask;
            SetTaskDuration();
            MakePlanningTaskCurrent(task);
            RepositionTasks(kRepositionAll);
            RedrawPlanningGrid();
            ShowTaskDetails(shared.CurrentTask);
            DoEvents();
        } else if (view == ViewKeys::Pert || IsTimeSheetView()) {
            SetTaskDuration();
            RepositionTasks(kRepositionAll);
            // Here the task is read after the commit and the repositioning, so it is held only
            // across BuildMapGrid.
            const int16_t task = shared.CurrentTask;
            BuildMapGrid();
            MakePlanningTaskCurrent(task);
            if (view == ViewKeys::Pert) {
                ChartViewOf(MainView::Pert).redraw();
            }
            ShowTaskDetails(shared.CurrentTask);
            DoEvents();
            if (view != ViewKeys::Pert) {
                RefreshTimelineAfterLinkChange();
            }
        } else if (view == ViewKeys::Gantt) {
            // The Gantt view follows the same pattern: the duration commit stores,
            // reschedules and redraws the chart.
            SetTaskDuration();
            ShowTaskDetails(shared.CurrentTask);
            DoEvents();
        }
        // The reschedule may have moved the current task.
        ShowCurrentTaskLine();
        shared.SelectedRow = row;
        shared.SelectedColumn = column;
    }
    dialog.SetMousePointer(MousePointer::Default);
    DoEvents();
    shared.ProjectChanged = -1;
}

void InstallLinkManagerButtons() {
    F_LinkManagerForm& form = Forms().Instance<F_LinkManagerForm>();
    form.Command1.onClick = DeleteLink;
    form.Command3(0).onClick = AddSuccessorLink;
    form.Command3(1).onClick = AddPredecessorLink;
}

}  // namespace kv
