#pragma once
// Whether a calendar has working time again after a date, however far: for telling the user
// where work resumes when the bounded searches of the working-date walks find none.

#include <optional>

#include "model/calendar/calendar_state.h"

namespace kv {

// The first date after the date with working quarters in the calendar in use; nothing when no
// later date has any.
std::optional<double> WorkingDateAhead(const WorkingCalendar& calendar, double date);

}  // namespace kv
