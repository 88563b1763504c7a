/*
 * Interprets stored report lines for whoever shows them. A reader asks for the line's kind, keeps
 * the stops from the latest column-stop line, and passes them along to split plain lines or to
 * position coded ones. The functions hold no state, so the caller must carry the stops from line
 * to line.
 */
#include "ui/report_generator/report_lines.h"

#include <algorithm>

#include "base/fixed_text.h"
#include "base/numbers.h"
#include "ui/report_generator/report_line_store.h"

namespace kv {

ReportLineKind KindOfReportLine(std::string_view line) {
    if (!line.empty() && line[0] == '.') {
        return ReportLineKind::ColumnStops;
    }
    if (!line.empty() && line[0] == ';') {
        return ReportLineKind::Coded;
    }
    return ReportLineKind::Plain;
}

ColumnStops ReadColumnStops(std::string_view line) {
    ColumnStops stops;
    stops.column[1] = 1;
    stops.count = 1;
    const size_t end = std::min(line.size(), kReportLineLength);
    // The scan skips the first character, which marks the line's kind and already counts as stop
    // 1. A further dot at offset 9 becomes a stop at column 10.
    for (size_t at = 1; at < end && stops.count < kMaxColumnStops; ++at) {
        if (line[at] == '.') {
            ++stops.count;
            stops.column[stops.count] = static_cast<int16_t>(at + 1);
        }
    }
    if (stops.count == 1) {
        stops.count = 2;
        stops.column[2] = static_cast<int16_t>(kReportLineLength);
    }
    return stops;
}

namespace {

// Columns from..to (from 1, inclusive) of the line, as far as it reaches.
std::string Columns(std::string_view line, int from, int to) {
    if (from < 1 || to < from || static_cast<size_t>(from) > line.size()) {
        return {};
    }
    return std::string(line.substr(from - 1, to - from + 1));
}

}  // namespace

std::vector<ReportField> PlainLineFields(std::string_view line, const ColumnStops& stops) {
    std::vector<ReportField> fields;
    if (stops.count < 2) {
        return fields;
    }
    for (int j = 1; j < stops.count; ++j) {
        fields.push_back(
            {stops.column[j], Columns(line, stops.column[j], stops.column[j + 1] - 1)});
    }
    const int16_t last = stops.column[stops.count];
    fields.push_back({last, Columns(line, last, static_cast<int>(kReportLineLength))});
    return fields;
}

std::optional<CodedLineText> ReadCodedLine(std::string_view line, const ColumnStops& stops) {
    if (line.size() < 2 || line[1] < '1' || line[1] > '9') {
        return std::nullopt;
    }
    const int stop = line[1] - '0';
    CodedLineText coded;
    coded.column = stops.Stop(stop);
    coded.text = TrimBlanks(Columns(line, 3, 79));
    if (stop == stops.count) {
        coded.room = static_cast<int>(coded.text.size());
    } else {
        // A digit beyond the stops in force finds 0 for both stops, so the text gets column 0 and
        // no room.
        coded.room = std::max(0, stops.Stop(stop + 1) - stops.Stop(stop));
    }
    return coded;
}

std::string CutToRoom(const std::string& text, int room, double widthInColumns) {
    if (room >= widthInColumns || widthInColumns <= 0) {
        return text;
    }
    // 40 characters that measure 50 columns in a room of 30 keep 40 x 30 / 50 = 24. The clamp
    // turns a negative room into an empty text.
    const double kept = RoundHalfEven(static_cast<double>(text.size()) * room / widthInColumns);
    return text.substr(0, static_cast<size_t>(std::clamp(kept, 0.0, double(text.size()))));
}

}  // namespace kv
