/*
 * Keeps a table of work units per day for one calendar and hands out spans into it. Days drops the
 * table when the calendar or its standard day changes, has Reach widen it to take in both ends of
 * the request, and asks GetDayWorkUnits only for entries still marked unknown. DayUnitsInScope
 * reaches whichever cache the innermost DayUnitsCacheScope has installed, so callers need no cache
 * passed to them.
 */
#include "model/calendar/day_units_cache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/shared_state.h"
#include "model/calendar/calendar_model.h"

namespace kv {

namespace {

constexpr int32_t kUnknown = std::numeric_limits<int32_t>::min();
// A run's tasks may span decades; a table of days past this many is not worth its memory.
constexpr int64_t kMaxHeldDays = 128 * 1024;
constexpr int64_t kFirstHeldDays = 2048;

DayUnitsCache* cacheInScope = nullptr;

}  // namespace

std::span<const int32_t> DayUnitsCache::Days(const WorkingCalendar& calendar, int32_t first,
                                             int32_t count) {
    const int16_t standard = calendar.UnitsPerStandardDay;
    if (standard != standard_ || &calendar != calendar_) {
        units_.clear();
        knownFirst_ = knownEnd_ = 0;
        standard_ = standard;
        calendar_ = &calendar;
    }
    if (count <= 0 || !Reach(first) || !Reach(first + count - 1)) {
        return {};
    }
    // Taken only after both Reach calls, since either may replace the vector and move first_.
    int32_t* units = units_.data() + (first - first_);
    const int64_t end = int64_t{first} + count;
    if (first >= knownFirst_ && end <= knownEnd_) {
        return {units, static_cast<size_t>(count)};
    }
    for (int32_t i = 0; i < count; ++i) {
        if (units[i] == kUnknown) {
            units[i] = GetDayWorkUnits(calendar, first + i);
        }
    }
    // One interval cannot describe two separate stretches, so a request apart from the known one
    // replaces it. Counts outside it stay in units_ and are still found by the check for kUnknown.
    if (knownFirst_ == knownEnd_ || end < knownFirst_ || first > knownEnd_) {
        knownFirst_ = first;
        knownEnd_ = end;
    } else {
        knownFirst_ = std::min<int64_t>(knownFirst_, first);
        knownEnd_ = std::max(knownEnd_, end);
    }
    return {units, static_cast<size_t>(count)};
}

bool DayUnitsCache::Reach(int32_t day) {
    const int64_t held = static_cast<int64_t>(units_.size());
    if (day >= first_ && day < first_ + held) {
        return true;
    }
    // Growing by at least the days held keeps the copying to a few times the days in all.
    const int64_t step = std::max(held, kFirstHeldDays);
    // An empty table is centred on the day: day 10000 gives 8976 up to, but not including, 11024.
    int64_t low = held == 0 ? day - step / 2 : first_;
    int64_t high = held == 0 ? day + step / 2 : first_ + held;  // exclusive
    if (day < low) {
        low = std::min<int64_t>(day, low - step);
    } else if (day >= high) {
        high = std::max<int64_t>(day + 1, high + step);
    }
    // Past the limit, the spare room is given up and only the span needed is tried. A refusal
    // leaves the table as it was.
    if (high - low > kMaxHeldDays) {
        low = held == 0 ? day : std::min<int64_t>(day, first_);
        high = held == 0 ? day + 1 : std::max<int64_t>(day + 1, first_ + held);
        if (high - low > kMaxHeldDays) {
            return false;
        }
    }
    std::vector<int32_t> grown(static_cast<size_t>(high - low), kUnknown);
    if (held > 0) {
        std::copy(units_.begin(), units_.end(), grown.begin() + (first_ - low));
    }
    units_.swap(grown);
    first_ = static_cast<int32_t>(low);
    return true;
}

// Scopes nest, so they must end in reverse order, and the cache must outlive its scope.
DayUnitsCacheScope::DayUnitsCacheScope(DayUnitsCache& cache) : previous_(cacheInScope) {
    cacheInScope = &cache;
}

DayUnitsCacheScope::~DayUnitsCacheScope() {
    cacheInScope = previous_;
}

std::span<const int32_t> DayUnitsInScope(const WorkingCalendar& calendar, int32_t first,
                                         int32_t count) {
    return cacheInScope != nullptr ? cacheInScope->Days(calendar, first, count)
                                   : std::span<const int32_t>{};
}

}  // namespace kv
