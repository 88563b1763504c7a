#pragma once
// The calendar window's two schedule copies (the working copy StandardDayTimes and the
// committed copy StandardDaySaved): preset schedules, and moving a weekday's or a custom day's
// shifts into their second half ("this workday") and back.

#include <cstdint>

namespace kv {

// Standard workday of both copies: 08:00 AM to 12:00 PM and 01:00 PM to 05:00 PM.
void ResetStandardDay();
// Standard workday of both copies: one shift from 12:00 AM to 12:00 AM (96 quarters).
void SetStandardDayFullDay();
// This workday of both copies := the standard workday.
void CopyStandardToThisWorkday();
// This workday of both copies: empty texts, units 0.
void ClearThisWorkday();
// This workday of both copies: one shift over the whole day, the others cleared.
void SetThisWorkdayFullDay();

// This workday of both copies := the shifts of custom day `index` or of the weekday
// (Sunday = 1).
void LoadCustomDayIntoCopies(int16_t index);
void LoadWeekdayIntoCopies(int16_t weekday);

// The custom day's or the weekday's shifts := this workday of the committed copy, so only
// accepted times reach the calendar. Callers rebuild the work-unit table afterwards.
void StoreScheduleToCustomDay(int16_t index);
void StoreScheduleToWeekday(int16_t weekday);

}  // namespace kv
