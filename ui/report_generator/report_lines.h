#pragma once
// Reading the lines of the report line store, for the preview, the printer and the filer
// alike. Column 1 tells a line's kind: "." a column-stop line, whose further dots mark the
// column stops of the lines after it; ";" a coded line, whose text completes the row above
// from the stop named by the digit in column 2; anything else a plain line, one row.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class ReportLineKind { ColumnStops, Coded, Plain };

ReportLineKind KindOfReportLine(std::string_view line);

inline constexpr int kMaxColumnStops = 20;

// Stop 1 is column 1; the others are the columns of the further dots, at most 20 in all. A
// line without a further dot gets a second stop at column 80, so its lines are one field. No
// stops at all (count 0) before the first column-stop line: a plain line there shows nothing.
struct ColumnStops {
    std::array<int16_t, kMaxColumnStops + 2> column{};  // column[1..count]; the rest 0
    int count = 0;
    int16_t Stop(int n) const { return n >= 1 && n <= kMaxColumnStops ? column[n] : 0; }
};

ColumnStops ReadColumnStops(std::string_view line);

// One field of a plain line: its first column and its text, blanks kept.
struct ReportField {
    int16_t column = 0;
    std::string text;
};

// Field j runs from stop j to the column before stop j + 1, the last to column 80; fewer
// than two stops give no field.
std::vector<ReportField> PlainLineFields(std::string_view line, const ColumnStops& stops);

// A coded line resolved under the stops in force: where its trimmed text starts and how many
// columns it may fill. The room of the last stop is the text's own length.
struct CodedLineText {
    int16_t column = 0;
    std::string text;
    int room = 0;
};

// Nothing when column 2 holds no stop digit 1 to 9: a reader ends at such a line.
std::optional<CodedLineText> ReadCodedLine(std::string_view line, const ColumnStops& stops);

// The text cut in proportion when its width in columns exceeds the room: its first
// length x room / width characters, rounded half to even.
std::string CutToRoom(const std::string& text, int room, double widthInColumns);

}  // namespace kv
