#pragma once
// The calendar window as the working-calendar editor and as the date picker: opening, layout,
// month navigation, selecting a date or a weekday, and the Days/Hours option.

#include <cstdint>
#include <functional>

namespace kv {

// How the calendar gave up its opener's window: Done of the working calendar, a Cancel of
// either mode, or a picked start or end date the field took.
enum class CalendarExit { Done, Cancelled, StartPicked, EndPicked };

// What the window that opens the calendar leaves to it: its own duration box shown again
// after Done stored the working calendar; its window taken back as the calendar gives it up
// (false leaves the main window to be given back); what runs as any of the buttons ends.
struct CalendarOpener {
    std::function<void()> closed;
    std::function<void()> durationChanged;
    std::function<bool(CalendarExit exit)> takeBack;
};

// Opens the window: mode -1 the working calendar, 0 the date picker. The opener has stored its
// name (a field tag for the picker) and, for the picker, the date of its box in PickerDate,
// and disabled its own window. The calendar is read again from its file.
void ShowCalendarPicker(int16_t mode);
void ShowCalendarPicker(int16_t mode, const CalendarOpener& opener);
// The opener of the window now shown; the window is modeless, so it lasts until the next one.
CalendarOpener& CurrentCalendarOpener();
// True when the opener took its window back.
bool CalendarOpenerTookItsWindowBack(CalendarExit exit);
void LayoutCalendarDialog(int16_t mode);

// Installs every handler of the calendar window; once a run, before the window loads.
void InstallCalendarWindowHandlers();

}  // namespace kv
