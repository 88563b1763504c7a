#include "model/calendar/working_time_ahead.h"

#include <algorithm>
#include <cstddef>

#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_days.h"

namespace kv {

std::optional<double> WorkingDateAhead(const WorkingCalendar& calendar, double date) {
    // Past the last holiday and custom day the week repeats: a week more finds its working day.
    double last = date + kWorkingDateSearchDays;
    if (calendar.HolidayCount > 0) {
        last = std::max(last, calendar.Holidays[static_cast<size_t>(calendar.HolidayCount)]);
    }
    if (calendar.CustomDayCount > 0) {
        last =
            std::max(last, calendar.CustomDays[static_cast<size_t>(calendar.CustomDayCount)].Day);
    }
    for (double day = date + 1; day <= last + 7; ++day) {
        if (GetDayWorkUnits(calendar, day) > 0) {
            return day;
        }
    }
    return std::nullopt;
}

}  // namespace kv
