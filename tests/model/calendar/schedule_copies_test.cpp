/*
 * Runs the preset, load, store and clear operations on two twelve-box schedule copies,
 * StandardDayTimes and StandardDaySaved, then reads back the boxes, weekdays and custom days they
 * touch. Boxes 0 to 2 hold the standard day's shift starts and 3 to 5 their ends; 6 to 8 and 9 to
 * 11 do the same for this workday. Units are quarter-hours from midnight, and an end names the
 * last quarter worked.
 */
#include "model/calendar/schedule_copies.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "model/calendar/calendar_model.h"

namespace kv::test {
namespace {

class ScheduleCopies : public CalendarTest {};

TEST_F(ScheduleCopies, PresetStandardDaysGiveTheirUnitCounts) {
    SetStandardDayFullDay();
    ComputeStandardDayUnits(Calendar());
    EXPECT_EQ(calendar.UnitsPerStandardDay, 96);
    EXPECT_EQ(calendar.StandardDayTimes[3], (ShiftTime{"12:00 AM", 95}));
    ResetStandardDay();
    ComputeStandardDayUnits(Calendar());
    EXPECT_EQ(calendar.UnitsPerStandardDay, 32);
    // 5 PM begins quarter 17 * 4 = 68, so the last quarter worked is 67.
    EXPECT_EQ(calendar.StandardDaySaved[4], (ShiftTime{"05:00 PM", 67}));
    // An unused shift runs from 0 to -1, which makes -1 - 0 + 1 = 0 quarters.
    EXPECT_EQ(calendar.StandardDaySaved[5], (ShiftTime{"", -1}));
}

TEST_F(ScheduleCopies, ThisWorkdayStoresOnlyCommittedTimes) {
    SetThisWorkdayFullDay();
    calendar.StandardDayTimes[9] = {"10:00 AM", 39};  // typed, not accepted
    StoreScheduleToWeekday(7);
    const DayShifts& saturday = calendar.WeekdayTable[7].Shifts;
    EXPECT_EQ(saturday.StartText[0], "12:00 AM");
    // 95 comes from StandardDaySaved; 39 here would mean that the uncommitted box 9 was stored.
    EXPECT_EQ(saturday.EndUnit[0], 95);
    EXPECT_EQ(saturday.StartUnit[1], 0);
    EXPECT_EQ(saturday.EndUnit[1], -1);
}

TEST_F(ScheduleCopies, LoadingAndStoringAWeekdayKeepsItsShifts) {
    calendar.WeekdayTable[7].Shifts = OneShift("09:00 AM", 36, "11:00 AM", 43);
    const DayShifts before = calendar.WeekdayTable[7].Shifts;
    LoadWeekdayIntoCopies(7);
    StoreScheduleToWeekday(7);
    EXPECT_EQ(calendar.WeekdayTable[7].Shifts, before);
    ClearThisWorkday();
    EXPECT_EQ(calendar.StandardDaySaved[6], (ShiftTime{"", 0}));
    EXPECT_EQ(calendar.StandardDayTimes[11], (ShiftTime{"", -1}));
}

// The shifts these buttons leave unused must add no working quarter to the day they are stored in.
TEST_F(ScheduleCopies, PresetThisWorkdaysStoreTheirWorkingTime) {
    int16_t index = 0;
    InsertCustomDay(tue, index);
    SetThisWorkdayFullDay();
    StoreScheduleToCustomDay(index);
    EXPECT_EQ(GetDayWorkUnits(Calendar(), tue), 96);
    ClearThisWorkday();
    StoreScheduleToCustomDay(index);
    EXPECT_EQ(GetDayWorkUnits(Calendar(), tue), 0);
    EXPECT_FALSE(IsWorkingUnit(Calendar(), tue, 0));
}

}  // namespace
}  // namespace kv::test
