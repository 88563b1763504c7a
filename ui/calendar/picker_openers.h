#pragma once
// What the windows that opened the calendar and the time picker left to them. Both windows are
// modeless, so an opener lasts until its window opens again: a run keeps them in the openers it
// installs, and the next run starts with none.

#include "base/hook_scope.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/time_picker.h"

namespace kv {

struct PickerOpeners {
    CalendarOpener calendar;
    TimePickerOpener timePicker;
};

using PickerOpenersScope = HookScope<PickerOpeners>;

// Only valid while a Program (or a test's run) has installed them.
PickerOpeners& InstalledPickerOpeners();

}  // namespace kv
