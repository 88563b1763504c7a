#pragma once
// The working week of an MPX file's calendar-hours records, put over the calendar: the days
// that work the standard day keep it, other working days become repetitive custom work days,
// and days without hours become weekend days.

#include <array>
#include <optional>

#include "files/import_fields.h"

namespace kv {

// Sunday = 1 to Saturday = 7; index 0 unused.
struct MpxWeek {
    std::array<std::optional<MpxDayHours>, 8> days;
    bool complete() const;
};

// Sets the weekday table, and when no day of the week works the standard day, the standard day
// from the week's model day (the day at which the second shift is counted, Sunday first). A week
// without working hours keeps the standard day.
void ApplyMpxWeek(const MpxWeek& week);

}  // namespace kv
