/*
 * Places text by column in a string that grows on demand, the base for both field lines and
 * column-stop lines.
 */
#include "ui/report_generator/report_line_text.h"

#include <algorithm>

namespace kv {

void PlaceField(std::string& line, int column, std::string_view text, int width) {
    if (column < 1) {
        return;
    }
    if (width >= 0) {
        text = text.substr(0, std::min(text.size(), static_cast<size_t>(width)));
    }
    const size_t start = static_cast<size_t>(column - 1);
    // "abc" at column 5 of an empty line starts at offset 4, so the line grows to 7 characters.
    if (line.size() < start + text.size()) {
        line.resize(start + text.size(), ' ');
    }
    line.replace(start, text.size(), text);
}

std::string ColumnStopLine(std::initializer_list<int> columns) {
    std::string line(60, ' ');
    for (int column : columns) {
        PlaceField(line, column, ".");
    }
    return line;
}

}  // namespace kv
