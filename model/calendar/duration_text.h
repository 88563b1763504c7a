#pragma once
// Durations as the user types and reads them: whole days of UnitsPerStandardDay quarters plus
// quarters, written in the default time unit ("2.50" days, "10.75" hours).

#include <cstdint>
#include <string>
#include <string_view>

#include "model/calendar/calendar_state.h"

namespace kv {

// The text with only its digits and points, in order ("1,5" gives "15").
std::string KeepDurationCharacters(std::string_view text);

struct TypedDuration {
    // The normalised text ("2.50", "10.75"), or "error".
    std::string text;
    // The text's unit letter switched the default time unit: the settings that keep the unit
    // are the caller's to save.
    bool unitSwitched = false;
};

// Reads a duration typed in days or hours ("2.5", "2.25d", "10.9h"); defaultDaysFlag -1 makes
// days the unit of a text without "d" or "h". Gives the normalised text, or "error" with units
// 0 (days untouched) when the text holds no digit or the number does not fit. A text with a
// number naming the other unit than the default time unit switches the default time unit.
TypedDuration ParseDurationText(std::string_view text, int16_t& days, int16_t& units,
                                int16_t defaultDaysFlag);

// The duration in the default time unit: days as blank-signed number text (" 2.25", " .25",
// " 0"), hours with a quarter fraction ("8.50").
std::string FormatDuration(int16_t days, int16_t units);

// The working time from (start, startUnit) through (end, endUnit), both included, as text in
// days form ("1.00"; out days and the rest in units) when daysFlag is -1, else in hours form
// ("8.00"; every quarter in units, days 0). zeroFlag -1 counts nothing. Rebuilds the work-unit
// table and leaves it based at the start date. An end before the start counts nothing.
std::string ComputeWorkDurationText(WorkingCalendar& calendar, double start, int16_t startUnit,
                                    double end, int16_t endUnit, int16_t zeroFlag, int16_t daysFlag,
                                    int16_t& units, int16_t& days);

// The same count in days form without the text, leaving the work-unit table as it is: for
// readers of many tasks, which would otherwise rebuild the table for each.
void ComputeWorkDuration(WorkingCalendar& calendar, double start, int16_t startUnit, double end,
                         int16_t endUnit, int16_t zeroFlag, int16_t& units, int16_t& days);

}  // namespace kv
