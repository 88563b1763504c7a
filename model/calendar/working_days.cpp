/*
 * Steps over and counts days by one of two tests: the weekday flags and holidays of the shared
 * calendar behind Calendar(), or the work units of a calendar the caller passes in. The stepping
 * functions probe day by day within a limit, so a calendar without working time ends the walk with
 * the date that came in. Counting and long advances use WorkingDaysAfter instead, which takes
 * whole weeks at once and then subtracts the holidays.
 */
#include "model/calendar/working_days.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/day_number.h"
#include "base/numbers.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"

namespace kv {

namespace {

bool IsWorkingWeekday(double date) {
    return Calendar().WeekdayTable[WeekdayOfDayNumber(DayOfDateValue(date))].Weekend != -1;
}

bool IsWorkingDay(double date) {
    int16_t index = 0;
    return IsWorkingWeekday(date) && !FindHoliday(Calendar(), date, index);
}

int WorkingWeekdaysPerWeek() {
    const CalendarState& c = Calendar();
    int count = 0;
    for (int w = 1; w <= 7; ++w) {
        count += c.WeekdayTable[w].Weekend != -1 ? 1 : 0;
    }
    return count;
}

// The distinct holidays that fall on working weekdays among from + 1 .. from + days; a holiday
// listed twice, or one that is no whole number of days away, takes no working day.
int WorkingHolidaysAfter(double from, int64_t days) {
    const CalendarState& c = Calendar();
    // Holidays are read from index 1, so the last usable index is the array size less one; the
    // clamp keeps any stored count inside the array.
    const int count = std::clamp<int>(c.HolidayCount, 0, static_cast<int>(c.Holidays.size()) - 1);
    std::vector<double> hits;
    for (int i = 1; i <= count; ++i) {
        const double offset = c.Holidays[i] - from;
        if (offset >= 1 && offset <= static_cast<double>(days) && offset == std::floor(offset) &&
            IsWorkingWeekday(c.Holidays[i])) {
            hits.push_back(c.Holidays[i]);
        }
    }
    // Sorting comes first because std::unique drops only neighbouring equals.
    std::sort(hits.begin(), hits.end());
    return static_cast<int>(std::unique(hits.begin(), hits.end()) - hits.begin());
}

// The working days among from + 1 .. from + days.
int64_t WorkingDaysAfter(double from, int64_t days) {
    const int64_t weeks = days / 7;
    // Any seven days in a row hold each weekday once, so only the remainder needs testing: for 10
    // days, one week is multiplied out and days 8, 9 and 10 are looked at.
    int64_t count = weeks * WorkingWeekdaysPerWeek();
    for (int64_t k = weeks * 7 + 1; k <= days; ++k) {
        count += IsWorkingWeekday(from + static_cast<double>(k)) ? 1 : 0;
    }
    return count - WorkingHolidaysAfter(from, days);
}

}  // namespace

double NextWorkingDay(double& date) {
    double d = date;
    // The caller's variable is written only on success; after a failed search it still holds the
    // date it came with.
    for (int i = 0; i <= kWorkingDaySearchLimit; ++i, d += 1) {
        if (IsWorkingDay(d)) {
            date = d;
            return d;
        }
    }
    return date;
}

double PreviousWorkingDay(double date) {
    double d = date - 1;
    for (int i = 1; i <= kWorkingDaySearchLimit; ++i, d -= 1) {
        if (IsWorkingDay(d)) {
            return d;
        }
    }
    return date;
}

double NextWorkingDate(const WorkingCalendar& calendar, double date, int16_t offset) {
    for (int k = offset;; ++k) {
        if (GetDayWorkUnits(calendar, date + k) > 0) {
            return date + k;
        }
        // The limit is checked after the test, so an offset already past it still gets its one
        // try.
        if (k >= kWorkingDateSearchDays) {
            return date;
        }
    }
}

double PreviousWorkingDate(const WorkingCalendar& calendar, double date) {
    for (int n = 1; n <= kWorkingDateSearchDays; ++n) {
        if (GetDayWorkUnits(calendar, date - n) > 0) {
            return date - n;
        }
    }
    return date;
}

double AdvanceByWorkingDays(double& date, int16_t count) {
    const double given = date;
    double d = NextWorkingDay(date);
    if (!IsWorkingDay(d)) {
        return given;
    }
    int remaining = count;
    // Whole weeks hold a known number of working weekdays, less their holidays; skipping them
    // lands where single steps would, as long as at least one working day remains after them.
    const int perWeek = WorkingWeekdaysPerWeek();
    while (remaining > 30) {
        // The weeks skipped hold at most remaining - 1 working days, so the last step is always a
        // single one and ends on a working day. With 100 remaining and 5 a week, 19 weeks take 95
        // and leave 5; holidays make the skip smaller and the loop may go round again. perWeek is
        // not 0 here, as d has passed IsWorkingDay.
        const int weeks = (remaining - 1) / perWeek;
        const int64_t skipped = WorkingDaysAfter(d, int64_t{7} * weeks);
        if (weeks == 0 || skipped <= 0) {
            break;
        }
        d += 7.0 * weeks;
        remaining -= static_cast<int>(skipped);
    }
    for (; remaining > 0; --remaining) {
        d += 1;
        // NextWorkingDay moves d itself, and leaves it on a non-working day when the search fails,
        // which is what the outer test detects.
        if (!IsWorkingDay(NextWorkingDay(d))) {
            return given;
        }
    }
    return d;
}

double AdvanceDateByWorkingDays(double& date, int16_t count) {
    return AdvanceByWorkingDays(date, count);
}

double AddWorkingDays(double date, int16_t count) {
    const int step = count > 0 ? 1 : -1;
    double d = date;
    int gap = 0;
    for (int found = 0; found < std::abs(count);) {
        d += step;
        if (IsWorkingDay(d)) {
            ++found;
            // The limit applies to each run of days off, not to the whole walk, so a large count
            // can still go far.
            gap = 0;
        } else if (++gap > kWorkingDaySearchLimit) {
            return date;
        }
    }
    return d;
}

int16_t CountWorkingDays(double a, double b) {
    const int64_t from = DayOfDateValue(a);
    const int64_t to = DayOfDateValue(b);
    if (from > to) {
        // Starting one day early makes the range include b and exclude a: for a = 10 and b = 7 it
        // counts 7, 8 and 9. The other direction, a = 7 and b = 10, counts 8, 9 and 10 and negates
        // the sum.
        const int64_t days = WorkingDaysAfter(static_cast<double>(to - 1), from - to);
        return ToInt16Clamped(static_cast<double>(days));
    }
    const int64_t days = -WorkingDaysAfter(static_cast<double>(from), to - from);
    return ToInt16Clamped(static_cast<double>(days));
}

}  // namespace kv
