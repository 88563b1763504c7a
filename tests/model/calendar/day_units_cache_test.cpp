// The work-unit table built from a cache of the days' working quarters, against the table built
// by asking the calendar for every day: the same calls over random calendars, dates decades
// apart and standard days that change between calls must give the same results and tables.

#include "model/calendar/day_units_cache.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calendar_fixture.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/working_time.h"

namespace kv::test {
namespace {

// One random step of a test run. For kind 4 the fields are reused: unit gives the start of the new
// standard day and units its length, while date and days are ignored.
struct TableCall {
    int kind = 0;  // 0 build, 1 build back, 2 add, 3 subtract, 4 another standard day
    double date = 0;
    int16_t unit = 0;
    int16_t days = 0;
    int16_t units = 0;
};

// What a call returned and the calendar state it left behind. The defaulted comparison covers
// every field exactly, doubles and the whole table included; calls that return nothing leave date,
// unit and overflow at 0.
struct TableAfterCall {
    double date = 0;
    int16_t unit = 0;
    int16_t overflow = 0;
    int16_t standard = 0;
    double base = 0;
    std::vector<int32_t> table;
    friend bool operator==(const TableAfterCall&, const TableAfterCall&) = default;
};

// Plays the same random calls twice on one calendar, first without and then with a cache, and
// compares the state after each call. The generator belongs to the fixture, so each test starts
// from the same seed whichever tests ran before.
class DayUnitsCacheTest : public CalendarTest {
  protected:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void RandomCalendar() {
        calendar.resetDays();
        for (int w = 1; w <= 7; ++w) {
            calendar.WeekdayTable[w].Weekend = Pick(0, 2) == 0 ? -1 : 0;
            calendar.WeekdayTable[w].Part = Pick(0, 3) == 0 ? -1 : 0;
            // Ends from 19 to 40 on a start of 20 give 0 to 21 quarters, so a weekday with shifts
            // of its own may still have no work.
            calendar.WeekdayTable[w].Shifts =
                OneShift("", 20, "", static_cast<int16_t>(Pick(19, 40)));
        }
        // The offsets reach about 8 years back and 55 years ahead, so that the special days are
        // spread over the dates the calls mostly use.
        for (int i = 0; i < 40; ++i) {
            InsertHoliday(mon + Pick(-3000, 20000));
        }
        for (int i = 0; i < 40; ++i) {
            int16_t index = 0;
            const double day = mon + Pick(-3000, 20000);
            if (!FindCustomDay(Calendar(), day, index)) {
                InsertCustomDay(day, index);
                const auto start = static_cast<int16_t>(Pick(0, 80));
                calendar.CustomDays[index].Shifts =
                    OneShift("", start, "", static_cast<int16_t>(start + Pick(-1, 15)));
            }
        }
    }

    // Mostly dates of a few decades, often a few years, now and then centuries away.
    std::vector<TableCall> RandomCalls() {
        std::vector<TableCall> calls(60);
        for (TableCall& call : calls) {
            // About one call in 21 changes the standard day; the others are spread evenly over the
            // four table calls.
            call.kind = Pick(0, 20) == 0 ? 4 : Pick(0, 3);
            call.date = mon + (Pick(0, 30) == 0  ? Pick(-200000, 200000)
                               : Pick(0, 1) == 0 ? Pick(0, 1500)
                                                 : Pick(-2000, 18000));
            call.unit = static_cast<int16_t>(Pick(0, 40));
            call.days = static_cast<int16_t>(Pick(0, 9) == 0 ? Pick(0, 32767) : Pick(0, 900));
            call.units = static_cast<int16_t>(Pick(0, 100));
        }
        return calls;
    }

    TableAfterCall Make(const TableCall& call) {
        TableAfterCall after;
        switch (call.kind) {
            case 0:
                BuildWorkUnitTable(Calendar(), call.date);
                break;
            case 1:
                BuildWorkUnitTableBack(Calendar(), call.date);
                break;
            case 2:
                after.date = AddWorkingTime(Calendar(), call.date, call.unit, call.days, call.units,
                                            after.unit, after.overflow);
                break;
            case 3:
                after.date = SubtractWorkingTime(Calendar(), call.date, call.unit, call.days,
                                                 call.units, after.unit, after.overflow);
                break;
            default:
                // This writes the schedule only and does not recount UnitsPerStandardDay, so the
                // next table call meets a standard day that has changed. With unit 5 and units 50
                // the day runs from 15 to 15 + 50 % 40 = 25.
                SetStandardDay(static_cast<int16_t>(call.unit + 10),
                               static_cast<int16_t>(call.unit + 10 + call.units % 40));
                break;
        }
        after.standard = calendar.UnitsPerStandardDay;
        after.base = calendar.WorkUnitTableBase;
        after.table = calendar.WorkUnitTable;
        return after;
    }

    std::vector<TableAfterCall> MakeAll(const std::vector<TableCall>& calls) {
        // An earlier run leaves its own standard day and table behind. Setting 32 to 63 and
        // building from mon gives both runs the same start, without which their results could not
        // be compared.
        SetStandardDay(32, 63);
        BuildWorkUnitTable(Calendar(), mon);
        std::vector<TableAfterCall> results;
        for (const TableCall& call : calls) {
            results.push_back(Make(call));
        }
        return results;
    }

    std::mt19937 random_{5};
};

TEST_F(DayUnitsCacheTest, TableCallsAgreeWithAndWithoutTheCache) {
    int grown = 0;
    for (int round = 0; round < 15; ++round) {
        RandomCalendar();
        const std::vector<TableCall> calls = RandomCalls();
        // This run has to come before the scope below, while no cache is in place.
        const std::vector<TableAfterCall> asked = MakeAll(calls);
        // A new cache for each round, because RandomCalendar has replaced the days that an older
        // one would have remembered. The scope ends with the round, so the next round's first run
        // is without a cache again.
        DayUnitsCache cache;
        DayUnitsCacheScope scope(cache);
        const std::vector<TableAfterCall> cached = MakeAll(calls);
        for (size_t i = 0; i < calls.size(); ++i) {
            ASSERT_EQ(cached[i], asked[i]) << "round " << round << ", call " << i;
            // Counts the tables of more than 1025 entries, to prove below that the random calls
            // also reached growing tables and did not only agree on short ones.
            grown += asked[i].table.size() > 1025 ? 1 : 0;
        }
    }
    // Tables that grew past their first thousand days occurred.
    EXPECT_GT(grown, 0);
}

TEST_F(DayUnitsCacheTest, UnitsAgreeWithTheCalendar) {
    RandomCalendar();
    DayUnitsCache cache;
    for (int i = 0; i < 5000; ++i) {
        if (i % 500 == 0) {
            // The same cache lives through all ten standard days, so it has to notice each change.
            // Starts up to 30 and ends from 30 leave at least one quarter of work.
            SetStandardDay(static_cast<int16_t>(Pick(0, 30)), static_cast<int16_t>(Pick(30, 90)));
            ComputeStandardDayUnits(Calendar());
        }
        double day = mon + Pick(-3000, 20000);
        switch (Pick(0, 9)) {
            case 0:
                // Half a day gives a number that is no whole date; the cache must answer it as the
                // calendar does.
                day += 0.5;
                break;
            case 1:
                // Thousands of years either way, including negative day numbers, far outside the
                // range of the other dates.
                day = mon + Pick(-2000000, 2000000);
                break;
            default:
                break;
        }
        ASSERT_EQ(cache.Units(Calendar(), day), GetDayWorkUnits(Calendar(), day)) << "day " << day;
    }
}

}  // namespace
}  // namespace kv::test
