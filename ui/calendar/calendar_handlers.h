#pragma once
// What ui/calendar gives a run: the behaviour of the calendar window and the time picker, and
// both offered to the task field bar, which lies below them, through the upward table.

#include "app/upward_services.h"

namespace kv {

// Once a run, before the windows load.
void InstallCalendarHandlers();
void InstallCalendarServices(UpwardServices& services);

}  // namespace kv
