/*
 * Runs the calendar, notes, links and costs buttons of the main window. The calendar command and
 * an accepted costs command disable the main window before they open their dialog, and nothing
 * here enables it again. Costs works on the shared CurrentTask, which in summary mode also serves
 * as an index into the subproject table.
 */
#include "program/main_window_buttons.h"

#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/work_files.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/costs/task_costs_dialog.h"
#include "ui/dialogs/link_manager.h"
#include "ui/dialogs/notes_dialog.h"
#include "ui/planning/task_field_commits.h"

namespace kv {

namespace {

bool SubprojectHasDetailedSchedule(int16_t subproject) {
    const std::vector<SubprojectEntry>& table = Shared().SubprojectTable;
    // A task number outside the table names no subproject: the command goes on as usual.
    if (subproject < 0 || static_cast<size_t>(subproject) >= table.size()) {
        return false;
    }
    // A count of 1 is no detailed schedule; any other count is, so 12 tasks refuse the cost edit
    // and 1 lets it through.
    return table[static_cast<size_t>(subproject)].NTasks != 1;
}

}  // namespace

void G_CALENDAR_BUTTON() {
    Shared().CallingFormName = "F_Main1";
    F_MAIN1().SetEnabled(false);
    ShowCalendarPicker(-1);
}

void G_NOTES_BUTTON() {
    OpenTaskNotes();
}

void G_LINKS_BUTTON() {
    OpenTaskLinks();
}

void G_COSTS_BUTTON() {
    SharedState& shared = Shared();
    if (IsSummaryMode() && SubprojectHasDetailedSchedule(shared.CurrentTask)) {
        ShowMessage(
            "This Project has a detailed schedule.\n\r\n\rPlease make all cost edits in the "
            "detailled schedule.",
            0, "Notice");
        const TaskRecord task = Work().current.tasks.Read(shared.CurrentTask);
        TextBox& duration = F_MAIN1().Text5;
        // The refusal puts the stored duration back in the box with the caret behind its last
        // character: a Duration of 15 gives "15" and caret position 2.
        duration.SetText(std::to_string(task.Duration));
        duration.SetSelStart(static_cast<int>(duration.Text().size()));
        return;
    }
    if (shared.CurrentTask <= 0) {
        return;
    }
    const TaskRecord task = Work().current.tasks.Read(shared.CurrentTask);
    const std::string caption = "Costs : Task # " + GetOutlineNumber(shared.CurrentTask) + " - " +
                                TrimBlanks(task.Description);
    F_MAIN1().SetEnabled(false);
    ShowTaskCostsDialog(caption);
}

}  // namespace kv
