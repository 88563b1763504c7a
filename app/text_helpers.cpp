/*
 * Filters, lower-cases, aligns and wraps single-byte text by fixed byte ranges, so no locale
 * setting affects the result. The two strip functions differ only in the test they hand to
 * KeepCharacters, which copies the accepted bytes in order. Widths count bytes, and the input is
 * left unchanged.
 */
#include "app/text_helpers.h"

#include <algorithm>
#include <cstddef>

namespace kv {

namespace {

bool IsPrintable(unsigned char c) {
    return c >= 32 && c <= 126;
}

template <class Keep>
std::string KeepCharacters(std::string_view text, Keep keep) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (keep(static_cast<unsigned char>(c))) {
            kept += c;
        }
    }
    return kept;
}

}  // namespace

std::string StripControlCharacters(std::string_view text) {
    return KeepCharacters(text,
                          [](unsigned char c) { return IsPrintable(c) || c == '\r' || c == '\n'; });
}

std::string StripNonPrintableCharacters(std::string_view text) {
    return KeepCharacters(text, IsPrintable);
}

std::string ToLowerCp1252(std::string_view text) {
    std::string lower(text);
    for (char& ch : lower) {
        // Compared as unsigned: where char is signed, 0xC0 to 0xDE would be negative and miss the
        // range below.
        unsigned char c = static_cast<unsigned char>(ch);
        // 0xD7 is the multiplication sign, not a letter. The other capitals here lie 0x20 below
        // their small forms, as 0xC4 does below 0xE4.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c = static_cast<unsigned char>(c + 0x20);
        } else if (c == 0x8A || c == 0x8C || c == 0x8E) {  // S caron, OE, Z caron
            c = static_cast<unsigned char>(c + 0x10);
        } else if (c == 0x9F) {  // Y diaeresis
            c = 0xFF;
        }
        ch = static_cast<char>(c);
    }
    return lower;
}

std::string RightAlignText(std::string_view text, int width) {
    if (width < 1) {
        return {};
    }
    const size_t w = static_cast<size_t>(width);
    std::string aligned(w, ' ');
    std::string trimmed = TrimBlanks(text);
    size_t length = std::min(trimmed.size(), w);
    // For "abc" in width 6 the copy starts at 6 - 3 = 3, leaving three blanks in front.
    aligned.replace(w - length, length, trimmed, 0, length);
    return aligned;
}

// With full names and width 8, "Pour the slab today" gives "Pour ", "the ", "slab " and "today".
// The first chunk is "Pour the", whose last blank is at index 4, so the line takes 5 characters
// and the next starts at 5.
WrappedLines WrapTextLines(std::string_view text, int width, bool showFullTaskName) {
    WrappedLines lines;
    if (width < 1) {
        return lines;
    }
    const size_t w = static_cast<size_t>(width);
    std::string_view t = text.substr(0, 4 * w);
    if (!showFullTaskName) {
        lines[0] = std::string(t.substr(0, w));
        return lines;
    }
    size_t start = 0;
    for (size_t entry = 0; entry < lines.size(); ++entry) {
        std::string_view chunk = t.substr(start, w);
        const bool textEnds = start + chunk.size() >= t.size();
        const size_t lastBlank = chunk.rfind(' ');
        // The last entry is cut at the width even if text remains, as no line follows to take the
        // rest.
        if (textEnds || entry + 1 == lines.size() || lastBlank == std::string_view::npos) {
            lines[entry] = std::string(chunk);
            start += chunk.size();
        } else {
            // The blank stays on this line, so the next one starts with the character after it.
            lines[entry] = std::string(chunk.substr(0, lastBlank + 1));
            start += lastBlank + 1;
        }
        if (textEnds) {
            break;
        }
    }
    return lines;
}

}  // namespace kv
