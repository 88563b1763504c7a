#pragma once
// Texts are Windows-1252 bytes inside the program; the window boundary speaks UTF-8.

#include <string>
#include <string_view>

namespace kv {

std::string Utf8FromCp1252(std::string_view text);
// A character that Windows-1252 lacks, or a malformed UTF-8 sequence, becomes "?".
std::string Cp1252FromUtf8(std::string_view text);

}  // namespace kv
