/*
 * ShiftsOfDate and GetDayWorkUnits test a date in the same order, holidays, then custom days, then
 * the weekday table, and the other day-level counts build on these two. The queries work on the
 * calendar they are given, while the insert and remove functions change the installed one from
 * Calendar(). Both lists start at slot 1 and are kept ascending by the inserts, because
 * FindCustomDay relies on that order. Standard weekdays are counted from the stored
 * UnitsPerStandardDay, so ComputeStandardDayUnits has to run after the committed schedule changes
 * and before units are counted.
 */
#include "model/calendar/calendar_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "model/calendar/calendar_state.h"

namespace kv {

namespace {

// A shift whose end lies below its start (an empty shift) has no quarters.
int ShiftLength(int start, int end) {
    // Both bounds are inclusive, hence the + 1: 32 to 47 gives 16 quarters, and the empty shift 0
    // to -1 gives 0.
    return std::max(0, end - start + 1);
}

const WeekdayEntry& WeekdayOf(const WorkingCalendar& calendar, double date) {
    return calendar.WeekdayTable[WeekdayOfDayNumber(DayOfDateValue(date))];
}

// Counts never trusted beyond the lists' room.
int HolidaysInUse(const WorkingCalendar& c) {
    // Slot 0 holds no entry, so a list of 101 slots has room for 100 and the loops may index up to
    // the count itself.
    return std::clamp<int>(c.HolidayCount, 0, static_cast<int>(c.Holidays.size()) - 1);
}
int CustomDaysInUse(const WorkingCalendar& c) {
    return std::clamp<int>(c.CustomDayCount, 0, static_cast<int>(c.CustomDays.size()) - 1);
}

bool IsHoliday(const WorkingCalendar& calendar, double date) {
    int16_t index = 0;
    return FindHoliday(calendar, date, index);
}

int16_t ShiftsUnits(const DayShifts& shifts) {
    int sum = 0;
    for (int k = 0; k < 3; ++k) {
        sum += ShiftLength(shifts.StartUnit[k], shifts.EndUnit[k]);
    }
    return static_cast<int16_t>(sum);
}

// A weekday's units on a date that is no holiday and no custom day.
int16_t WeekdayUnits(const WorkingCalendar& calendar, const WeekdayEntry& weekday) {
    // This count goes back to the committed schedule copy, while ShiftsOfDate reads the working
    // copy, so the two can differ while the copies do.
    if (weekday.Weekend != -1) {
        return calendar.UnitsPerStandardDay;
    }
    return weekday.Part != -1 ? int16_t{0} : ShiftsUnits(weekday.Shifts);
}

ShiftBounds BoundsOf(const DayShifts& shifts) {
    ShiftBounds bounds;
    for (int k = 0; k < 3; ++k) {
        bounds.start[k] = shifts.StartUnit[k];
        bounds.end[k] = shifts.EndUnit[k];
    }
    return bounds;
}

}  // namespace

std::optional<ShiftBounds> ShiftsOfDate(const WorkingCalendar& calendar, double date) {
    if (IsHoliday(calendar, date)) {
        return std::nullopt;
    }
    int16_t index = 0;
    if (FindCustomDay(calendar, date, index)) {
        return BoundsOf(calendar.CustomDays[index].Shifts);
    }
    const WeekdayEntry& weekday = WeekdayOf(calendar, date);
    if (weekday.Weekend != -1) {
        ShiftBounds bounds;
        for (int k = 0; k < 3; ++k) {
            // Starts sit in entries 0 to 2 of the schedule and the matching ends three places
            // later.
            bounds.start[k] = calendar.StandardDayTimes[k].Unit;
            bounds.end[k] = calendar.StandardDayTimes[k + 3].Unit;
        }
        bounds.standardDay = true;
        return bounds;
    }
    if (weekday.Part == -1) {
        return BoundsOf(weekday.Shifts);
    }
    return std::nullopt;
}

int16_t GetDayWorkUnits(const WorkingCalendar& calendar, double date) {
    if (IsHoliday(calendar, date)) {
        return 0;
    }
    int16_t index = 0;
    if (FindCustomDay(calendar, date, index)) {
        return ShiftsUnits(calendar.CustomDays[index].Shifts);
    }
    return WeekdayUnits(calendar, WeekdayOf(calendar, date));
}

namespace {

// The weekdays' units by the day's place in its week counted from firstDay, as on a date that
// is no holiday and no custom day.
std::array<int16_t, 7> WeekUnitsFrom(const WorkingCalendar& calendar, int32_t firstDay,
                                     int64_t days) {
    std::array<int16_t, 7> units{};
    // With fewer than seven days the remaining places stay 0; callers never read them, since their
    // offsets are below the number of days.
    for (int64_t k = 0; k < std::min<int64_t>(days, 7); ++k) {
        units[static_cast<size_t>(k)] =
            WeekdayUnits(calendar, WeekdayOf(calendar, static_cast<double>(firstDay + k)));
    }
    return units;
}

// The whole dates of the span that a holiday or a custom day may change, in order, once each.
std::vector<double> ExceptionDates(const WorkingCalendar& c, int32_t firstDay, int64_t days) {
    std::vector<double> dates;
    const auto within = [firstDay, days](double date) {
        // The lookups compare dates exactly, so an entry with a fraction never matches a whole day
        // and is left out. Adding in double keeps the end of the span from overflowing int32_t.
        return date == std::trunc(date) && date >= firstDay &&
               date < static_cast<double>(firstDay) + static_cast<double>(days);
    };
    for (int i = 1; i <= HolidaysInUse(c); ++i) {
        if (within(c.Holidays[i])) {
            dates.push_back(c.Holidays[i]);
        }
    }
    for (int i = 1; i <= CustomDaysInUse(c); ++i) {
        if (within(c.CustomDays[i].Day)) {
            dates.push_back(c.CustomDays[i].Day);
        }
    }
    // A date may stand in both lists. Sorting brings the two together so that unique drops one;
    // otherwise CountDayWorkUnits would apply its correction twice.
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}

}  // namespace

// Whole weeks of weekdays, then each holiday and custom day of the span taken as
// GetDayWorkUnits takes it: a span of years costs no more than a week.
int64_t CountDayWorkUnits(const WorkingCalendar& calendar, int32_t firstDay, int64_t days) {
    if (days <= 0) {
        return 0;
    }
    const std::array<int16_t, 7> week = WeekUnitsFrom(calendar, firstDay, days);
    int64_t total = 0;
    for (int64_t k = 0; k < std::min<int64_t>(days, 7); ++k) {
        // Each place in the week occurs once per whole week, and once more if it falls in the
        // remainder. For 10 days, places 0 to 2 count twice and places 3 to 6 once.
        total += week[static_cast<size_t>(k)] * (days / 7 + (k < days % 7 ? 1 : 0));
    }
    for (const double date : ExceptionDates(calendar, firstDay, days)) {
        const auto offset = static_cast<int64_t>(date) - firstDay;
        // Swaps the weekday's units already in the total for the date's real ones: a holiday on a
        // 32-unit weekday adds 0 - 32.
        total += GetDayWorkUnits(calendar, date) - week[static_cast<size_t>(offset % 7)];
    }
    return total;
}

void AppendDayWorkUnits(const WorkingCalendar& calendar, int32_t firstDay, int32_t days,
                        std::vector<int16_t>& units) {
    if (days <= 0) {
        return;
    }
    const std::array<int16_t, 7> week = WeekUnitsFrom(calendar, firstDay, days);
    // The vector may already hold entries, so the exceptions below are placed relative to where
    // this span begins.
    const size_t first = units.size();
    for (int32_t k = 0; k < days; ++k) {
        units.push_back(week[static_cast<size_t>(k % 7)]);
    }
    for (const double date : ExceptionDates(calendar, firstDay, days)) {
        units[first + static_cast<size_t>(static_cast<int64_t>(date) - firstDay)] =
            GetDayWorkUnits(calendar, date);
    }
}

bool IsWorkingUnit(const WorkingCalendar& calendar, double date, int16_t quarter) {
    std::optional<ShiftBounds> bounds = ShiftsOfDate(calendar, date);
    return bounds && bounds->covers(quarter);
}

int16_t CountWorkUnitsBefore(const WorkingCalendar& calendar, double date, int16_t& quarter,
                             int16_t& bound) {
    // Cannot be mistaken for an index, because the loop below returns at most 96.
    constexpr int16_t kOutside = 100;
    std::optional<ShiftBounds> bounds = ShiftsOfDate(calendar, date);
    if (!bounds) {
        return kOutside;
    }
    if (bounds->standardDay) {
        const ScheduleCopy& times = calendar.StandardDayTimes;
        // The latest of the six bounds is the last working quarter; an empty shift's 0 and -1 do
        // not raise it. With the default schedule it is 67, so quarter 80 becomes 67 and gives
        // index 31. On other kinds of day both reference arguments keep their values.
        bound = times[0].Unit;
        for (int b = 1; b < 6; ++b) {
            bound = std::max(bound, times[b].Unit);
        }
        if (quarter > bound) {
            quarter = bound;
        }
    }
    int16_t count = 0;
    for (int i = 0; i <= 96; ++i) {
        if (bounds->covers(i)) {
            // Tested only on worked quarters, so a quarter in a break runs on to the next shift.
            // With shifts 32 to 47 and 52 to 67, quarter 49 passes 16 worked quarters and returns
            // 16 at quarter 52.
            if (i >= quarter) {
                return count;
            }
            ++count;
        }
    }
    return kOutside;
}

int16_t StandardDayUnits(const WorkingCalendar& calendar) {
    const ScheduleCopy& saved = calendar.StandardDaySaved;
    int sum = 0;
    for (int k = 0; k < 3; ++k) {
        sum += ShiftLength(saved[k].Unit, saved[k + 3].Unit);
    }
    return static_cast<int16_t>(sum);
}

void ComputeStandardDayUnits(WorkingCalendar& calendar) {
    calendar.UnitsPerStandardDay = StandardDayUnits(calendar);
}

int16_t IsWeekendDay(const WorkingCalendar& calendar, double date) {
    return WeekdayOf(calendar, date).Weekend;
}

bool FindHoliday(const WorkingCalendar& calendar, double date, int16_t& index) {
    const int count = HolidaysInUse(calendar);
    for (int i = 1; i <= count; ++i) {
        if (calendar.Holidays[i] == date) {
            index = static_cast<int16_t>(i);
            return true;
        }
    }
    return false;
}

bool FindCustomDay(const WorkingCalendar& calendar, double date, int16_t& index) {
    const int count = CustomDaysInUse(calendar);
    for (int i = 1; i <= count; ++i) {
        // Stops at the first entry not earlier than the date, which finds a match only while the
        // list is ascending. With days 10 and 20, date 15 gives index 2 and false.
        if (calendar.CustomDays[i].Day >= date) {
            index = static_cast<int16_t>(i);
            return calendar.CustomDays[i].Day == date;
        }
    }
    return false;
}

void InsertHoliday(double date) {
    CalendarState& c = Calendar();
    const int count = HolidaysInUse(c);
    // Date 0 and a full list are ignored without any sign to the caller. The check also guarantees
    // that slot count + 1 exists for the shift below.
    if (date == 0 || count >= static_cast<int>(c.Holidays.size()) - 1) {
        return;
    }
    int j = 1;
    // An equal date does not stop the search, so a duplicate would be added after the existing
    // entry.
    while (j <= count && c.Holidays[j] <= date) {
        ++j;
    }
    // Runs from the end down so that each entry is copied before its slot is overwritten.
    for (int i = count; i >= j; --i) {
        c.Holidays[i + 1] = c.Holidays[i];
    }
    c.Holidays[j] = date;
    c.HolidayCount = static_cast<int16_t>(count + 1);
}

void RemoveHoliday(double date) {
    CalendarState& c = Calendar();
    int16_t index = 0;
    if (date == 0 || !FindHoliday(c, date, index)) {
        return;
    }
    const int count = HolidaysInUse(c);
    // Closes the gap; the old last slot keeps its value but lies beyond the reduced count.
    for (int i = index; i < count; ++i) {
        c.Holidays[i] = c.Holidays[i + 1];
    }
    c.HolidayCount = static_cast<int16_t>(count - 1);
}

void InsertCustomDay(double date, int16_t& index) {
    CalendarState& c = Calendar();
    const int count = CustomDaysInUse(c);
    // On this early return `index` keeps the caller's value, so it does not show that a record was
    // added.
    if (date == 0 || count >= static_cast<int>(c.CustomDays.size()) - 1) {
        return;
    }
    int j = 1;
    while (j <= count && c.CustomDays[j].Day <= date) {
        ++j;
    }
    // The new record starts as a copy of the one before it (or the slot's leftover when it goes
    // last); the caller sets its shifts.
    if (j <= count) {
        // The last step copies slot j - 1 into j; when the date goes first, that is slot 0, which
        // lies outside the list.
        for (int i = count + 1; i >= j; --i) {
            c.CustomDays[i] = c.CustomDays[i - 1];
        }
    }
    c.CustomDays[j].Day = date;
    c.CustomDayCount = static_cast<int16_t>(count + 1);
    index = static_cast<int16_t>(j);
}

void RemoveCustomDay(double date) {
    CalendarState& c = Calendar();
    const int count = CustomDaysInUse(c);
    if (date == 0) {
        return;
    }
    // Only the first record with this date is removed, and an unknown date changes nothing.
    for (int i = 1; i <= count; ++i) {
        if (c.CustomDays[i].Day == date) {
            for (int k = i; k < count; ++k) {
                c.CustomDays[k] = c.CustomDays[k + 1];
            }
            c.CustomDayCount = static_cast<int16_t>(count - 1);
            return;
        }
    }
}

}  // namespace kv
