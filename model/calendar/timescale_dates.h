#pragma once
// Dates the time-scales share: where a month begins and how many days the year scale spans.

#include <cstdint>
#include <optional>

namespace kv {

// The first day of the date's month, the time of day kept.
double FirstDayOfMonth(double date);

// 365 days a year shown, as a 16-bit count: none above 89 years.
std::optional<int16_t> YearsToDays(int32_t years);

}  // namespace kv
