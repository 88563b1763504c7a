#include "model/calendar/working_time.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/numbers.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/day_units_cache.h"

namespace kv {

namespace {

int32_t TableDays(const WorkingCalendar& calendar) {
    return static_cast<int32_t>(calendar.WorkUnitTable.size()) - 1;
}

int32_t BaseDay(const WorkingCalendar& calendar) {
    return DayOfDateValue(calendar.WorkUnitTableBase);
}

// Appends to the running sums those of the working quarters of `count` days from `first`; from
// the cache in scope where there is one, as a run that rebuilds the table many times has.
void AppendRunningSums(const WorkingCalendar& calendar, std::vector<int32_t>& sums, int32_t first,
                       int32_t count) {
    const size_t at = sums.size();
    sums.resize(at + static_cast<size_t>(std::max(count, 0)));
    std::span<const int32_t> cached = DayUnitsInScope(calendar, first, count);
    std::vector<int16_t> units;
    if (cached.empty()) {
        AppendDayWorkUnits(calendar, first, count, units);
    }
    int32_t sum = sums[at - 1];
    auto append = [&](const auto& days) {
        for (int32_t i = 0; i < count; ++i) {
            sum += days[static_cast<size_t>(i)];
            sums[at + i] = sum;
        }
    };
    if (cached.empty()) {
        append(units);
    } else {
        append(cached);
    }
}

void FillTable(WorkingCalendar& calendar, int32_t baseDay, int32_t days) {
    ComputeStandardDayUnits(calendar);
    std::vector<int32_t>& table = calendar.WorkUnitTable;
    table.assign(1, 0);
    AppendRunningSums(calendar, table, baseDay, days);
    calendar.WorkUnitTableBase = baseDay;
}

int32_t GrowthStep(const WorkingCalendar& calendar) {
    return std::min<int32_t>(std::max<int32_t>(calendar.WorkUnitTableDays, 1),
                             kMaxWorkUnitTableDays - TableDays(calendar));
}

// Adds days after the table's last day until position `target` lies on a day the search can
// reach (entry N - 1 at least the target), or the table is as long as it may get.
void GrowForward(WorkingCalendar& calendar, int64_t target) {
    std::vector<int32_t>& table = calendar.WorkUnitTable;
    const int32_t base = BaseDay(calendar);
    while (table.size() >= 2 && table[table.size() - 2] < target &&
           TableDays(calendar) < kMaxWorkUnitTableDays) {
        const int32_t first = TableDays(calendar);
        const int32_t extra = GrowthStep(calendar);
        AppendRunningSums(calendar, table, base + first, extra);
    }
}

// Adds days before the base, keeping every day the table held, until the span that ends on
// table day `endDay` with `endUnit` and `span` quarters starts on a day of the table. Gives the
// end's new day index.
int32_t GrowBack(WorkingCalendar& calendar, int32_t endDay, int16_t endUnit, int64_t span) {
    std::vector<int32_t>& table = calendar.WorkUnitTable;
    while (table[endDay] + endUnit - span + 2 < 1 && TableDays(calendar) < kMaxWorkUnitTableDays) {
        const int32_t extra = GrowthStep(calendar);
        const int32_t newBase = BaseDay(calendar) - extra;
        std::vector<int32_t> grown(1, 0);
        grown.reserve(table.size() + extra + 1);
        AppendRunningSums(calendar, grown, newBase, extra);
        // The old base's entry follows from the old table's entries.
        const int32_t sum = grown.back();
        grown.pop_back();
        for (int32_t entry : table) {
            grown.push_back(sum + entry);
        }
        table.swap(grown);
        calendar.WorkUnitTableBase = newBase;
        endDay += extra;
    }
    return endDay;
}

// The table day r (1 .. N - 1) on whose day r - 1 the position lies. Spans are short: the
// search gallops out from table day `from`, near which the position mostly lies, before it
// halves.
std::optional<int32_t> FindDay(const std::vector<int32_t>& table, int64_t target, int64_t from) {
    const int32_t days = static_cast<int32_t>(table.size()) - 1;
    if (target < 1 || days < 2 || target > table[days - 1]) {
        return std::nullopt;
    }
    // The answer is the first day r from 1 with table[r] >= target; it lies in (low, high].
    int64_t low = 0;
    int64_t high = days - 1;
    if (from >= 1 && from < days && table[from] < target) {
        low = from;
        for (int64_t step = 1; low + step < high; step *= 2) {
            if (table[low + step] >= target) {
                high = low + step;
                break;
            }
            low += step;
        }
    }
    auto it = std::lower_bound(table.begin() + low + 1, table.begin() + high, target);
    return static_cast<int32_t>(it - table.begin());
}

double Fail(int16_t& overflow) {
    overflow = -1;
    return Shared().ReferenceDate;
}

int64_t SpanQuarters(const WorkingCalendar& calendar, int16_t days, int16_t units) {
    return int64_t{days} * calendar.UnitsPerStandardDay + units;
}

}  // namespace

void BuildWorkUnitTable(WorkingCalendar& calendar, double date) {
    FillTable(calendar, DayOfDateValue(date), calendar.WorkUnitTableDays);
}

void BuildWorkUnitTableBack(WorkingCalendar& calendar, double lastDay) {
    const int32_t days = calendar.WorkUnitTableDays;
    FillTable(calendar, DayOfDateValue(lastDay) - days + 1, days);
}

double AddWorkingTime(WorkingCalendar& calendar, double start, int16_t startUnit, int16_t days,
                      int16_t units, int16_t& endUnit, int16_t& overflow) {
    if (days == 0 && units == 0) {
        endUnit = startUnit;
        overflow = 0;
        return start;
    }
    const int32_t startDay = DayOfDateValue(start);
    int32_t base = BaseDay(calendar);
    if (startDay < base) {
        BuildWorkUnitTable(calendar, startDay);
        base = BaseDay(calendar);
    }
    const std::vector<int32_t>& table = calendar.WorkUnitTable;
    const int64_t f = int64_t{startDay} - base;
    if (f < 0 || f > TableDays(calendar)) {
        return Fail(overflow);
    }
    const int64_t target = table[f] + startUnit + SpanQuarters(calendar, days, units);
    // A start on the base means the table was built for this span: let it reach the end.
    if (f == 0) {
        GrowForward(calendar, target);
    }
    std::optional<int32_t> r = FindDay(table, target, f);
    if (!r) {
        return Fail(overflow);
    }
    endUnit = static_cast<int16_t>(target - table[*r - 1] - 1);
    overflow = 0;
    // Growing forward keeps the base.
    return base + *r - 1;
}

double SubtractWorkingTime(WorkingCalendar& calendar, double end, int16_t endUnit, int16_t days,
                           int16_t units, int16_t& startUnit, int16_t& overflow) {
    if (days == 0 && units == 0) {
        startUnit = endUnit;
        overflow = 0;
        return end;
    }
    const int32_t endDay = DayOfDateValue(end);
    bool builtForThisEnd = false;
    if (endDay > BaseDay(calendar) + TableDays(calendar) - 1) {
        BuildWorkUnitTableBack(calendar, endDay);
        builtForThisEnd = true;
    }
    int64_t c = int64_t{endDay} - BaseDay(calendar);
    if (c < 0 || c > TableDays(calendar)) {
        return Fail(overflow);
    }
    const int64_t span = SpanQuarters(calendar, days, units);
    // An end on the base, or on a table just built back for it, means the table was built for
    // this span: let it reach the start.
    if (c == 0 || builtForThisEnd) {
        c = GrowBack(calendar, static_cast<int32_t>(c), endUnit, span);
    }
    const std::vector<int32_t>& table = calendar.WorkUnitTable;
    const int64_t target = table[c] + endUnit - span + 2;
    std::optional<int32_t> r = FindDay(table, target, 0);
    if (!r) {
        return Fail(overflow);
    }
    startUnit = static_cast<int16_t>(target - table[*r - 1] - 1);
    overflow = 0;
    return BaseDay(calendar) + *r - 1;
}

int16_t CountWorkUnitsBetween(const WorkingCalendar& calendar, double date1, double date2) {
    constexpr int32_t kMax = 32767;
    int32_t sum = GetDayWorkUnits(calendar, date1);
    for (double d = date1 + 1; d < date2 && sum < kMax; d += 1) {
        sum += GetDayWorkUnits(calendar, d);
    }
    return static_cast<int16_t>(std::min(sum, kMax));
}

int16_t SplitPercentComplete(int16_t days, int16_t units, int16_t percent, int16_t& doneUnits) {
    const int32_t perDay = Calendar().UnitsPerStandardDay;
    const int32_t total = int32_t{days} * perDay + units;
    // The share is a single-precision value: 10 percent of 5 quarters is 0.5000000075 and
    // rounds to 1.
    const float share = static_cast<float>(percent) / 100.0f;
    const int32_t done = ToInt16Clamped(static_cast<double>(share) * total);
    const int32_t doneDays = perDay > 0 ? std::max<int32_t>(0, done / perDay) : 0;
    doneUnits = static_cast<int16_t>(std::max<int32_t>(0, done - doneDays * perDay));
    return static_cast<int16_t>(doneDays);
}

}  // namespace kv
