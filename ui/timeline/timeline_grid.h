#pragma once
// The timeline grid written from the row model, with the columns of the row mode.

#include <string>

namespace kv {

void FillTimelineGrid();
// "Duration (d)" or "Duration (h)", after the planning window's duration unit.
std::string DurationHeader();

}  // namespace kv
