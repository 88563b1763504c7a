/*
 * Checks the calendar's day queries and its two sorted day lists: how many quarters of an hour a
 * date works, which quarters those are, and where an entry stands in a list. Most tests change the
 * calendar state directly or through the insert calls and then ask the lookups, which must follow
 * the change. Both lists count from entry 1 and keep ascending dates. The last test compares the
 * span counts with a plain sum over single days on random calendars.
 */
#include "model/calendar/calendar_model.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calendar_fixture.h"

namespace kv::test {
namespace {

class CalendarModel : public CalendarTest {
  protected:
    // A custom day on the date with one shift from 09:00 AM to 11:00 AM.
    void AddNineToElevenCustomDay(double date) {
        int16_t index = 0;
        InsertCustomDay(date, index);
        // The entry exists only after InsertCustomDay has written its place to index, so the
        // shifts are filled in last. Ends are inclusive: 36 to 43 is 8 quarters, the last one
        // starting at 10:45.
        calendar.CustomDays[index].Shifts = OneShift("09:00 AM", 36, "11:00 AM", 43);
    }
};

TEST_F(CalendarModel, DayWorkUnitsFollowTheKindOfDay) {
    EXPECT_EQ(GetDayWorkUnits(Calendar(), mon), 32);
    EXPECT_EQ(GetDayWorkUnits(Calendar(), sat), 0);
    InsertHoliday(tue);
    EXPECT_EQ(GetDayWorkUnits(Calendar(), tue), 0);
    AddNineToElevenCustomDay(sat);
    EXPECT_EQ(GetDayWorkUnits(Calendar(), sat), 8);
    // A holiday wins over a custom day on the same date.
    AddNineToElevenCustomDay(tue);
    EXPECT_EQ(GetDayWorkUnits(Calendar(), tue), 0);
}

TEST_F(CalendarModel, RepetitiveCustomWorkDayWorksItsOwnShifts) {
    // Part lets a weekend weekday work its own shifts while Weekend stays -1. So IsWeekendDay
    // still answers -1, yet the day has 39 - 32 + 1 = 8 units.
    calendar.WeekdayTable[7].Part = -1;
    calendar.WeekdayTable[7].Shifts = OneShift("08:00 AM", 32, "10:00 AM", 39);
    EXPECT_EQ(GetDayWorkUnits(Calendar(), sat), 8);
    EXPECT_EQ(IsWeekendDay(Calendar(), sat), -1);
    EXPECT_TRUE(IsWorkingUnit(Calendar(), sat, 39));
    EXPECT_FALSE(IsWorkingUnit(Calendar(), sat, 40));
    // Its weekday's own shifts mean nothing while it is a working weekday.
    calendar.WeekdayTable[2].Shifts = OneShift("08:00 AM", 32, "10:00 AM", 39);
    EXPECT_EQ(GetDayWorkUnits(Calendar(), mon), 32);
}

TEST_F(CalendarModel, WorkingUnitsOfAStandardDay) {
    EXPECT_TRUE(IsWorkingUnit(Calendar(), mon, 47));
    EXPECT_FALSE(IsWorkingUnit(Calendar(), mon, 48));
    EXPECT_FALSE(IsWorkingUnit(Calendar(), mon, 31));
    EXPECT_FALSE(IsWorkingUnit(Calendar(), sat, 40));
}

TEST_F(CalendarModel, CountWorkUnitsBeforeOnAStandardDay) {
    struct Row {
        int16_t quarter;
        int16_t units;
        int16_t quarterAfter;
    };
    // Quarter 34 has 34 - 32 = 2 units before it. Quarter 50 lies in the break after 47, so the
    // whole first shift of 16 counts. Quarter 70 is past the end of work and is pulled back to 67,
    // which has 31 units before it because 67 itself is not counted.
    const Row rows[] = {{34, 2, 34}, {50, 16, 50}, {0, 0, 0}, {70, 31, 67}, {67, 31, 67}};
    for (const Row& row : rows) {
        int16_t quarter = row.quarter;
        int16_t bound = 0;
        EXPECT_EQ(CountWorkUnitsBefore(Calendar(), mon, quarter, bound), row.units) << row.quarter;
        EXPECT_EQ(quarter, row.quarterAfter) << row.quarter;
        EXPECT_EQ(bound, 67) << row.quarter;
    }
    int16_t quarter = 40;
    int16_t bound = 5;
    // A day without work answers 100, which no count of a day's 96 quarters can reach, and leaves
    // the bound as the caller set it.
    EXPECT_EQ(CountWorkUnitsBefore(Calendar(), sat, quarter, bound), 100);
    EXPECT_EQ(bound, 5);
}

// A custom day works by its own shifts in every lookup, also on a weekend day.
TEST_F(CalendarModel, CustomDayOnAWeekendDayIsWorkedByEveryLookup) {
    AddNineToElevenCustomDay(sat);
    EXPECT_TRUE(IsWorkingUnit(Calendar(), sat, 36));
    EXPECT_FALSE(IsWorkingUnit(Calendar(), sat, 44));
    int16_t quarter = 40;
    int16_t bound = 5;
    EXPECT_EQ(CountWorkUnitsBefore(Calendar(), sat, quarter, bound), 4);
    EXPECT_EQ(quarter, 40);
    EXPECT_EQ(bound, 5);  // only a standard day moves the bound
    // The only shift ends at 43, so 44 is past it. A custom day answers 100 there, where a
    // standard day would pull the quarter back to its last one.
    quarter = 44;
    EXPECT_EQ(CountWorkUnitsBefore(Calendar(), sat, quarter, bound), 100);
}

TEST_F(CalendarModel, StandardDayUnitsComeFromTheCommittedCopy) {
    ComputeStandardDayUnits(Calendar());
    EXPECT_EQ(calendar.UnitsPerStandardDay, 32);
    // Entries 0 to 2 hold the starts and 3 to 5 the ends. The first shift becomes 0 to 95, which
    // is 96 quarters, and the second 0 to -1, which counts as none. StandardDayTimes is left
    // alone, so 96 can only come from the saved copy.
    calendar.StandardDaySaved[0] = {"12:00 AM", 0};
    calendar.StandardDaySaved[3] = {"12:00 AM", 95};
    calendar.StandardDaySaved[1] = {"", 0};
    calendar.StandardDaySaved[4] = {"", -1};
    ComputeStandardDayUnits(Calendar());
    EXPECT_EQ(calendar.UnitsPerStandardDay, 96);
}

TEST_F(CalendarModel, FindCustomDayGivesTheInsertPosition) {
    const double third = Date(2009, 1, 3);
    const double fifth = Date(2009, 1, 5);
    const double tenth = Date(2009, 1, 10);
    const double twelfth = Date(2009, 1, 12);
    AddNineToElevenCustomDay(third);
    AddNineToElevenCustomDay(tenth);
    int16_t index = 9;
    // The fifth falls between the two listed days, so this miss still sets index to 2, the place
    // where the day would go.
    EXPECT_FALSE(FindCustomDay(Calendar(), fifth, index));
    EXPECT_EQ(index, 2);
    index = 9;
    EXPECT_TRUE(FindCustomDay(Calendar(), tenth, index));
    EXPECT_EQ(index, 2);
    index = 9;
    // Past the last entry a miss leaves index as it came in, so a caller must not take it for an
    // insert position without having set it.
    EXPECT_FALSE(FindCustomDay(Calendar(), twelfth, index));
    EXPECT_EQ(index, 9);

    // index still holds 9 here. InsertCustomDay works out the place itself and writes 2 back; the
    // tenth moves up to entry 3 together with its shifts.
    InsertCustomDay(fifth, index);
    EXPECT_EQ(index, 2);
    ASSERT_EQ(calendar.CustomDayCount, 3);
    EXPECT_EQ(calendar.CustomDays[1].Day, third);
    EXPECT_EQ(calendar.CustomDays[2].Day, fifth);
    EXPECT_EQ(calendar.CustomDays[3].Day, tenth);
    EXPECT_EQ(calendar.CustomDays[3].Shifts.StartUnit[0], 36);

    RemoveCustomDay(fifth);
    ASSERT_EQ(calendar.CustomDayCount, 2);
    EXPECT_EQ(calendar.CustomDays[2].Day, tenth);
    RemoveCustomDay(twelfth);  // not listed
    RemoveCustomDay(0);
    EXPECT_EQ(calendar.CustomDayCount, 2);
}

TEST_F(CalendarModel, HolidaysStayInOrder) {
    InsertHoliday(wed);
    InsertHoliday(mon);
    InsertHoliday(fri);
    // Date 0 is not stored, so the count stays at 3.
    InsertHoliday(0);
    ASSERT_EQ(calendar.HolidayCount, 3);
    EXPECT_EQ(calendar.Holidays[1], mon);
    EXPECT_EQ(calendar.Holidays[2], wed);
    EXPECT_EQ(calendar.Holidays[3], fri);
    int16_t index = 0;
    EXPECT_TRUE(FindHoliday(Calendar(), wed, index));
    EXPECT_EQ(index, 2);
    index = 7;
    // Unlike FindCustomDay, a miss between two entries leaves index alone: the sixth lies between
    // the fifth and the seventh, yet 7 stays.
    EXPECT_FALSE(FindHoliday(Calendar(), tue, index));
    EXPECT_EQ(index, 7);

    RemoveHoliday(wed);
    RemoveHoliday(tue);
    ASSERT_EQ(calendar.HolidayCount, 2);
    EXPECT_EQ(calendar.Holidays[2], fri);
}

// The lists never grow past their room, whatever the caller forgot to check.
TEST_F(CalendarModel, FullListsRefuseAnotherEntry) {
    // Fills each list with 100 different dates, Mondays as holidays and Tuesdays as custom days.
    // The Wednesday tried afterwards is in neither, so it is turned away for lack of room and not
    // as a duplicate.
    for (int i = 0; i < 100; ++i) {
        InsertHoliday(mon + 7 * i);
        int16_t index = 0;
        InsertCustomDay(tue + 7 * i, index);
    }
    ASSERT_EQ(calendar.HolidayCount, 100);
    ASSERT_EQ(calendar.CustomDayCount, 100);
    int16_t index = -5;
    InsertHoliday(wed);
    InsertCustomDay(wed, index);
    EXPECT_EQ(calendar.HolidayCount, 100);
    EXPECT_EQ(calendar.CustomDayCount, 100);
    EXPECT_EQ(index, -5);
}

// The count of a span by weeks and its units by day against GetDayWorkUnits day by day, on
// calendars with part-time weekdays, holidays on custom days, and lists out of order or with halves
// of days as a damaged calendar file may leave them.
TEST_F(CalendarModel, SpanCountAndDayUnitsAgreeWithTheDayByDayUnits) {
    // The fixed seed repeats the same calendars and spans on every run, so the round and call in a
    // failure message are enough to find the case again.
    std::mt19937 random(11);
    const auto pick = [&random](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    for (int round = 0; round < 40; ++round) {
        calendar.resetDays();
        for (int w = 1; w <= 7; ++w) {
            WeekdayEntry& day = calendar.WeekdayTable[w];
            day.Weekend = pick(3) == 0 ? 0 : -1;
            day.Part = pick(2) == 0 ? -1 : 0;
            const auto start = static_cast<int16_t>(pick(80));
            // Ends run from start - 2 to start + 17, so reversed and empty shifts occur beside
            // real ones.
            day.Shifts = OneShift("", start, "", static_cast<int16_t>(start + pick(20) - 2));
        }
        // The bound is drawn again before each pass, so a round adds at most 11 entries of each
        // kind and usually fewer.
        for (int i = 0; i < pick(12); ++i) {
            InsertHoliday(mon + pick(400));
            int16_t index = 0;
            const double day = mon + pick(400);
            if (!FindCustomDay(Calendar(), day, index)) {
                InsertCustomDay(day, index);
                const auto start = static_cast<int16_t>(pick(80));
                calendar.CustomDays[index].Shifts =
                    OneShift("", start, "", static_cast<int16_t>(start + pick(16) - 1));
            }
        }
        if (round % 4 == 3 && calendar.CustomDayCount > 1 && calendar.HolidayCount > 0) {
            // Swapping the first and last custom days breaks the ascending order, and the added
            // half leaves a holiday that equals no whole day number. The count above 1 makes sure
            // that the swap moves something.
            std::swap(calendar.CustomDays[1], calendar.CustomDays[calendar.CustomDayCount]);
            calendar.Holidays[1] += 0.5;
        }
        for (int call = 0; call < 50; ++call) {
            const int32_t first = static_cast<int32_t>(mon) - 100 + pick(500);
            // Lengths run from -10 to 589. For zero and below the loop adds nothing, so the span
            // count must be 0 and no units may be appended.
            const int64_t days = pick(600) - 10;
            // The leading 7 stands for units already in the list: AppendDayWorkUnits has to add
            // behind them, not start the list over.
            std::vector<int16_t> expectedUnits{7};
            int64_t expected = 0;
            for (int64_t d = 0; d < days; ++d) {
                expectedUnits.push_back(
                    GetDayWorkUnits(Calendar(), first + static_cast<double>(d)));
                expected += expectedUnits.back();
            }
            ASSERT_EQ(CountDayWorkUnits(Calendar(), first, days), expected) << round << "/" << call;
            std::vector<int16_t> units{7};
            AppendDayWorkUnits(Calendar(), first, static_cast<int32_t>(days), units);
            ASSERT_EQ(units, expectedUnits) << round << "/" << call;
        }
    }
}

}  // namespace
}  // namespace kv::test
