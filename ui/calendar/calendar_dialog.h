#pragma once
// The calendar window as the working-calendar editor and as the date picker: opening, layout,
// month navigation, selecting a date or a weekday, and the Days/Hours option.

#include <cstdint>
#include <functional>

namespace kv {

// What the window that opens the calendar leaves to it: its own duration box shown again
// after Done stored the working calendar, what runs as any of the buttons ends, and the summary
// window brought up to date as the working calendar gives it back.
struct CalendarOpener {
    std::function<void()> closed;
    std::function<void()> durationChanged;
    std::function<void()> summaryGivenBack;
};

// Opens the window: mode -1 the working calendar, 0 the date picker. The opener has stored its
// name (a field tag for the picker) and, for the picker, the date of its box in PickerDate,
// and disabled its own window. The calendar is read again from its file.
void ShowCalendarPicker(int16_t mode);
void ShowCalendarPicker(int16_t mode, const CalendarOpener& opener);
// The opener of the window now shown; the window is modeless, so it lasts until the next one.
CalendarOpener& CurrentCalendarOpener();
void LayoutCalendarDialog(int16_t mode);

// Installs every handler of the calendar window; once a run, before the window loads.
void InstallCalendarWindowHandlers();

}  // namespace kv
