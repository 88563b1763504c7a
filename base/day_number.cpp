/*
 * Converts between calendar dates, day numbers and floating-point date values. Calendar work goes
 * through std::chrono with kEpoch as day 0, while a date value is split into its truncated day and
 * the size of its fraction. The fraction is read without its sign, so DateValue and the functions
 * that split a value must keep to one rule for negative days.
 */
#include "base/day_number.h"

#include <cmath>

#include "base/numbers.h"

namespace kv {

namespace {
using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr sys_days kEpoch = sys_days{year{1899} / 12 / 30};
}  // namespace

int32_t DayNumberFromChrono(year_month_day date) {
    return static_cast<int32_t>((sys_days{date} - kEpoch).count());
}

int32_t DayNumberFromDate(int y, int m, int d) {
    // Normalise the month first, then let the day count roll over.
    int monthIndex = m - 1;
    // Integer division truncates toward zero, so a negative index needs its own formula: month 0
    // has index -1, shifts by -1 and ends as December of the year before.
    int yearShift = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    monthIndex -= yearShift * 12;
    year_month_day first{year{y + yearShift}, month{static_cast<unsigned>(monthIndex + 1)}, day{1}};
    // Day 0 gives the last day of the month before.
    return DayNumberFromChrono(first) + (d - 1);
}

int32_t DayNumberFromDate(const CivilDate& date) {
    return DayNumberFromDate(date.year, date.month, date.day);
}

year_month_day ChronoFromDayNumber(int32_t dayNumber) {
    return year_month_day{kEpoch + days{dayNumber}};
}

CivilDate DateFromDayNumber(int32_t dayNumber) {
    year_month_day ymd = ChronoFromDayNumber(dayNumber);
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int32_t DayOfDateValue(double dateValue) {
    return static_cast<int32_t>(std::trunc(dateValue));
}

TimeOfDay TimeOfDateValue(double dateValue) {
    double fraction = std::fabs(dateValue - std::trunc(dateValue));
    // Round to the second so 0.75 never reads as 17:59:59.
    long seconds = std::lround(fraction * 86400.0);
    // 0.999999 rounds up to 86400 seconds, which would read as 24:00:00.
    if (seconds >= 86400) {
        seconds = 86399;
    }
    return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
            static_cast<int>(seconds % 60)};
}

int32_t NearestDayOfDateValue(double dateValue) {
    // Puts the moment on an even scale: -1.75 is day -1 at 18:00, so it becomes -0.25, nearest to
    // day 0.
    const double moment = DayOfDateValue(dateValue) + std::fabs(dateValue - std::trunc(dateValue));
    return static_cast<int32_t>(RoundHalfEven(moment));
}

CivilDate CivilDateOfDateValue(double dateValue) {
    return DateFromDayNumber(DayOfDateValue(dateValue));
}

int WeekdayOfDayNumber(int32_t dayNumber) {
    // Day 0 (1899-12-30) was a Saturday.
    int r = (dayNumber + 6) % 7;
    // The remainder keeps the dividend's sign: day -7 gives -1, then 6, a Saturday again.
    if (r < 0) {
        r += 7;
    }
    return r + 1;
}

double TimeFraction(int hour, int minute, int second) {
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

double DateValue(int32_t dayNumber, double timeFraction) {
    // Day -1 at 06:00 must be -1.25; adding would give -0.75, which truncates to day 0.
    return dayNumber >= 0 ? dayNumber + timeFraction : dayNumber - timeFraction;
}

}  // namespace kv
