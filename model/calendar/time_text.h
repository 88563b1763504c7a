#pragma once
// Times of day and time-scale labels as text: "08:30 AM", "12:00 PM", "Jan  2009".

#include <cstdint>
#include <string>
#include <string_view>

#include "model/calendar/calendar_state.h"

namespace kv {

// The clock text of a quarter ("08:15 AM"); 96 is the midnight that ends the day, "12:00 AM".
std::string ClockText(int quarter);

// Reads a time of day ("8:07pm", "12:30 AM") into a clock quarter (minutes cut to the quarter)
// and gives the normalised text ("08:00 PM"). A blank text gives "" and quarter 0; a text that
// breaks the rules gives "Error" and quarter 0. fieldIndex is the index of the calendar
// window's time box (0 for a task's time); for the end boxes 3..5 and 9..11 "12:00 AM" is the
// midnight that ends the day, quarter 96.
std::string ParseTimeText(std::string_view text, int16_t& quarter, int16_t fieldIndex);

// The clock time of the date's working quarter with that working-unit index: its start, or
// with endFlag -1 (and zeroDurationFlag 0) its end, "12:00 AM" being the midnight that ends the
// day. "Error" on a holiday or a weekend day without its own shifts, "error" when the date has
// fewer working quarters than the index asks for.
std::string FormatTimeUnit(const WorkingCalendar& calendar, int16_t unit, double date,
                           int16_t endFlag, int16_t zeroDurationFlag);

// "MMM YYYY" ("Jan  2009"), "MMM - YY" ("Jan - 09"), "MMM - DD" ("Jan - 05"), "MMM-DD"
// ("Jan-05"), "DD-MMM-YY" ("05-Jan-09"); any other pattern gives the empty text.
std::string FormatTimescaleLabel(double date, std::string_view pattern);

}  // namespace kv
