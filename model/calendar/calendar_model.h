#pragma once
// Day-level questions on the working calendar: how many working quarters a date has, whether
// a quarter of a date is worked, which working unit a time of day falls on, and the holiday
// and custom-day lists.
//
// Kinds of day, the first that applies decides: a holiday has no working quarters; a custom
// day works its own shifts; a weekday whose Weekend flag is not -1 works the standard day; a
// repetitive custom work day (Weekend and Part -1) works its own shifts; any other weekend day
// has none. Dates are whole day numbers since 1899-12-30.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/calendar/calendar_state.h"

namespace kv {

// The clock-quarter bounds of a date's three shifts, each end inclusive.
struct ShiftBounds {
    std::array<int16_t, 3> start{};
    std::array<int16_t, 3> end{};
    bool standardDay = false;  // a weekday working the standard day (the working copy)

    bool covers(int quarter) const {
        for (int k = 0; k < 3; ++k) {
            if (start[k] <= quarter && quarter <= end[k]) {
                return true;
            }
        }
        return false;
    }
};

// The date's shifts by its kind of day; none for a holiday or a weekend day without its own
// shifts.
std::optional<ShiftBounds> ShiftsOfDate(const WorkingCalendar& calendar, double date);

// The date's working quarters.
int16_t GetDayWorkUnits(const WorkingCalendar& calendar, double date);
// The working quarters of `days` days from the day number firstDay on, GetDayWorkUnits summed.
int64_t CountDayWorkUnits(const WorkingCalendar& calendar, int32_t firstDay, int64_t days);
// GetDayWorkUnits of each of those days, appended to `units`.
void AppendDayWorkUnits(const WorkingCalendar& calendar, int32_t firstDay, int32_t days,
                        std::vector<int16_t>& units);

// True when the clock quarter lies in one of the date's shifts.
bool IsWorkingUnit(const WorkingCalendar& calendar, double date, int16_t quarter);

// The working-unit index at a clock quarter: a quarter in a break gives the index of the first
// working quarter after it; 100 when the date has no working quarter at or after it. On a
// weekday working the standard day, `bound` becomes the standard day's last working quarter
// and a later `quarter` is pulled back to it.
int16_t CountWorkUnitsBefore(const WorkingCalendar& calendar, double date, int16_t& quarter,
                             int16_t& bound);

// The standard day's working quarters in the committed schedule copy.
int16_t StandardDayUnits(const WorkingCalendar& calendar);
// Sets UnitsPerStandardDay to StandardDayUnits.
void ComputeStandardDayUnits(WorkingCalendar& calendar);

// The Weekend flag (-1 or 0) of the date's weekday.
int16_t IsWeekendDay(const WorkingCalendar& calendar, double date);

// True when the date is a holiday; `index` is written only then.
bool FindHoliday(const WorkingCalendar& calendar, double date, int16_t& index);

// True when the date is a custom day. `index` becomes the position of the first custom day on
// or after the date (where the date would be inserted); it keeps its value when every custom
// day is earlier.
bool FindCustomDay(const WorkingCalendar& calendar, double date, int16_t& index);

// Callers check FindHoliday first and refuse a full list (MaxHolidays).
void InsertHoliday(double date);
void RemoveHoliday(double date);

// Puts a custom day for the date in order and gives its position; the caller sets its shifts.
// Callers check FindCustomDay first and refuse a full list (MaxCustomDays).
void InsertCustomDay(double date, int16_t& index);
void RemoveCustomDay(double date);

}  // namespace kv
