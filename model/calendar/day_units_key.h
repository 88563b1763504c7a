#pragma once
// What the working quarters of every date follow from. Under two equal keys every date has the
// same count, so dates worked out over the calendar under one hold under the other.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/calendar/calendar_state.h"

namespace kv {

struct DayUnitsKey {
    std::array<WeekdayEntry, 8> Weekdays;
    std::vector<double> Holidays;       // those in use
    std::vector<CustomDay> CustomDays;  // those in use
    int16_t UnitsPerStandardDay = 0;

    // The installed calendar's; empty while UnitsPerStandardDay is not the committed standard
    // day's count, which a table built meanwhile would set.
    static std::optional<DayUnitsKey> Now();
    friend bool operator==(const DayUnitsKey&, const DayUnitsKey&) = default;
};

}  // namespace kv
