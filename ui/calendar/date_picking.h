#pragma once
// The date picker's Select Date: the picked date of the month grid applied to the start or end
// date field named by the field tag its opener stored in the calling-form name.

#include <optional>

#include "model/schedule/rescheduled_edits.h"
#include "ui/planning/task_date_setters.h"

namespace kv {

// Applies the main window's end boxes through the end setter, which stores the end and the
// duration it derives in both sets of work files; nothing is rescheduled. The end stays where
// the setter put it (a picked day without working time moved onto the next working day).
EndDateError ApplyPickedEndDate();

// Select Date with the selected cell's date: closes the picker and gives the field's window
// back when the field took the date; after a refusal the picker stays open. Nothing happens
// for a cell without a date (an empty cell or a weekday heading). A picked start reschedules
// the project: the result is what that step came to, nothing where no start was applied.
std::optional<ScheduleOutcome> ApplyPickedDate();

// Select Date writes a picked start into the main window's start box before it checks the day,
// and the box applies its text as it loses the focus: Cancel of a start's picker puts the
// current task's stored start back in the box, so a refused day is never applied.
void PutStoredStartBack();

}  // namespace kv
