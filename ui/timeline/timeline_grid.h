#pragma once
// The timeline grid written from the row model, with the columns of the row mode.

#include <string>

namespace kv {

// The task mode's name, duration and time columns, and the task mode's place in ColumnShown.
inline constexpr int kDescriptionColumn = 1;
inline constexpr int kDurationColumn = 2;
inline constexpr int kStartTimeColumn = 4;
inline constexpr int kEndTimeColumn = 6;
inline constexpr int kTasksColumns = 1;

void FillTimelineGrid();
// "Duration (d)" or "Duration (h)", after the planning window's duration unit.
std::string DurationHeader();

}  // namespace kv
