#pragma once
// What an import took in part or in a changed form, told in the one note it shows when it
// succeeds, so that the user learns of it before the plan is wrong.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/calendar/calendar_state.h"

namespace kv {

class ImportNotice {
  public:
    // A part of its own, such as the renamed resources.
    void AddPart(std::string text);
    // A line of the file taken in part, the kind of record on it (empty where a file has one
    // kind) and what was left out or changed; told as "line 4, task record: ...".
    void AddLine(size_t line, std::string_view record, std::string_view what);
    // The same for records of several lines ("lines 2, 3, 9, calendar hours records: ...").
    void AddLines(const std::vector<size_t>& lines, std::string_view record, std::string_view what);
    // The name as a one-line field holds it, control characters dropped as the project file
    // reader drops them and cut to the width; the line is noted when either changed it.
    std::string LineName(std::string_view name, size_t width, size_t line, std::string_view record);
    // The same notes for a name that nothing keeps.
    void NoteLineName(std::string_view name, size_t width, size_t line, std::string_view record);
    // One note (OK, title "Note"), its lines in the file's order; nothing when there is
    // nothing to tell.
    void Show();

  private:
    std::vector<std::string> parts_;
    // By the first line each names.
    std::vector<std::pair<size_t, std::string>> lines_;
};

// The name of a weekday, Sunday = 1 to Saturday = 7.
std::string WeekdayName(int weekday);

// The moment a task starts at working unit `unit` of the date, or with `end` the moment it ends
// there: "Monday 3/11/2024 05:00 PM".
std::string WorkingTimeText(const WorkingCalendar& calendar, double date, int16_t unit, bool end);

// A start or an end that the file gives ("3/9/2024 08:00 AM") on a day or at a time without
// working hours: "it starts on Saturday 3/9/2024 08:00 AM, a day without working hours in the
// calendar in use; " and where the import put it.
std::string OffWorkingTimeText(const WorkingCalendar& calendar, std::string_view what, double day,
                               std::string_view given, std::string_view placed);

// Why no working time follows a start within the days the import searches, told after "no
// working time follows the start ...": " within the 100 days the import searches; the calendar
// in use has working time again from Monday 7/29/2024 08:00 AM", or " in the calendar in use"
// when it holds none after the date at all.
std::string NoWorkingTimeFollowsText(const WorkingCalendar& calendar, double date);

// What a line shorter than its header or model left out: "it ends before its name and start
// fields, which were read as empty".
std::string FieldsPastTheEndText(const std::vector<std::string>& names);

}  // namespace kv
