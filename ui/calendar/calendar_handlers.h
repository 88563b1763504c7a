#pragma once
// What ui/calendar gives a run: the behaviour of the calendar window and the time picker, and
// both opened from the task field bar's date and time boxes, which lie below them.

namespace kv {

// Once a run, before the windows load.
void InstallCalendarHandlers();

}  // namespace kv
