#pragma once
// How builders compose the lines of the report line store: fields placed by column on a line
// of blanks, and the column-stop lines that tell the readers where the fields start.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kv {

// The text placed from column (from 1) on, cut to width characters; a width below 0 keeps
// the whole text. The line grows with blanks where the field reaches past its end.
void PlaceField(std::string& line, int column, std::string_view text, int width = -1);

// A column-stop line: a dot at each column, blanks elsewhere, 60 characters at least.
std::string ColumnStopLine(std::initializer_list<int> columns);

}  // namespace kv
