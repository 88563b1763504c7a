/*
 * Tests searches, steps and counts over working days, partly with fixed dates and partly against
 * plain day-by-day walks on random calendars. NextWorkingDay goes by weekend marks and holidays
 * and passes over a custom day, while NextWorkingDate finds it by its working quarters. Some
 * functions also move the caller's date to a working day, so the tests check the variable as well
 * as the result.
 */
#include "model/calendar/working_days.h"

#include <gtest/gtest.h>

#include <random>

#include "calendar_fixture.h"
#include "model/calendar/calendar_model.h"

namespace kv::test {
namespace {

class WorkingDays : public CalendarTest {
  protected:
    // A weekend day is marked -1. Custom days play no part in this rule, and RandomCalendar
    // inserts none.
    bool IsWorkingDayByRule(double date) {
        int16_t index = 0;
        return IsWeekendDay(Calendar(), date) != -1 && !FindHoliday(Calendar(), date, index);
    }

    // The count-th working day after the date, one day at a time.
    double StepForward(double date, int count) {
        double d = date;
        // The start itself is not counted, and a count of 0 returns it even when it is no working
        // day. The loop ends only if some weekday works.
        for (int found = 0; found < count;) {
            d += 1;
            found += IsWorkingDayByRule(d) ? 1 : 0;
        }
        return d;
    }

    int CountByWalking(double a, double b) {
        int count = 0;
        for (double d = std::min(a, b); d <= std::max(a, b); d += 1) {
            // The first date is left out and the second is counted: from a Wednesday back to a
            // Saturday the range is Saturday to Tuesday, and from that Saturday on to the
            // Wednesday it is Sunday to Wednesday.
            const bool inRange = a > b ? d <= a - 1 : d >= a + 1;
            count += inRange && IsWorkingDayByRule(d) ? 1 : 0;
        }
        return a > b ? count : -count;
    }

    void RandomCalendar(std::mt19937& random) {
        calendar.resetDays();
        for (int w = 1; w <= 7; ++w) {
            calendar.WeekdayTable[w].Weekend = random() % 3 == 0 ? -1 : 0;
        }
        // One weekday is set to work after the draw, since seven weekend marks would keep
        // StepForward looping for ever.
        calendar.WeekdayTable[1 + random() % 7].Weekend = 0;
        const int holidays = random() % 40;
        for (int i = 0; i < holidays; ++i) {
            InsertHoliday(mon + static_cast<double>(random() % 400));
        }
    }
};

TEST_F(WorkingDays, NextAndPreviousWorkingDay) {
    double date = sat;
    // The caller's variable is moved along with the result, and a date that already works stays
    // where it is.
    EXPECT_EQ(NextWorkingDay(date), mon);
    EXPECT_EQ(date, mon);
    EXPECT_EQ(NextWorkingDay(date), mon);
    // The search back leaves out the date it is given, although Monday works.
    EXPECT_EQ(PreviousWorkingDay(mon), friPrev);
    InsertHoliday(friPrev);
    EXPECT_EQ(PreviousWorkingDay(mon), friPrev - 1);
}

TEST_F(WorkingDays, AdvanceByWorkingDays) {
    double date = fri;
    EXPECT_EQ(AdvanceByWorkingDays(date, 1), monNext);
    date = sat;
    EXPECT_EQ(AdvanceByWorkingDays(date, 0), mon);
    EXPECT_EQ(date, mon);
    date = sat;
    // Saturday first moves to Monday, which does not count as a step. One step from there is
    // Tuesday, and the variable keeps Monday.
    EXPECT_EQ(AdvanceByWorkingDays(date, 1), tue);
    EXPECT_EQ(date, mon);
    InsertHoliday(wed);
    date = mon;
    EXPECT_EQ(AdvanceByWorkingDays(date, 35), StepForward(mon, 35));
}

TEST_F(WorkingDays, AdvanceDateByWorkingDaysEdges) {
    InsertHoliday(Date(2009, 1, 14));  // the Wednesday after
    struct Case {
        const char* name;
        double date;
        int16_t count;
        double result;
        double variable;  // where the caller's date is left
    };
    // A count of 0 or below makes just the move to a working day. Over the holiday, two steps from
    // Monday 12 January are Tuesday 13 and Thursday 15.
    const Case cases[] = {
        {"a working day and one", fri, 1, monNext, fri},
        {"a Saturday and none", sat, 0, mon, mon},
        {"a Saturday and one", sat, 1, tue, mon},
        {"a negative count", sat, -3, mon, mon},
        {"over a weekend", wed, 3, monNext, wed},
        {"over a holiday", monNext, 2, Date(2009, 1, 15), monNext},
        {"a long walk", mon, 35, StepForward(mon, 35), mon},
        {"the largest count", mon, 32767, StepForward(mon, 32767), mon},
    };
    for (const Case& c : cases) {
        double date = c.date;
        EXPECT_EQ(AdvanceDateByWorkingDays(date, c.count), c.result) << c.name;
        EXPECT_EQ(date, c.variable) << c.name;
    }
}

// Skipping whole weeks must land where single steps land, whatever the weekends and holidays.
TEST_F(WorkingDays, AdvanceByWorkingDaysMatchesSingleSteps) {
    // A fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        RandomCalendar(random);
        double date = mon + static_cast<double>(random() % 60);
        const int count = static_cast<int>(random() % 400);
        double first = date;
        // StepForward does not move its start to a working day, so that is done here; the advance
        // must leave the same day in its variable.
        NextWorkingDay(first);
        ASSERT_EQ(AdvanceByWorkingDays(date, static_cast<int16_t>(count)),
                  StepForward(first, count))
            << "round " << round << " count " << count;
        ASSERT_EQ(date, first);
    }
}

TEST_F(WorkingDays, AddWorkingDaysBothWays) {
    EXPECT_EQ(AddWorkingDays(friPrev, 1), mon);
    EXPECT_EQ(AddWorkingDays(mon, -1), friPrev);
    // Unlike AdvanceByWorkingDays, a count of 0 leaves a Saturday in place.
    EXPECT_EQ(AddWorkingDays(sat, 0), sat);
    EXPECT_EQ(AddWorkingDays(mon, 10), monNext + 7);
}

TEST_F(WorkingDays, CountWorkingDaysBothWays) {
    EXPECT_EQ(CountWorkingDays(mon, friPrev), 1);
    EXPECT_EQ(CountWorkingDays(fri, monNext), -1);
    EXPECT_EQ(CountWorkingDays(mon, mon), 0);
}

// An end that is no working day still ends the count: the working days in the range count.
TEST_F(WorkingDays, CountWorkingDaysToANonWorkingDay) {
    const double wedNext = Date(2009, 1, 14);
    EXPECT_EQ(CountWorkingDays(wedNext, satNext), 2);   // Monday and Tuesday
    EXPECT_EQ(CountWorkingDays(satNext, wedNext), -3);  // Monday to Wednesday
    InsertHoliday(wedNext);
    EXPECT_EQ(CountWorkingDays(satNext, wedNext), -2);
}

TEST_F(WorkingDays, CountWorkingDaysMatchesWalking) {
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        RandomCalendar(random);
        const double a = mon + static_cast<double>(random() % 450);
        const double b = mon + static_cast<double>(random() % 450);
        ASSERT_EQ(CountWorkingDays(a, b), CountByWalking(a, b)) << "round " << round;
    }
}

TEST_F(WorkingDays, WorkingDatesFollowTheWorkingQuarters) {
    EXPECT_EQ(NextWorkingDate(Calendar(), sat, 0), mon);
    // The last argument shifts the first date tried, here to Tuesday, though Monday itself works.
    EXPECT_EQ(NextWorkingDate(Calendar(), mon, 1), tue);
    EXPECT_EQ(PreviousWorkingDate(Calendar(), mon), friPrev);
    int16_t index = 0;
    InsertCustomDay(sat, index);
    calendar.CustomDays[index].Shifts = OneShift("09:00 AM", 36, "11:00 AM", 43);
    EXPECT_EQ(NextWorkingDate(Calendar(), sat, 0), sat);
    double date = sat;
    // The custom Saturday is still a weekend day to NextWorkingDay.
    EXPECT_EQ(NextWorkingDay(date), mon);
}

TEST_F(WorkingDays, WorkingDatesGiveTheDateWhenNoneIsNear) {
    WorkOnlyOn(2);
    // Closes the Mondays from mon to mon + 98, so the nearest open ones are mon + 105 ahead and
    // mon - 7 behind.
    for (int i = 0; i < 15; ++i) {
        InsertHoliday(mon + 7 * i);
    }
    EXPECT_EQ(NextWorkingDate(Calendar(), mon, 0), mon);
    EXPECT_EQ(NextWorkingDate(Calendar(), mon - 1, 0), mon - 1);
    // This Monday is open, but the search starts before it, and mon - 7 is 112 days back and out
    // of reach.
    EXPECT_EQ(PreviousWorkingDate(Calendar(), mon + 7 * 15), mon + 7 * 15);
    EXPECT_EQ(PreviousWorkingDate(Calendar(), mon + 7 * 15 + 1), mon + 7 * 15);
    // The first candidate is tested even beyond the search range, and only that one.
    EXPECT_EQ(NextWorkingDate(Calendar(), mon, 154), mon + 154);
    // The first date tried is a Thursday, and the open Monday four days on is already out of
    // range, so the given date comes back.
    EXPECT_EQ(NextWorkingDate(Calendar(), mon, 150), mon);
}

// A calendar without any working weekday must not hang the walks.
TEST_F(WorkingDays, WalksEndWhenNoWeekdayWorks) {
    for (int w = 1; w <= 7; ++w) {
        calendar.WeekdayTable[w].Weekend = -1;
    }
    double date = mon;
    EXPECT_EQ(NextWorkingDay(date), mon);
    EXPECT_EQ(date, mon);
    EXPECT_EQ(PreviousWorkingDay(mon), mon);
    date = sat;
    EXPECT_EQ(AdvanceByWorkingDays(date, 500), sat);
    EXPECT_EQ(date, sat);
    EXPECT_EQ(AdvanceDateByWorkingDays(date, 1), sat);
    EXPECT_EQ(date, sat);
    // These are the largest and smallest 16-bit counts; no step can be taken, so the start comes
    // back.
    EXPECT_EQ(AddWorkingDays(mon, 32767), mon);
    EXPECT_EQ(AddWorkingDays(mon, -32768), mon);
    EXPECT_EQ(CountWorkingDays(mon + 3000000, mon), 0);
}

}  // namespace
}  // namespace kv::test
