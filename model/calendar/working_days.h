#pragma once
// Walks over working days and working dates.
//
// Two rules of a working day coexist and are not interchangeable:
// - working day (NextWorkingDay, PreviousWorkingDay, AdvanceByWorkingDays,
//   AdvanceDateByWorkingDays, AddWorkingDays, CountWorkingDays): the weekday's Weekend flag is not
//   -1 and the date is not a holiday; custom days are not consulted.
// - working date (NextWorkingDate, PreviousWorkingDate and the working-time arithmetic): the
//   date has working quarters (GetDayWorkUnits > 0).
//
// A calendar edited by hand can mark every weekday as a weekend day. The walks therefore give
// up when no working day follows within kWorkingDaySearchLimit days and return the date they
// were given.

#include <cstdint>

#include "model/calendar/calendar_state.h"

namespace kv {

inline constexpr int kWorkingDaySearchLimit = 3660;

// The date itself or the first later working day; the variable is moved to it as well.
double NextWorkingDay(double& date);

// The last working day before the date.
double PreviousWorkingDay(double date);

// How far the working-date searches look before they give up.
constexpr int kWorkingDateSearchDays = 100;

// The first working date from date + offset to date + kWorkingDateSearchDays (the first
// candidate is always tested), or the date itself when there is none.
double NextWorkingDate(const WorkingCalendar& calendar, double date, int16_t offset);

// The last working date from date - 1 back to date - kWorkingDateSearchDays, or the date itself
// when there is none.
double PreviousWorkingDate(const WorkingCalendar& calendar, double date);

// The count-th working day after NextWorkingDay(date) (that day itself for a count of 0 or
// less); the variable is left at NextWorkingDay(date).
double AdvanceByWorkingDays(double& date, int16_t count);
// The same walk under the name the date pickers call it by.
double AdvanceDateByWorkingDays(double& date, int16_t count);

// The count-th working day after (count > 0) or before (count < 0) the date; the date for 0.
double AddWorkingDays(double date, int16_t count);

// The working days of [b, a - 1] when a is later than b, the negative count of those of
// [a + 1, b] when a is earlier; 0 when they are equal.
int16_t CountWorkingDays(double a, double b);

}  // namespace kv
