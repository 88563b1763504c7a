#pragma once
// A custom working day of one shift, as the calendar editor stores it, for the tests of what
// runs over the calendar.

#include <cstdint>
#include <string>

namespace kv::test {

// Makes `date` a custom day that works from `start` to `end` (the times as the editor shows
// them, and their quarter hours of the day) with its other shifts empty; gives its index.
int16_t InsertOneShiftDay(double date, const std::string& startText, int16_t startUnit,
                          const std::string& endText, int16_t endUnit);

}  // namespace kv::test
