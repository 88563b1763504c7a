#pragma once
// Fixed-length, blank-padded text fields, one byte a character.

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// The text cut to the length, or padded with blanks up to it.
std::string FixedText(std::string_view text, size_t length);
// FixedText for a one-line field the user names (a task, a row, a resource): control
// characters (a stray Escape or line end) are dropped, never stored.
std::string FixedLineText(std::string_view text, size_t length);
// The two into a field, reusing its buffer: a reader of many records allocates nothing there.
void AssignFixedText(std::string& field, std::string_view text, size_t length);
void AssignFixedLineText(std::string& field, std::string_view text, size_t length);
std::string TrimTrailingBlanks(std::string_view text);
std::string TrimLeadingBlanks(std::string_view text);
std::string TrimBlanks(std::string_view text);
// TrimBlanks and TrimTrailingBlanks as a part of the text.
std::string_view TrimmedBlanks(std::string_view text);
std::string_view TrimmedTrailingBlanks(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Whether the text ends with the suffix, ASCII case aside; never for an empty suffix.
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

}  // namespace kv
