#pragma once
// A custom working day of one shift, as the calendar editor stores it, for the tests of what
// runs over the calendar.

#include <cstdint>
#include <string>

#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"

namespace kv::test {

// Makes `date` a custom day that works from `start` to `end` (the times as the editor shows
// them, and their quarter hours of the day) with its other shifts empty; gives its index.
inline int16_t InsertOneShiftDay(double date, const std::string& startText, int16_t startUnit,
                                 const std::string& endText, int16_t endUnit) {
    int16_t index = 0;
    InsertCustomDay(date, index);
    DayShifts& shifts = Calendar().CustomDays[index].Shifts;
    shifts.StartText[0] = startText;
    shifts.StartUnit[0] = startUnit;
    shifts.EndText[0] = endText;
    shifts.EndUnit[0] = endUnit;
    shifts.EndUnit[1] = -1;
    shifts.EndUnit[2] = -1;
    return index;
}

}  // namespace kv::test
