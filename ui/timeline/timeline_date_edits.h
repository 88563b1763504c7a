#pragma once
// The start and end dates and times of the timeline grid's tasks are picked, never typed: a
// click on their cells, or the cell editor's pop-up items, open the date or time picker for
// the row's task, or tell that a summary row's subproject is edited in its own schedule.

#include <cstdint>

#include "ui/calendar/calendar_dialog.h"

namespace kv {

// In the task mode: the clicked row's task made current and the main window's task fields
// filled from the row when one is empty; columns 3 to 6 open their picker.
void SelectTimelineCell();
// The pop-up's road to a picker: the grid moved quietly to the column (3 to 6), the column it
// left remembered for the picker's end.
void EditTimelineColumn(int16_t column);
// The picker's end: the grid back on the remembered column, which is then forgotten.
void RestoreSavedTimelineColumn();
// What the calendar window the timeline opens runs as it closes.
CalendarOpener TimelineCalendarOpener();

}  // namespace kv
