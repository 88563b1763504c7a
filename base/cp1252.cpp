/*
 * Turns UTF-8 into the program's single-byte texts and back, with an escaped form for path
 * characters those texts cannot hold. PathTextFromUtf8 decodes one sequence at a time and writes
 * either a plain byte or a mark; the readers ask MarkedCharacterAt at each position whether a mark
 * starts there and otherwise take a single byte. Writer and readers share NeedsMark, so a change
 * to what is marked reaches both together. Decoding reports failure as length 0, which the
 * converting loops turn into a step of one byte so that they move on.
 */
#include "base/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "base/fixed_text.h"

namespace kv {

namespace {
// Code points of the bytes 0x80 to 0x9F; 0 where Windows-1252 leaves the byte undefined
// (those bytes map to the C1 control of the same number, as the system converters do).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The mark byte and four hex digits. A character above U+FFFF takes two such units, ten bytes.
constexpr size_t kMarkedUnitSize = 5;
constexpr char kHexDigits[] = "0123456789ABCDEF";
// A byte that is not UTF-8 is marked by this unit plus the byte: a low surrogate alone, which no
// character's mark holds.
constexpr char32_t kByteMarkBase = 0xDC00;
// The range starts at 0x80 because a byte below that decodes as a character of its own and never
// needs a byte mark.
constexpr char32_t kFirstByteMark = kByteMarkBase + 0x80;
constexpr char32_t kLastByteMark = kByteMarkBase + 0xFF;

// Callers must pass a code point up to 0x10FFFF; surrogates are not checked here. U+20AC takes the
// third branch and becomes 0xE2 0x82 0xAC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The mark's own character is marked too, so a mark in a path text is never plain.
bool NeedsMark(char32_t cp) {
    // Cp1252ByteOf does give U+0081 a byte, so the first test has to catch it. Without the cast, a
    // signed char would widen to a huge char32_t and never match.
    return cp == static_cast<unsigned char>(kPathMark) || !Cp1252ByteOf(cp).has_value();
}

struct Decoded {
    char32_t cp;
    size_t length;        // 0: not a UTF-8 sequence
    bool isByte = false;  // cp is a byte that is not UTF-8, not a character
};

// The shortest form alone, and no surrogate: any other sequence would read back as other bytes.
bool IsWellFormed(char32_t cp, size_t length) {
    // The two bytes 0xC0 0xAF would spell U+002F, which is below 0x80 and so is refused.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    return (length == 1 || cp >= smallest) && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

Decoded DecodeUtf8(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The top bits of the lead byte give the length. A continuation byte (0x80 to 0xBF) or
    // anything from 0xF8 up matches no pattern and gets 0.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) {
        return {0, 0};
    }
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto cont = static_cast<unsigned char>(text[i + k]);
        if ((cont & 0xC0) != 0x80) {
            return {0, 0};
        }
        cp = (cp << 6) | (cont & 0x3F);
    }
    return IsWellFormed(cp, length) ? Decoded{cp, length} : Decoded{0, 0};
}

// Hex digits of either case: the program's upper- and lower-casing of a name keeps its path.
std::optional<char32_t> MarkedUnitAt(std::string_view text, size_t i) {
    if (text[i] != kPathMark || i + kMarkedUnitSize > text.size()) {
        return std::nullopt;
    }
    char32_t unit = 0;
    for (size_t k = 1; k < kMarkedUnitSize; ++k) {
        const char c = text[i + k];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return unit;
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A marked character at i and the bytes it takes; only what PathTextFromUtf8 writes counts, so
// a text of an older file that happens to hold the mark byte reads as it always did.
Decoded MarkedCharacterAt(std::string_view text, size_t i) {
    const std::optional<char32_t> unit = MarkedUnitAt(text, i);
    // Tested before the surrogate check below, which would refuse these units as lone low halves.
    // The unit 0xDCE9 gives back the byte 0xE9.
    if (unit && *unit >= kFirstByteMark && *unit <= kLastByteMark) {
        return {*unit - kByteMarkBase, kMarkedUnitSize, true};
    }
    if (!unit || IsLowSurrogate(*unit)) {
        return {0, 0};
    }
    if (!IsHighSurrogate(*unit)) {
        // A unit that the writer would have left plain is no mark: 0x81 followed by "0041" reads
        // as five separate bytes, since "A" has a byte of its own.
        return NeedsMark(*unit) ? Decoded{*unit, kMarkedUnitSize} : Decoded{0, 0};
    }
    const std::optional<char32_t> low = MarkedUnitAt(text, i + kMarkedUnitSize);
    if (!low || !IsLowSurrogate(*low)) {
        return {0, 0};
    }
    // Undoes AppendMarked: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600.
    // NeedsMark is not asked, as Windows-1252 holds no character this high.
    return {0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00), 2 * kMarkedUnitSize};
}

void AppendMarkedUnit(std::string& out, char32_t unit) {
    out += kPathMark;
    // Highest digit first and zeros kept, so the width is fixed: U+0142 becomes the mark byte and
    // "0142".
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHexDigits[(unit >> shift) & 0xF];
    }
}

void AppendMarked(std::string& out, char32_t cp) {
    if (cp < 0x10000) {
        AppendMarkedUnit(out, cp);
        return;
    }
    // U+1F600 less 0x10000 is 0xF600: the upper ten bits, 0x3D, make D83D and the lower ten,
    // 0x200, make DE00.
    AppendMarkedUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
    AppendMarkedUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
}

// How a text's marked bytes come out: as the bytes, for the system, or shown, for a window.
enum class MarkedBytes { kAsThemselves, kShown };

void AppendMarkedAsUtf8(std::string& out, const Decoded& marked, MarkedBytes bytes) {
    if (!marked.isByte) {
        AppendUtf8(out, marked.cp);
    } else if (bytes == MarkedBytes::kAsThemselves) {
        // The result may then not be UTF-8, but it has the very byte that the file's name has.
        out += static_cast<char>(marked.cp);
    } else {
        out += "\\x";
        out += kHexDigits[marked.cp >> 4];
        out += kHexDigits[marked.cp & 0xF];
    }
}

std::string Utf8OfMarkedText(std::string_view text, MarkedBytes bytes) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const Decoded marked = MarkedCharacterAt(text, i);
        if (marked.length != 0) {
            AppendMarkedAsUtf8(out, marked, bytes);
        } else {
            AppendUtf8(out, CodePointOfCp1252Byte(static_cast<unsigned char>(text[i])));
        }
        // A mark is passed over whole, so its hex digits are not read again as text.
        i += std::max<size_t>(marked.length, 1);
    }
    return out;
}
}  // namespace

std::optional<char> Cp1252ByteOf(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    // The zero entries cannot match here, since character 0 has already returned above.
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == character) {
            return static_cast<char>(0x80 + i);
        }
    }
    // U+0081 becomes the byte 0x81, whose entry is empty. U+0080 gets nothing, because the byte
    // 0x80 already stands for U+20AC.
    if (character >= 0x80 && character <= 0x9F && kHighControls[character - 0x80] == 0) {
        return static_cast<char>(character);
    }
    return std::nullopt;
}

char32_t CodePointOfCp1252Byte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

std::string Utf8FromCp1252(std::string_view text) {
    return Utf8OfMarkedText(text, MarkedBytes::kAsThemselves);
}

std::string ShownUtf8FromCp1252(std::string_view text) {
    return Utf8OfMarkedText(text, MarkedBytes::kShown);
}

std::string Cp1252FromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const Decoded decoded = DecodeUtf8(text, i);
        if (decoded.length == 0) {
            out += '?';
            ++i;
            continue;
        }
        out += Cp1252ByteOf(decoded.cp).value_or('?');
        i += decoded.length;
    }
    return out;
}

std::u32string CharactersOfUtf8(std::string_view utf8) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    size_t i = 0;
    while (i < utf8.size()) {
        const Decoded decoded = DecodeUtf8(utf8, i);
        characters += decoded.length == 0 ? kReplacement : decoded.cp;
        i += std::max<size_t>(decoded.length, 1);
    }
    return characters;
}

// Zero is free to mean "none", because U+0000 has a byte and so is never returned as lacking. A
// U+FFFD written in the text gives the same answer as a malformed sequence.
char32_t FirstCharacterCp1252Lacks(std::string_view utf8) {
    for (const char32_t character : CharactersOfUtf8(utf8)) {
        if (!Cp1252ByteOf(character).has_value()) {
            return character;
        }
    }
    return 0;
}

std::string Utf8OfCharacter(char32_t character) {
    std::string out;
    AppendUtf8(out, character);
    return out;
}

std::string PathTextFromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const Decoded decoded = DecodeUtf8(utf8, i);
        if (decoded.length == 0) {
            // Marks one byte and decodes again from the next, so a good character after a bad byte
            // is still found. The unsigned cast keeps 0xE9 at 0xDCE9.
            AppendMarkedUnit(out, kByteMarkBase + static_cast<unsigned char>(utf8[i]));
            ++i;
            continue;
        }
        if (NeedsMark(decoded.cp)) {
            AppendMarked(out, decoded.cp);
        } else {
            // The value is present: NeedsMark is true wherever Cp1252ByteOf gives nothing.
            out += *Cp1252ByteOf(decoded.cp);
        }
        i += decoded.length;
    }
    return out;
}

// Stops at the first malformed sequence; an empty text counts as UTF-8.
bool IsUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = DecodeUtf8(bytes, i).length;
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string PathText(const std::filesystem::path& path) {
    return PathTextFromUtf8(path.string());
}

std::string PlainTextOf(std::string_view pathText) {
    std::string out;
    out.reserve(pathText.size());
    for (size_t i = 0; i < pathText.size();) {
        const size_t marked = MarkedCharacterAt(pathText, i).length;
        // A whole mark, five or ten bytes, shrinks to one "?", so positions in the result differ
        // from those in the path text.
        out += marked != 0 ? '?' : pathText[i];
        i += std::max<size_t>(marked, 1);
    }
    return out;
}

std::string FirstMarkedShown(std::string_view pathText) {
    std::string shown;
    // Steps of one byte are enough: the loop ends at the first mark it meets, so it never looks
    // inside one.
    for (size_t i = 0; i < pathText.size() && shown.empty(); ++i) {
        if (const Decoded marked = MarkedCharacterAt(pathText, i); marked.length != 0) {
            AppendMarkedAsUtf8(shown, marked, MarkedBytes::kShown);
        }
    }
    return shown;
}

std::string FixedPathText(std::string_view text, size_t length) {
    // Marks are replaced before the cut. Cutting first could split one and leave its mark byte and
    // some digits in the field.
    return FixedText(PlainTextOf(text), length);
}

}  // namespace kv
