#include "model/calendar/timescale_dates.h"

#include "base/day_number.h"
#include "base/numbers.h"

namespace kv {

double FirstDayOfMonth(double date) {
    return date - (CivilDateOfDateValue(date).day - 1);
}

std::optional<int16_t> YearsToDays(int32_t years) {
    return ToInt16(years * 365.0);
}

}  // namespace kv
