#pragma once
// Working-time arithmetic over the cumulative work-unit table.
//
// A calendar's WorkUnitTable entry i holds the working quarters of the i days that begin on
// WorkUnitTableBase (entry 0 is 0). A position is the 1-based count of working quarters from the
// first working quarter on or after the base; the quarter with working-unit index u of day
// base + f has position WorkUnitTable[f] + u + 1. Positions are 32-bit.
//
// The builders cover WorkUnitTableDays (1024) days. AddWorkingTime and SubtractWorkingTime
// report a span that leaves the table with the overflow flag -1 and ReferenceDate as their
// date; the caller then rebuilds the table from the date it passed and calls once more. That
// second call always covers the whole span: a span that starts on the table's base (or ends on
// it, or after a table just built back for it) and runs beyond the table makes the table grow,
// up to kMaxWorkUnitTableDays days, so long spans on sparse calendars find their end.

#include <cstdint>

#include "model/calendar/calendar_state.h"

namespace kv {

inline constexpr int32_t kMaxWorkUnitTableDays = 32 * 1024;  // about 90 years

// Recomputes UnitsPerStandardDay and fills the table for the 1024 days from the date, which
// becomes WorkUnitTableBase.
void BuildWorkUnitTable(WorkingCalendar& calendar, double date);

// The same for the 1024 days that end on the date: the base becomes date - 1023.
void BuildWorkUnitTableBack(WorkingCalendar& calendar, double lastDay);

// The end date of the span of days x UnitsPerStandardDay + units working quarters whose first
// quarter is (start, startUnit); endUnit is its last quarter, inclusive. A start unit beyond
// the day's quarters continues on the following working quarters. 0 days and 0 units give the
// start itself. On failure the result is ReferenceDate, overflow is -1 and endUnit keeps its
// value; else overflow is 0.
double AddWorkingTime(WorkingCalendar& calendar, double start, int16_t startUnit, int16_t days,
                      int16_t units, int16_t& endUnit, int16_t& overflow);

// The start date of the span of that length whose last quarter is (end, endUnit); failures as
// for AddWorkingTime. An end after the table builds the table back from it; an end before the
// table's base fails.
double SubtractWorkingTime(WorkingCalendar& calendar, double end, int16_t endUnit, int16_t days,
                           int16_t units, int16_t& startUnit, int16_t& overflow);

// The working quarters of date1 and of every later day before date2 (date1 counts even when
// date2 is not later), at most 32767.
int16_t CountWorkUnitsBetween(const WorkingCalendar& calendar, double date1, double date2);

// The completed share of a duration: whole standard days as the result, the rest in doneUnits.
int16_t SplitPercentComplete(int16_t days, int16_t units, int16_t percent, int16_t& doneUnits);

}  // namespace kv
