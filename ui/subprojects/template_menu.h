#pragma once
// The templates dialog F_TemplateMenu: a project file imported as a subproject and shifted to
// a new start or end date, keeping the working days between its tasks, or the selected
// subproject exported as a template. Only a date the user picks starts a shift.

#include <functional>
#include <optional>

#include "model/schedule/rescheduled_edits.h"

namespace kv {

// Moves the current subproject so its current task starts on the date picked in DTPicker1.
// Both give what the shift's reschedule came to; nothing when they refused the date or there
// was no current task.
std::optional<ScheduleOutcome> ShiftToPickedStart();
// Moves the current subproject so its latest end falls on the date picked in DTPicker2.
std::optional<ScheduleOutcome> ShiftToPickedEnd();

// What the dialog's buttons leave to the summary window that opens it: a project file imported
// as a subproject, the selected subproject exported, and the summary refreshed after Done.
struct TemplateMenuActions {
    std::function<void()> importProject;
    std::function<void()> exportSubproject;
    std::function<void()> refreshOpener;
};

void InstallTemplateMenuHandlers(const TemplateMenuActions& actions);

}  // namespace kv
