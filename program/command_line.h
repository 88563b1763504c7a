#pragma once
// The project file handed to the program on its command line.

#include <string>
#include <string_view>

namespace kv {

// The arguments after the program's name joined by single blanks, as one command-line text;
// a path in them keeps every character.
std::string CommandLineText(int argc, const char* const* argv);

// The text with every double quote removed; nothing else changes (no trimming, no split).
std::string WithoutDoubleQuotes(std::string_view text);

}  // namespace kv
