#pragma once
// The calendar file calvb4.dat in the program folder: one calendar for the whole program.
// Lines end with CR LF; labels fill columns 1 to 10 and values start in column 11.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "model/calendar/calendar_state.h"

namespace kv {

std::filesystem::path CalendarFilePath(const std::filesystem::path& programFolder);

// Writes the calendar's weekday table, holidays, custom days and committed standard day,
// replacing the file (the program folder's) whole or not at all.
[[nodiscard]] Status WriteCalendarFile(const CalendarState& calendar,
                                       const std::filesystem::path& file);

// The calendar file is a few thousand lines at most; anything near this size is not one.
inline constexpr uintmax_t kMaxCalendarFileBytes = uintmax_t{1} << 20;

struct CalendarFileRead {
    bool found = false;
    // What could not be read ("line 12: ..."); each such value kept what the tables held.
    std::vector<std::string> problems;
};

// Reads the file over the calendar tables; a missing file leaves them as they are. Lines are
// taken by their position. A missing line, a value that is not a number or a date, or a count
// beyond its table never stops the reading: that value keeps what the tables held.
[[nodiscard]] CalendarFileRead ReadCalendarFile(const std::filesystem::path& file);

// Resets the weekday table and both day lists, reads the file over them and rebuilds the
// work-unit table from its current base. When the file could not be read as a whole, gives the
// text to show the user (title "Warning"), once per run only.
[[nodiscard]] std::optional<std::string> InitializeCalendar(const std::filesystem::path& file);

}  // namespace kv
