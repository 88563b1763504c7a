#pragma once
// The main window's public button procedures: the project calendar, and the notes, links
// and costs of the current task.

namespace kv {

void G_CALENDAR_BUTTON();
void G_NOTES_BUTTON();
void G_LINKS_BUTTON();
// The task costs dialog of the current task; in the summary's time-line, a subproject with a
// detailed schedule is refused.
void G_COSTS_BUTTON();

}  // namespace kv
