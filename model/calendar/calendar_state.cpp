/*
 * Sets the calendar's start-up values, applies a working week to it and keeps the pointer through
 * which Calendar() reaches the installed one. The constructor goes through reset(), which calls
 * resetDays() for the tables and then fills both schedule copies. A CalendarStateScope must be
 * alive before Calendar() is called, or the program aborts.
 */
#include "model/calendar/calendar_state.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {
CalendarState* installed = nullptr;

ScheduleCopy DefaultSchedule() {
    ScheduleCopy copy;
    // Units are quarters from midnight: 8:00 is 8 * 4 = 32, and a shift ending at 12:00 has 47 as
    // its last quarter, not 48.
    const ShiftTime standard[6] = {{"08:00 AM", 32}, {"01:00 PM", 52}, {"", 0},
                                   {"12:00 PM", 47}, {"05:00 PM", 67}, {"", -1}};
    for (int i = 0; i < 6; ++i) {
        copy[i] = standard[i];
        copy[i + 6] = standard[i];
    }
    return copy;
}
}  // namespace

CalendarState::CalendarState() {
    reset();
}

void CalendarState::resetDays() {
    WeekdayTable = {};
    WeekdayTable[1].Weekend = -1;
    WeekdayTable[7].Weekend = -1;
    EditedShiftBox = -1;
    MaxHolidays = 100;
    MaxCustomDays = 100;
    // One slot more than the maximum, since entries start at 1.
    Holidays.assign(MaxHolidays + 1, 0.0);
    HolidayCount = 0;
    CustomDays.assign(MaxCustomDays + 1, CustomDay{});
    CustomDayCount = 0;
}

void CalendarState::reset() {
    resetDays();
    StandardDayTimes = DefaultSchedule();
    StandardDaySaved = StandardDayTimes;
    Window = {};
    CalendarFileProblemTold = false;
}

void ApplyCalendarWeek(WorkingCalendar& calendar, const CalendarWeek& week) {
    std::copy(week.WeekdayTable.begin() + 1, week.WeekdayTable.end(),
              calendar.WeekdayTable.begin() + 1);
    if (week.StandardDay) {
        for (ScheduleCopy* copy : {&calendar.StandardDayTimes, &calendar.StandardDaySaved}) {
            std::copy(week.StandardDay->begin(), week.StandardDay->end(), copy->begin());
        }
    }
}

CalendarState& Calendar() {
    if (installed == nullptr) {
        std::fputs("kestrovan: calendar used before the program installed it\n", stderr);
        std::abort();
    }
    return *installed;
}

// The old pointer is saved before the body replaces it, so scopes must end in reverse order of
// their start.
CalendarStateScope::CalendarStateScope(CalendarState& state) : previous_(installed) {
    installed = &state;
}

CalendarStateScope::~CalendarStateScope() {
    installed = previous_;
}

}  // namespace kv
