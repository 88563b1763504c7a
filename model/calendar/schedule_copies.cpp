/*
 * Fills the two schedule copies of the calendar state and moves shifts between them and the
 * calendar's day entries. Slots 0 to 5 hold the standard workday and 6 to 11 this workday, each as
 * three starts followed by three ends. Presets and loads write both copies alike, whereas storing
 * reads the committed copy alone.
 */
#include "model/calendar/schedule_copies.h"

#include <string>

#include "model/calendar/calendar_state.h"
#include "model/calendar/time_text.h"

namespace kv {

namespace {

constexpr int kThisWorkday = 6;

// Sets the standard workday of both copies from six texts (starts, then ends), each read as
// its own box reads it.
void SetStandardDay(const char* const (&texts)[6]) {
    CalendarState& c = Calendar();
    for (int16_t b = 0; b < 6; ++b) {
        int16_t quarter = 0;
        // The box index matters: it makes 12:00 AM read as quarter 96 in an end box and 0 in a
        // start box.
        ParseTimeText(texts[b], quarter, b);
        // An end is held as the last quarter worked: 05:00 PM is quarter 68 and is stored as 67. A
        // blank end gives -1, below its start of 0, so the shift covers nothing.
        const int16_t unit = static_cast<int16_t>(b <= 2 ? quarter : quarter - 1);
        c.StandardDayTimes[b] = {texts[b], unit};
        c.StandardDaySaved[b] = c.StandardDayTimes[b];
    }
}

void SetThisWorkday(const DayShifts& shifts) {
    CalendarState& c = Calendar();
    for (ScheduleCopy* copy : {&c.StandardDayTimes, &c.StandardDaySaved}) {
        for (int k = 0; k < 3; ++k) {
            (*copy)[kThisWorkday + k] = {shifts.StartText[k], shifts.StartUnit[k]};
            (*copy)[kThisWorkday + 3 + k] = {shifts.EndText[k], shifts.EndUnit[k]};
        }
    }
}

// Three shifts not in use: an end below its start covers no quarter.
DayShifts UnusedShifts() {
    DayShifts shifts;
    shifts.EndUnit.fill(-1);
    return shifts;
}

void StoreThisWorkday(DayShifts& shifts) {
    const ScheduleCopy& saved = Calendar().StandardDaySaved;
    for (int k = 0; k < 3; ++k) {
        shifts.StartText[k] = saved[kThisWorkday + k].Text;
        shifts.StartUnit[k] = saved[kThisWorkday + k].Unit;
        shifts.EndText[k] = saved[kThisWorkday + 3 + k].Text;
        shifts.EndUnit[k] = saved[kThisWorkday + 3 + k].Unit;
    }
}

}  // namespace

void ResetStandardDay() {
    SetStandardDay({"08:00 AM", "01:00 PM", "", "12:00 PM", "05:00 PM", ""});
}

void SetStandardDayFullDay() {
    SetStandardDay({"12:00 AM", "", "", "12:00 AM", "", ""});
}

void CopyStandardToThisWorkday() {
    CalendarState& c = Calendar();
    // Each copy takes its own first half, so standard times not yet committed do not slip into the
    // committed copy.
    for (ScheduleCopy* copy : {&c.StandardDayTimes, &c.StandardDaySaved}) {
        for (int i = 0; i < 6; ++i) {
            (*copy)[kThisWorkday + i] = (*copy)[i];
        }
    }
}

void ClearThisWorkday() {
    SetThisWorkday(UnusedShifts());
}

void SetThisWorkdayFullDay() {
    DayShifts fullDay = UnusedShifts();
    fullDay.StartText[0] = "12:00 AM";
    fullDay.EndText[0] = "12:00 AM";
    // Quarter 95 is the last of the day, the one that ends at 12:00 AM.
    fullDay.EndUnit[0] = 95;
    SetThisWorkday(fullDay);
}

void LoadCustomDayIntoCopies(int16_t index) {
    SetThisWorkday(Calendar().CustomDays[index].Shifts);
}

void LoadWeekdayIntoCopies(int16_t weekday) {
    SetThisWorkday(Calendar().WeekdayTable[weekday].Shifts);
}

void StoreScheduleToCustomDay(int16_t index) {
    StoreThisWorkday(Calendar().CustomDays[index].Shifts);
}

void StoreScheduleToWeekday(int16_t weekday) {
    StoreThisWorkday(Calendar().WeekdayTable[weekday].Shifts);
}

}  // namespace kv
