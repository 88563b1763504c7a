#pragma once
// The timeline window's print command.

namespace kv {

// Opens the print dialog; the printed legend takes the width of the grid's name column.
void PrintTimelineWindow();

}  // namespace kv
