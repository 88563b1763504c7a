#pragma once
// The working quarters of dates, remembered for a run over a calendar that does not change
// meanwhile. A schedule run asks for the same days again and again: to compare task ends, and
// each time it rebuilds the work-unit table, which sums the quarters of a thousand days.

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"

namespace kv {

class DayUnitsCache {
  public:
    // GetDayWorkUnits of the date. Inline: a schedule run asks for a day's count at every
    // comparison of two ends.
    int16_t Units(const WorkingCalendar& calendar, double day) {
        if (!(std::abs(day) <= 1e9) || static_cast<int32_t>(day) != day) {
            return GetDayWorkUnits(calendar, day);
        }
        std::span<const int32_t> units = Days(calendar, static_cast<int32_t>(day), 1);
        return units.empty() ? GetDayWorkUnits(calendar, day) : static_cast<int16_t>(units[0]);
    }
    // GetDayWorkUnits of `count` days from `first`, in order, valid until the next call; empty
    // when the days are more than the cache holds.
    std::span<const int32_t> Days(const WorkingCalendar& calendar, int32_t first, int32_t count);

  private:
    // Widens the days held so that they take in the day; false when that would hold more
    // than a few centuries.
    bool Reach(int32_t day);

    // A weekday's count follows UnitsPerStandardDay: the counts found under another standard
    // day, or in another calendar, are asked for again.
    const WorkingCalendar* calendar_ = nullptr;
    int16_t standard_ = 0;
    // The counts of days first_ onwards; kUnknown where not asked for yet.
    int32_t first_ = 0;
    std::vector<int32_t> units_;
    // Days knownFirst_ to knownEnd_ - 1 are all asked for already: a table rebuilt over them
    // takes their counts without a look at each.
    int64_t knownFirst_ = 0;
    int64_t knownEnd_ = 0;
};

// While it lives, the work-unit table's builders take the working quarters of days from the
// cache; the previous one (or none) is put back at its end.
class DayUnitsCacheScope {
  public:
    explicit DayUnitsCacheScope(DayUnitsCache& cache);
    ~DayUnitsCacheScope();
    DayUnitsCacheScope(const DayUnitsCacheScope&) = delete;
    DayUnitsCacheScope& operator=(const DayUnitsCacheScope&) = delete;

  private:
    DayUnitsCache* previous_;
};

// Days(calendar, first, count) of the cache in scope; empty when there is none.
std::span<const int32_t> DayUnitsInScope(const WorkingCalendar& calendar, int32_t first,
                                         int32_t count);

}  // namespace kv
