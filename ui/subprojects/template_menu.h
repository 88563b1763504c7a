#pragma once
// The templates dialog F_TemplateMenu: a project file imported as a subproject and shifted to
// a new start or end date, keeping the working days between its tasks, or the selected
// subproject exported as a template. Only a date the user picks starts a shift.

namespace kv {

// Moves the current subproject so its current task starts on the date picked in DTPicker1.
void ShiftToPickedStart();
// Moves the current subproject so its latest end falls on the date picked in DTPicker2.
void ShiftToPickedEnd();

void InstallTemplateMenuHandlers();

}  // namespace kv
