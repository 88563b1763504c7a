#pragma once
// The preset ranges of the Reminders report: "Today", "Yesterday", "Tomorrow" (one working
// day each), "This Week" (Sunday to Saturday) and "This Month".

#include <optional>

namespace kv {

struct DateRange {
    double from = 0;
    double to = 0;
    friend bool operator==(const DateRange&, const DateRange&) = default;
};

// The range of preset 0 to 4 around today; nothing for another index.
std::optional<DateRange> PresetDateRange(int preset, double today);

// With the preset option chosen, sets the From and To pickers to the range chosen in the
// preset list.
void ApplyDateRangePreset();

}  // namespace kv
