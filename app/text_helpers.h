#pragma once
// Small text routines shared by every window: blank trims, character filters, right
// alignment and the word wrap of report columns. Texts are Windows-1252 bytes.

#include <array>
#include <string>
#include <string_view>

#include "base/fixed_text.h"

namespace kv {

// Blanks (spaces) only: tabs and other characters stay.
inline std::string TrimTrailingSpaces(std::string_view text) {
    return TrimTrailingBlanks(text);
}
inline std::string TrimLeadingSpaces(std::string_view text) {
    return TrimLeadingBlanks(text);
}

// Keeps the printable characters 32 to 126 and every carriage return and line feed.
std::string StripControlCharacters(std::string_view text);
// Keeps the printable characters 32 to 126 only.
std::string StripNonPrintableCharacters(std::string_view text);

// Lower case of the letters of Windows-1252, accented ones included.
std::string ToLowerCp1252(std::string_view text);

// The text trimmed of blanks and right aligned in exactly `width` characters; a longer text
// keeps its first `width` characters. A width below 1 gives the empty text.
std::string RightAlignText(std::string_view text, int width);

// Lines 1 to 4 of a report column (index 0 is line 1). The text is first cut to 4 x width
// characters. Without full names, line 1 is the first `width` characters; with them, each
// line that the text continues after ends just after its last blank, or at `width`
// characters when it has none, and line 4 keeps what fits. A width below 1 gives no lines.
using WrappedLines = std::array<std::string, 4>;
WrappedLines WrapTextLines(std::string_view text, int width, bool showFullTaskName);

}  // namespace kv
