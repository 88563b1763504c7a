#pragma once
// The time picker F_Hours: hour, quarter-hour minute and AM/PM lists whose Set applies the
// picked time to the start or end time field named by the field tag its opener stored in the
// calling-form name, through the task's start or end setter.

#include <cstdint>
#include <functional>
#include <string>

namespace kv {

// What a window that opens the picker leaves to it: the field's time read from its own cell
// (true for the end); its window taken back after a time was set or the picker cancelled
// (false leaves the main window to be given back); its view of the time shown again after a
// time was set in the summary window's boxes; what runs as the picker closes.
struct TimePickerOpener {
    std::function<std::string(bool end)> fieldTime;
    std::function<bool()> takeBack;
    std::function<void()> timeSet;
    std::function<void()> closed;
};

// Places the picker, captions its Set button and presets the lists from the field's time.
// The opener has stored the field tag and disabled its own window; it shows F_Hours after.
// Without an opener's continuation the main window's time boxes are the current task's.
void ShowTimePicker();
void ShowTimePicker(const TimePickerOpener& opener);
// The picked time as the setters read it: the three items joined, " 8:15AM".
std::string PickedTimeText();
// Click of Command1: 0 applies the picked time (the picker stays open when the field's setter
// refused it), 1 closes the picker storing nothing.
void ApplyPickedTime(int16_t index);

// Fills the lists at the first opening and wires the buttons; once a run.
void InstallTimePickerHandlers();

}  // namespace kv
