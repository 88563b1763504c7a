#pragma once
// The working week of an MPX file's calendar-hours records, put over the calendar: the days
// that work the standard day keep it, other working days become repetitive custom work days,
// and days without hours become weekend days.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/import_fields.h"
#include "model/calendar/calendar_state.h"

namespace kv {

// Sunday = 1 to Saturday = 7; index 0 unused.
struct MpxWeek {
    std::array<std::optional<MpxDayHours>, 8> days;
    bool complete() const;
};

// The base calendars of a file, each with the week its calendar-hours records give, and the
// one the project header record names.
class MpxCalendars {
  public:
    // A calendar definition record: the hours records after it are this calendar's.
    void Begin(std::string name);
    void NameProjectCalendar(std::string name);
    // The hours of a weekday from the record on the file's line.
    void TakeHours(const MpxDayHours& hours, size_t line);

    // The project's calendar, else the first calendar that has hours; nothing when that one
    // lacks a day of the week.
    const MpxWeek* ProjectWeek() const;
    std::string ProjectCalendarName() const;
    // The lines of hours records the working calendar takes nothing from, and why: all of them
    // when no week was applied, else those before any calendar definition when the week applied
    // is a defined calendar's. Nothing when there are none.
    std::optional<std::pair<std::vector<size_t>, std::string>> UnappliedHours(bool applied) const;

  private:
    struct CalendarWeek {
        std::string name;
        MpxWeek week;
        std::vector<size_t> lines;
    };
    const CalendarWeek* Chosen() const;

    std::vector<CalendarWeek> weeks_;
    std::string current_;
    std::string project_;
};

// Why the week cannot be the working calendar: a shift that ends before it starts, one too
// short for a quarter hour, one that starts before the one before it ends, or no working day
// at all; nothing when it can.
std::optional<std::string> UnusableWeekProblem(const MpxWeek& week);

// What the week changes of a calendar whose standard day's working copy is `standardDay`: the
// weekday table, and when no day of the week works that standard day, the standard day of the
// week's model day (the day at which the second shift is counted, Sunday first). A week without
// working hours keeps the standard day.
CalendarWeek MpxCalendarWeek(const MpxWeek& week, const ScheduleCopy& standardDay);

}  // namespace kv
