#pragma once
// The calendar window as the working-calendar editor and as the date picker: opening, layout,
// month navigation, selecting a date or a weekday, and the Days/Hours option.

#include <cstdint>

namespace kv {

// Opens the window: mode -1 the working calendar, 0 the date picker. The opener has stored its
// name (a field tag for the picker) and, for the picker, the date of its box in PickerDate,
// and disabled its own window. The calendar is read again from its file.
void ShowCalendarPicker(int16_t mode);
void LayoutCalendarDialog(int16_t mode);

// Installs every handler of the calendar window; once a run, before the window loads.
void InstallCalendarWindowHandlers();

}  // namespace kv
