#include "program/command_line.h"

#include "base/cp1252.h"

namespace kv {

std::string CommandLineText(int argc, const char* const* argv) {
    std::string text;
    for (int index = 1; index < argc; ++index) {
        if (index > 1) {
            text += ' ';
        }
        text += PathTextFromUtf8(argv[index]);
    }
    return text;
}

std::string WithoutDoubleQuotes(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char character : text) {
        if (character != '"') {
            kept += character;
        }
    }
    return kept;
}

}  // namespace kv
