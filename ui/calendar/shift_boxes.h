#pragma once
// The twelve shift boxes of the calendar window (Text4(0..11)) and their five buttons
// (Command3(0..4)): showing the working schedule copy, switching the boxes on and off, the
// check on Enter and on a click into another box.

#include <cstdint>

namespace kv {

// Text4(i) shows entry i of the working copy.
void ShowShiftTimes();
// The boxes and Command3(0..2) enabled; the boxes show the working copy.
void EnableShiftBoxes();
// The boxes emptied and disabled, Command3(0..2) disabled.
void DisableShiftBoxes();
// This workday := the standard workday, shown.
void ShowStandardAsThisWorkday();
// This workday := the custom day's or the weekday's shifts, shown.
void LoadCustomDaySchedule(int16_t index);
void LoadWeekdaySchedule(int16_t weekday);

// Checks the boxes and commits them, or shows why not and puts the committed times back.
void ValidateShiftTimes();
// The check of Enter in a shift box: ValidateShiftTimes, then, while the selection is a
// custom work day or a repetitive custom weekday (customArrowShown), its schedule is stored;
// the work-unit table is rebuilt.
void CommitShiftEdit(bool customArrowShown);

// KeyDown and MouseDown of Text4, Click of Command3.
void InstallShiftBoxHandlers();

}  // namespace kv
