#pragma once
// The words that name the main window's views. The shared ViewKey holds one of them and the
// settings file keeps it as the start view, so their letters never change.

#include <array>
#include <string_view>

namespace kv {

namespace ViewKeys {

// Entry (the planning view), Pert and Gantt are in lower case: a key lower-cased compares with
// them as well.
inline constexpr std::string_view Entry = "entry";
inline constexpr std::string_view Pert = "pert";
inline constexpr std::string_view Gantt = "gantt_n";
// The in-window time-line, one key per scale.
inline constexpr std::string_view TimeSheetDay = "TimeSheet-Day";
inline constexpr std::string_view TimeSheetWeek = "TimeSheet-Week";
inline constexpr std::string_view TimeSheetMonth = "TimeSheet-Month";
inline constexpr std::string_view TimeSheetQuarter = "TimeSheet-Quarter";
inline constexpr std::string_view TimeSheetYear = "TimeSheet-Year";
inline constexpr std::array<std::string_view, 5> TimeSheetScales = {
    TimeSheetDay, TimeSheetWeek, TimeSheetMonth, TimeSheetQuarter, TimeSheetYear};
// What every time-line key holds, in lower case.
inline constexpr std::string_view TimeSheetStem = "timesheet";

}  // namespace ViewKeys

// True when the main window shows a time-line: the view key is one of the scale keys in any
// letter case.
bool IsTimeSheetView();

}  // namespace kv
