#pragma once
// Dates the time-scales share: where a month and a week begin, how long months are, and how
// many days the year scale spans.

#include <array>
#include <cstdint>
#include <optional>

namespace kv {

// The first day of the date's month, the time of day kept.
double FirstDayOfMonth(double date);

// The days of the date's month, 28 to 31.
int16_t DaysInMonth(double date);

// The Sunday on or before the date, its time of day kept.
double SundayOnOrBefore(double date);

// The days of the month that begins at the date and of the two months after it.
std::array<int16_t, 3> QuarterMonthDays(double firstOfMonth);

// 365 days a year shown, as a 16-bit count: none above 89 years.
std::optional<int16_t> YearsToDays(int32_t years);

}  // namespace kv
