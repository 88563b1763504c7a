/*
 * Turns a preset's list index into a pair of dates and puts them into the report window's two date
 * pickers. The calculation takes today as a parameter and touches no window; the second function
 * supplies the clock's date and the chosen index, and leaves the pickers alone when the option is
 * off or the index has no range.
 */
#include "ui/report_generator/date_range_presets.h"

#include "base/day_number.h"
#include "forms/f_report_generator.h"
#include "model/calendar/working_days.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace kv {

std::optional<DateRange> PresetDateRange(int preset, double today) {
    const auto day = [](double date) { return DateRange{date, date}; };
    const int32_t todayDay = DayOfDateValue(today);
    switch (preset) {
        case 0: {
            double date = todayDay;
            return day(NextWorkingDay(date));
        }
        case 1:
            return day(PreviousWorkingDay(todayDay));
        case 2: {
            double date = todayDay + 1;
            return day(NextWorkingDay(date));
        }
        case 3: {
            // Weekdays count from Sunday as 1: on a Wednesday, 4, the range runs from today - 3 to
            // today + 3.
            const int weekday = WeekdayOfDayNumber(todayDay);
            return DateRange{double(todayDay - weekday + 1), double(todayDay - weekday + 7)};
        }
        case 4: {
            const CivilDate date = DateFromDayNumber(todayDay);
            const int32_t first = todayDay - date.day + 1;
            // The month's last day is the day before the next month's first. In December this
            // passes month 13, which DayNumberFromDate has to carry into the next year.
            return DateRange{double(first),
                             double(DayNumberFromDate(date.year, date.month + 1, 1) - 1)};
        }
        default:
            return std::nullopt;
    }
}

void ApplyDateRangePreset() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    if (!window.Option1(0).Value()) {
        return;
    }
    const std::optional<DateRange> range =
        PresetDateRange(window.Combo2.ListIndex(), Platform().clock->Today());
    if (!range) {
        return;
    }
    window.DTPicker1.SetValue(range->from);
    window.DTPicker2.SetValue(range->to);
}

}  // namespace kv
