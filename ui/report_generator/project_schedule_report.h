#pragma once
// The "Project Schedule" report of the outline window: for the current subproject, or every
// subproject in summary order, the tasks that pass the filter in ID order, each with its mark,
// outline number, duration, start and end, and as the boxes ask its outline label, times,
// predecessors, personnel, expenditures and note.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Writes the report into the line store; the current subproject is loaded again at the end.
void BuildProjectScheduleReport();

// The current subproject's task numbers by ID, index 1 to the count: the first task record
// bearing each ID, 0 for none, as FindTaskById finds them one at a time.
std::vector<int16_t> TasksById(int16_t taskCount);

// A note cut into report pieces: a line feed ends a piece (an empty one too), a carriage
// return is counted but not kept, and a blank after 40 counted characters ends a piece.
std::vector<std::string> SplitNoteIntoPieces(std::string_view note);

}  // namespace kv
