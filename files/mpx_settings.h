#pragma once
// How an MPX file writes its fields: the separator after "MPX" on the first line, the number
// separators of record 10 and the date order, separators and clock of record 12. Other planners
// write the settings of their user's locale; the import reads every field in the file's own.

#include <optional>
#include <string>
#include <string_view>

namespace kv {

enum class MpxDateOrder { MonthDayYear = 0, DayMonthYear = 1, YearMonthDay = 2 };

struct MpxSettings {
    char separator = ',';
    char decimal = '.';
    char thousands = ',';
    MpxDateOrder dateOrder = MpxDateOrder::MonthDayYear;
    char dateSeparator = '/';
    char timeSeparator = ':';
    std::string amText = "AM";
    std::string pmText = "PM";
};

// The separator the first line declares; a comma when it declares none.
char MpxSeparatorOf(std::string_view firstLine);

// The line with its fields joined by commas, a field holding a comma or a double quote quoted,
// so that the comma readers take it field by field.
std::string CommaSeparatedLine(std::string_view line, char separator);

// Records 10 and 12 (comma-separated) over the settings; a field left empty keeps its value.
void ReadCurrencySettings(std::string_view line, MpxSettings& settings);
void ReadDateSettings(std::string_view line, MpxSettings& settings);

// The number of a field in the file's separators; a currency symbol or unit around it is not
// part of it ("$1,200.50/h"), and a percent sign makes it a share ("50%" is .5). An empty text
// reads as 0; nothing when the text holds no number.
std::optional<double> ReadMpxNumber(std::string_view text, const MpxSettings& settings);

// A date-time text of the file, in any date form of its settings ("Fri 14/11/05 17:00",
// "14 November 2005 5:00 PM", "Nov 14"), as "11/14/2005 05:00 PM" (month/day/year and the
// 12-hour clock), the form the field readers take; "11/14/2005" when it carries no time. A
// leading weekday name is dropped, and a date without its year is in the current year.
// Nothing for a text that is no date in the file's settings.
std::optional<std::string> CanonicalMpxDateTime(std::string_view text, const MpxSettings& settings,
                                                int currentYear);

}  // namespace kv
