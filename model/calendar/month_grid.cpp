/*
 * Lays out a month as weeks of day numbers and works out the text and colours of one cell. The two
 * functions share no state: the grid follows from the date alone, while the look also reads the
 * installed calendar.
 */
#include "model/calendar/month_grid.h"

#include "base/day_number.h"
#include "model/calendar/calendar_model.h"

namespace kv {

namespace {
constexpr int16_t kBlack = 0;
constexpr int16_t kGrey = 8;
constexpr int16_t kCyan = 11;
constexpr int16_t kYellow = 14;
}  // namespace

MonthGridDates BuildMonthGrid(double date) {
    MonthGridDates grid{};
    const CivilDate civil = DateFromDayNumber(DayOfDateValue(date));
    const int32_t first = DayNumberFromDate(civil.year, civil.month, 1);
    const int32_t last = DayNumberFromDate(civil.year, civil.month + 1, 1) - 1;
    // Sunday is weekday 1, so a month that begins on a Wednesday (4) starts its grid three days
    // earlier.
    int32_t day = first - (WeekdayOfDayNumber(first) - 1);
    const int32_t end = last + (7 - WeekdayOfDayNumber(last));
    for (int week = 1; week <= 6 && day <= end; ++week) {
        for (int weekday = 1; weekday <= 7; ++weekday) {
            grid[week][weekday] = day++;
        }
    }
    return grid;
}

GridCellLook LookOfGridCell(double date, int16_t weekday, double shownDate) {
    GridCellLook look;
    const CivilDate shown = DateFromDayNumber(DayOfDateValue(shownDate));
    if (date != 0) {
        const CivilDate civil = DateFromDayNumber(DayOfDateValue(date));
        look.text = " " + std::to_string(civil.day);
        const bool shownMonth = date > 0 && civil.month == shown.month && civil.year == shown.year;
        look.textColour = shownMonth ? kBlack : kGrey;
    } else {
        look.textColour = kGrey;
    }
    const WeekdayEntry& entry = Calendar().WeekdayTable[weekday];
    // Later rules overwrite earlier ones: the weekday's fill gives way to a holiday, and both give
    // way to a custom day.
    if (entry.Weekend == -1) {
        look.fill = entry.Part == -1 ? kYellow : kCyan;
    }
    if (date > 1) {
        int16_t index = 0;
        if (FindHoliday(Calendar(), date, index)) {
            look.fill = kCyan;
        }
        if (FindCustomDay(Calendar(), date, index)) {
            look.fill = kYellow;
        }
    }
    return look;
}

}  // namespace kv
