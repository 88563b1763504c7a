/*
 * Installs the calendar window's and the time picker's handlers, and gives the task field bar the
 * callbacks by which it opens them.
 */
#include "ui/calendar/calendar_handlers.h"

#include "forms/f_hours.h"
#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/time_picker.h"
#include "ui/planning/task_field_bar.h"

namespace kv {

void InstallCalendarHandlers() {
    InstallCalendarWindowHandlers();
    InstallTimePickerHandlers();
    TaskDateBoxPickers& pickers = DateBoxPickers();
    pickers.pickDate = [] { ShowCalendarPicker(0); };
    pickers.pickTime = [] { ShowTimePicker(); };
}

}  // namespace kv
