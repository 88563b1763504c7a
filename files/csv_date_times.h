#pragma once
// The dates and times of day that a comma-separated task line gives its start and end: a
// date field, and a time in a column of its own or after the date in the same field.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The date and the time of day of a field: "3/11/2024" and "08:00 AM" of "3/11/2024 08:00 AM";
// the time is empty when the field holds only a date.
struct DateAndTimeTexts {
    std::string date;
    std::string time;
};
DateAndTimeTexts SplitDateAndTime(std::string_view field);

// A time of day read: its clock quarter, 0 to 95, or 96 for "24:00", the midnight that ends the
// day; and the time as a notice shows it ("01:00 PM", "24:00").
struct CsvClockTime {
    int16_t quarter = 0;
    std::string text;
};

// A time in the 12-hour form ("1:00 PM", "9 AM") or in the 24-hour form with its minutes
// ("13:00", "8:5", "24:00"); nothing for a text that holds no such time ("25:00", "13:00 PM",
// "9").
std::optional<CsvClockTime> ReadCsvClockTime(std::string_view text);

}  // namespace kv
