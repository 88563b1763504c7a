#include "files/mpx_week.h"

#include "base/fixed_text.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"

namespace kv {

namespace {

constexpr size_t kShifts = 3;

// A shift from midnight starts at unit 0, so a shift is told by its text, not by its start.
bool HasShift(const MpxDayHours& day, size_t shift) {
    return !TrimBlanks(day.FromText[shift]).empty() && day.ToUnit[shift] >= day.FromUnit[shift];
}

bool Works(const MpxDayHours& day) {
    for (size_t s = 0; s < kShifts; ++s) {
        if (HasShift(day, s)) {
            return true;
        }
    }
    return false;
}

bool IsStandardDay(const MpxDayHours& day, const ScheduleCopy& standard) {
    for (size_t s = 0; s < kShifts; ++s) {
        if (day.FromUnit[s] != standard[s].Unit || day.ToUnit[s] != standard[s + 3].Unit) {
            return false;
        }
    }
    return true;
}

const MpxDayHours* FindModelDay(const MpxWeek& week) {
    const MpxDayHours* first = nullptr;
    int shifts = 0;
    for (size_t d = 1; d <= 7; ++d) {
        const MpxDayHours& day = *week.days[d];
        for (size_t s = 0; s < kShifts; ++s) {
            if (HasShift(day, s)) {
                first = first ? first : &day;
                if (++shifts == 2) {
                    return &day;
                }
            }
        }
    }
    return first;
}

void TakeStandardDay(const MpxDayHours& model) {
    CalendarState& calendar = Calendar();
    for (size_t s = 0; s < kShifts; ++s) {
        for (ScheduleCopy* copy : {&calendar.StandardDayTimes, &calendar.StandardDaySaved}) {
            (*copy)[s] = {model.FromText[s], model.FromUnit[s]};
            (*copy)[s + 3] = {model.ToText[s], model.ToUnit[s]};
        }
    }
    ComputeStandardDayUnits();
}

}  // namespace

bool MpxWeek::complete() const {
    for (size_t d = 1; d <= 7; ++d) {
        if (!days[d]) {
            return false;
        }
    }
    return true;
}

void ApplyMpxWeek(const MpxWeek& week) {
    CalendarState& calendar = Calendar();
    bool standardFound = false;
    for (size_t d = 1; d <= 7; ++d) {
        standardFound = standardFound || IsStandardDay(*week.days[d], calendar.StandardDayTimes);
    }
    if (!standardFound) {
        if (const MpxDayHours* model = FindModelDay(week)) {
            TakeStandardDay(*model);
        }
    }
    for (size_t d = 1; d <= 7; ++d) {
        const MpxDayHours& day = *week.days[d];
        const bool working = Works(day);
        const bool standard = IsStandardDay(day, calendar.StandardDayTimes);
        WeekdayEntry entry;
        for (size_t s = 0; s < kShifts; ++s) {
            entry.Shifts.StartText[s] = day.FromText[s];
            entry.Shifts.StartUnit[s] = day.FromUnit[s];
            entry.Shifts.EndText[s] = day.ToText[s];
            entry.Shifts.EndUnit[s] = day.ToUnit[s];
        }
        entry.Weekend = !working || !standard ? int16_t{-1} : int16_t{0};
        entry.Part = working && !standard ? int16_t{-1} : int16_t{0};
        calendar.WeekdayTable[d] = entry;
    }
}

}  // namespace kv
