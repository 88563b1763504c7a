#include "model/calendar/day_units_key.h"
#include "model/calendar/calendar_state.h"

#include <algorithm>

#include "app/shared_state.h"
#include "model/calendar/calendar_model.h"

namespace kv {

namespace {

// The entries 1..count of a list whose entry 0 is room, the count never trusted beyond it.
template <class Entry>
std::vector<Entry> InUse(const std::vector<Entry>& list, int16_t count) {
    const auto used =
        static_cast<size_t>(std::clamp<int>(count, 0, static_cast<int>(list.size()) - 1));
    return std::vector<Entry>(list.begin() + 1, list.begin() + 1 + static_cast<ptrdiff_t>(used));
}

}  // namespace

std::optional<DayUnitsKey> DayUnitsKey::Now() {
    const int16_t standard = Calendar().UnitsPerStandardDay;
    if (standard != StandardDayUnits(Calendar())) {
        return std::nullopt;
    }
    const CalendarState& calendar = Calendar();
    return DayUnitsKey{calendar.WeekdayTable, InUse(calendar.Holidays, calendar.HolidayCount),
                       InUse(calendar.CustomDays, calendar.CustomDayCount), standard};
}

}  // namespace kv
