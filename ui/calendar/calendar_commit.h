#pragma once
// The calendar window's Command2 buttons: Done (0) and Cancel (3) of the editor, Cancel (1)
// and Select Date (2) of the picker, each between the same entry and exit steps.

namespace kv {

// Done: commits a pending shift edit, writes the calendar file, moves task starts onto working
// dates, reschedules, rebuilds the work-unit table and gives the opener back.
void CommitCalendarEditor();
// The editor's Cancel: the calendar is read again from its file, so nothing of the edits stays.
void CancelCalendarEditor();
// The picker's Cancel: stores nothing and gives the field's window back.
void CancelDatePicker();
// The picker's Select Date.
void SelectPickedDate();

// Click of Command2; once a run.
void InstallCalendarButtons();

}  // namespace kv
