#include "base/fixed_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kv {

std::string FixedText(std::string_view text, size_t length) {
    std::string field;
    AssignFixedText(field, text, length);
    return field;
}

void AssignFixedText(std::string& field, std::string_view text, size_t length) {
    field.assign(text.substr(0, length));
    field.resize(length, ' ');
}

namespace {

// Plain loops: find_first_not_of and find_last_not_of search a set even for one character.
size_t LeadingBlankCount(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && text[start] == ' ') {
        ++start;
    }
    return start;
}

size_t LengthWithoutTrailingBlanks(std::string_view text) {
    // Eight blanks at a time first: fixed-length fields end in long runs of them.
    constexpr uint64_t kEightBlanks = 0x2020202020202020;
    size_t end = text.size();
    for (uint64_t eight = 0; end >= 8; end -= 8) {
        std::memcpy(&eight, text.data() + end - 8, 8);
        if (eight != kEightBlanks) {
            break;
        }
    }
    while (end > 0 && text[end - 1] == ' ') {
        --end;
    }
    return end;
}

// Eight characters at a time: a byte below 32 in a word borrows into its own top bit.
bool HoldsControlCharacter(std::string_view text) {
    constexpr uint64_t kOnes = 0x0101010101010101;
    constexpr uint64_t kTopBits = 0x8080808080808080;
    size_t i = 0;
    for (uint64_t eight = 0; i + 8 <= text.size(); i += 8) {
        std::memcpy(&eight, text.data() + i, 8);
        if (((eight - kOnes * 32) & ~eight & kTopBits) != 0) {
            return true;
        }
    }
    return std::ranges::any_of(text.substr(i),
                               [](char c) { return static_cast<unsigned char>(c) < 32; });
}

}  // namespace

std::string FixedLineText(std::string_view text, size_t length) {
    std::string field;
    AssignFixedLineText(field, text, length);
    return field;
}

void AssignFixedLineText(std::string& field, std::string_view text, size_t length) {
    // Most lines hold no control character before the field's end: they are cut or padded as
    // they are, without a copy a character at a time.
    if (!HoldsControlCharacter(text.substr(0, length))) {
        AssignFixedText(field, text, length);
        return;
    }
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32) {
            line += c;
        }
    }
    AssignFixedText(field, line, length);
}

std::string TrimTrailingBlanks(std::string_view text) {
    return std::string(TrimmedTrailingBlanks(text));
}

std::string TrimLeadingBlanks(std::string_view text) {
    return std::string(text.substr(LeadingBlankCount(text)));
}

std::string TrimBlanks(std::string_view text) {
    return std::string(TrimmedBlanks(text));
}

std::string_view TrimmedBlanks(std::string_view text) {
    const std::string_view kept = TrimmedTrailingBlanks(text);
    return kept.substr(LeadingBlankCount(kept));
}

std::string_view TrimmedTrailingBlanks(std::string_view text) {
    return text.substr(0, LengthWithoutTrailingBlanks(text));
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return !suffix.empty() && text.size() >= suffix.size() &&
           ToLowerAscii(text.substr(text.size() - suffix.size())) == ToLowerAscii(suffix);
}

}  // namespace kv
