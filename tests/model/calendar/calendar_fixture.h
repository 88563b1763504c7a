#pragma once
// A fresh shared state and calendar for each test, the default calendar installed and a fixed
// "today".

#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "model/calendar/calendar_state.h"
#include "tests/support/test_run.h"

namespace kv::test {

class CalendarTest : public ::testing::Test {
  protected:
    CalendarTest() { shared.ReferenceDate = kToday; }

    static double Date(int year, int month, int day) { return DayNumberFromDate(year, month, day); }

    // One week of January 2009 and its neighbours.
    static constexpr double kToday = 39979;  // 2009-06-15
    const double friPrev = Date(2009, 1, 2);
    const double sat = Date(2009, 1, 3);
    const double mon = Date(2009, 1, 5);
    const double tue = Date(2009, 1, 6);
    const double wed = Date(2009, 1, 7);
    const double fri = Date(2009, 1, 9);
    const double satNext = Date(2009, 1, 10);
    const double monNext = Date(2009, 1, 12);

    // Every weekday works the standard day.
    void WorkEveryDay() {
        for (int w = 1; w <= 7; ++w) {
            calendar.WeekdayTable[w].Weekend = 0;
        }
    }

    // Weekend days except `working` (1 = Sunday .. 7 = Saturday).
    void WorkOnlyOn(int working) {
        for (int w = 1; w <= 7; ++w) {
            calendar.WeekdayTable[w].Weekend = w == working ? 0 : -1;
        }
    }

    // One shift from `start` to `end` (clock quarters, end inclusive) in both schedule copies.
    void SetStandardDay(int16_t start, int16_t end) {
        for (ScheduleCopy* copy : {&calendar.StandardDayTimes, &calendar.StandardDaySaved}) {
            (*copy)[0] = {"", start};
            (*copy)[1] = {"", 0};
            (*copy)[2] = {"", 0};
            (*copy)[3] = {"", end};
            (*copy)[4] = {"", -1};
            (*copy)[5] = {"", -1};
        }
    }

    static DayShifts OneShift(const char* startText, int16_t start, const char* endText,
                              int16_t end) {
        DayShifts shifts;
        shifts.StartText[0] = startText;
        shifts.StartUnit[0] = start;
        shifts.EndText[0] = endText;
        shifts.EndUnit[0] = end;
        for (int k = 1; k < 3; ++k) {
            shifts.EndUnit[k] = -1;
        }
        return shifts;
    }

    // The windows whose controls hold the default time unit.
    AppRun program;
    SharedState shared;
    CalendarState calendar;
    SharedStateScope sharedScope{shared};
    CalendarStateScope calendarScope{calendar};
};

}  // namespace kv::test
