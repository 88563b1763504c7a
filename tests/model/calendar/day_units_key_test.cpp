#include "model/calendar/day_units_key.h"

#include <functional>
#include <optional>

#include "model/calendar/calendar_model.h"
#include "tests/model/calendar/calendar_fixture.h"

namespace kv::test {
namespace {

using DayUnitsKeyTest = CalendarTest;

// Dates worked out under one key are taken as they are under an equal one: every change of
// the calendar that can change a date's working quarters must change the key.
TEST_F(DayUnitsKeyTest, EveryChangeOfADaysQuartersChangesTheKey) {
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a holiday", [&] { InsertHoliday(wed); }},
        {"a custom day",
         [&] {
             int16_t index = 0;
             InsertCustomDay(sat, index);
             calendar.CustomDays[index].Shifts = OneShift("9:00 AM", 36, "10:00 AM", 39);
         }},
        {"a weekday off", [&] { calendar.WeekdayTable[4].Weekend = -1; }},
        {"a weekend day's own shifts",
         [&] {
             calendar.WeekdayTable[7].Part = -1;
             calendar.WeekdayTable[7].Shifts = OneShift("9:00 AM", 36, "10:00 AM", 39);
         }},
        {"another standard day, the table rebuilt",
         [&] {
             SetStandardDay(36, 59);
             ComputeStandardDayUnits(Calendar());
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        calendar.reset();
        ComputeStandardDayUnits(Calendar());
        const std::optional<DayUnitsKey> before = DayUnitsKey::Now();
        ASSERT_TRUE(before.has_value());
        EXPECT_EQ(DayUnitsKey::Now(), before);
        change.make();
        const std::optional<DayUnitsKey> after = DayUnitsKey::Now();
        ASSERT_TRUE(after.has_value());
        EXPECT_NE(after, before);
    }
}

// A table built meanwhile would count the standard day anew, so nothing worked out before can
// be taken as it is.
TEST_F(DayUnitsKeyTest, NoKeyWhileTheStandardDayIsNotCountedYet) {
    ComputeStandardDayUnits(Calendar());
    SetStandardDay(36, 59);
    EXPECT_FALSE(DayUnitsKey::Now().has_value());
    ComputeStandardDayUnits(Calendar());
    EXPECT_TRUE(DayUnitsKey::Now().has_value());
}

}  // namespace
}  // namespace kv::test
