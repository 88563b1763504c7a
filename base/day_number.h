#pragma once
// Dates as day numbers since 1899-12-30, the time of day as the fraction.

#include <chrono>
#include <cstdint>

namespace kv {

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// Day number of a calendar date; month and day outside their range roll over as
// std::chrono does for days (month 13 of 2020 is January 2021).
int32_t DayNumberFromDate(int year, int month, int day);
int32_t DayNumberFromDate(const CivilDate& date);
int32_t DayNumberFromChrono(std::chrono::year_month_day date);

CivilDate DateFromDayNumber(int32_t dayNumber);
std::chrono::year_month_day ChronoFromDayNumber(int32_t dayNumber);

// The whole day of a date value. Before 1899-12-30 the fraction counts forward from the
// day too, so -1.25 is 1899-12-29 06:00 and its day is -1.
int32_t DayOfDateValue(double dateValue);
TimeOfDay TimeOfDateValue(double dateValue);
// The day whose midnight lies nearest to the moment: from noon on, the next day. Noon itself
// goes to the even day, as every conversion to a whole number does.
int32_t NearestDayOfDateValue(double dateValue);
CivilDate CivilDateOfDateValue(double dateValue);

// 1 for Sunday to 7 for Saturday.
int WeekdayOfDayNumber(int32_t dayNumber);

double TimeFraction(int hour, int minute, int second);
// A date value from a day and a time of day, with the fraction's sign rule above.
double DateValue(int32_t dayNumber, double timeFraction);

}  // namespace kv
