/*
 * Month questions go through a civil date and week questions through a weekday number, both taken
 * from the whole day of the date value; results that are dates are offsets from the input, so its
 * fraction survives.
 */
#include "model/calendar/timescale_dates.h"

#include <chrono>

#include "base/day_number.h"
#include "base/numbers.h"

namespace kv {

namespace {

std::chrono::year_month MonthOf(double date) {
    const std::chrono::year_month_day day = ChronoFromDayNumber(DayOfDateValue(date));
    return day.year() / day.month();
}

int16_t DaysOf(std::chrono::year_month month) {
    return static_cast<int16_t>(unsigned((month / std::chrono::last).day()));
}

}  // namespace

double FirstDayOfMonth(double date) {
    return date - (CivilDateOfDateValue(date).day - 1);
}

int16_t DaysInMonth(double date) {
    return DaysOf(MonthOf(date));
}

double SundayOnOrBefore(double date) {
    // The weekday number is 1 on a Sunday, which therefore stays put; a Wednesday, 4, goes back 3
    // days.
    return date - (WeekdayOfDayNumber(DayOfDateValue(date)) - 1);
}

std::array<int16_t, 3> QuarterMonthDays(double firstOfMonth) {
    const std::chrono::year_month month = MonthOf(firstOfMonth);
    std::array<int16_t, 3> days{};
    for (int m = 0; m < 3; ++m) {
        // Adding months carries into the next year: a November start gives 30, 31, 31.
        days[static_cast<size_t>(m)] = DaysOf(month + std::chrono::months(m));
    }
    return days;
}

std::optional<int16_t> YearsToDays(int32_t years) {
    // 89 years give 32485, which fits; 90 give 32850, past 32767, and so no value.
    return ToInt16(years * 365.0);
}

}  // namespace kv
