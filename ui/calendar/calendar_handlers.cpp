#include "ui/calendar/calendar_handlers.h"

#include "ui/calendar/calendar_dialog.h"
#include "ui/calendar/time_picker.h"

namespace kv {

void InstallCalendarHandlers() {
    InstallCalendarWindowHandlers();
    InstallTimePickerHandlers();
}

void InstallCalendarServices(UpwardServices& services) {
    services.ShowCalendarPicker = [](int16_t mode) { ShowCalendarPicker(mode); };
    services.ShowTimePicker = [] { ShowTimePicker(); };
}

}  // namespace kv
