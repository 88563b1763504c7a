#pragma once
// The two optional language files of the program folder and the shape of their lines.
// They are Windows-1252 text; lines end with CR LF or LF.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace kv {

inline constexpr std::string_view kFormsLanguageFile = "PForms.lng";
inline constexpr std::string_view kTextLanguageFile = "PText.lng";

// The texts of every window and message with their translations stay far below this.
inline constexpr uintmax_t kMaxLanguageFileBytes = uintmax_t{8} << 20;

// The lines of a language file, found whatever its letter case; empty when it is missing or
// cannot be read (a folder, a pipe, a file far too large).
std::optional<std::vector<std::string>> ReadLanguageFile(std::string_view name);

bool LanguageFileReadable(std::string_view name);

// Whether something stands at a language file's place that cannot be read as one (a folder, a
// pipe, a file far too large): its reason, told once at start-up, since the translation then
// stays off without a word.
[[nodiscard]] Status CheckLanguageFiles();

// A line of three TAB-separated fields, untrimmed: a label or control name, the English text
// and the translation (everything after the second TAB, further TABs included).
struct LanguageLine {
    std::string_view first;
    std::string_view source;
    std::string_view translation;
};

// Empty for a line with fewer than two TABs (headings, comments, empty lines).
std::optional<LanguageLine> SplitLanguageLine(std::string_view line);

}  // namespace kv
