#include "base/fixed_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kv {

std::string FixedText(std::string_view text, size_t length) {
    std::string field(text.substr(0, length));
    field.resize(length, ' ');
    return field;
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

}  // namespace

std::string FixedLineText(std::string_view text, size_t length) {
    // Most lines hold no control character: they are cut or padded as they are, without a
    // copy a character at a time.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 32; };
    if (std::ranges::none_of(text, isControl)) {
        return FixedText(text, length);
    }
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32) {
            line += c;
        }
    }
    return FixedText(line, length);
}

std::string TrimTrailingBlanks(std::string_view text) {
    return std::string(text.substr(0, LengthWithoutTrailingBlanks(text)));
}

std::string TrimLeadingBlanks(std::string_view text) {
    return std::string(text.substr(LeadingBlankCount(text)));
}

std::string TrimBlanks(std::string_view text) {
    const std::string_view kept = text.substr(0, LengthWithoutTrailingBlanks(text));
    return std::string(kept.substr(LeadingBlankCount(kept)));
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

}  // namespace kv
