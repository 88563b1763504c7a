/*
 * Checks the text helpers that trim, filter, lower, align and wrap strings, mostly with tables of
 * inputs and exact results. Characters are single bytes of code page 1252, so widths count bytes.
 */
#include "app/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace kv {
namespace {

TEST(TextTrims, RemoveBlanksOnlyAtTheirEnd) {
    EXPECT_EQ(TrimTrailingSpaces("ab  "), "ab");
    EXPECT_EQ(TrimTrailingSpaces("ab\t "), "ab\t");
    EXPECT_EQ(TrimTrailingSpaces("  ab"), "  ab");
    EXPECT_EQ(TrimLeadingSpaces("  ab  "), "ab  ");
    EXPECT_EQ(TrimLeadingSpaces("\t ab"), "\t ab");
    EXPECT_EQ(TrimTrailingSpaces("   "), "");
    EXPECT_EQ(TrimLeadingSpaces(""), "");
}

// Both functions drop tabs, NUL and the bytes from \x7F up, accented letters included; they differ
// only in that StripControlCharacters keeps CR and LF.
TEST(TextStrips, KeepPrintableCharactersAndOptionallyLineBreaks) {
    struct Row {
        std::string in;
        std::string control;
        std::string nonPrintable;
    };
    const Row rows[] = {
        {"a\r\nb", "a\r\nb", "ab"},
        {"a\tb", "ab", "ab"},
        {std::string("a\0b", 3), "ab", "ab"},
        {"a\x7f\x80\xe9~ ", "a~ ", "a~ "},
        {"", "", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StripControlCharacters(row.in), row.control);
        EXPECT_EQ(StripNonPrintableCharacters(row.in), row.nonPrintable);
    }
}

TEST(TextLowerCase, CoversTheAccentedLettersOfTheCodePage) {
    EXPECT_EQ(ToLowerCp1252("Save ALL"), "save all");
    // The multiplication sign \xD7 lies among the accented capitals but has no lower case. \x9F
    // becomes \xFF, which a fixed offset would miss.
    EXPECT_EQ(ToLowerCp1252("\xC9t\xC9 \xDC\xD7\x8A\x9F\xDF"), "\xE9t\xE9 \xFC\xD7\x9A\xFF\xDF");
}

TEST(RightAlign, PlacesTheTrimmedTextAtTheEnd) {
    struct Row {
        std::string text;
        // Longer text loses its end, so abcdefg in width 5 gives abcde; shorter text is padded on
        // the left.
        int width;
        std::string out;
    };
    const Row rows[] = {
        {" 42 ", 6, "    42"}, {"abcdefg", 5, "abcde"}, {"", 4, "    "},
        {"abc", 3, "abc"},     {"  x", 1, "x"},         {"abc", 0, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RightAlignText(row.text, row.width), row.out) << row.text << "/" << row.width;
    }
}

struct WrapCase {
    std::string text;
    int width;
    // When true, lines break after the last blank that fits, which stays on its line: "Install th"
    // is cut back to "Install ". When false, only one line is filled, cut at the width even inside
    // a word.
    bool full;
    WrappedLines lines;
};

class WrapTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTable, FillsUpToFourLines) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(WrapTextLines(c.text, c.width, c.full), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WrapTable,
    ::testing::Values(
        WrapCase{
            "Install the new roof tiles", 10, true, {"Install ", "the new ", "roof tiles", ""}},
        WrapCase{"ABCDEFGHIJKL", 5, true, {"ABCDE", "FGHIJ", "KL", ""}},
        WrapCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 5, true, {"ABCDE", "FGHIJ", "KLMNO", "PQRST"}},
        WrapCase{"abcdefghij klmnopqrst", 20, false, {"abcdefghij klmnopqrs", "", "", ""}},
        WrapCase{"", 20, true, {"", "", "", ""}},
        // The fourth line is not cut back at its blank.
        WrapCase{"aa bb cc dd ee", 3, true, {"aa ", "bb ", "cc ", "dd "}},
        WrapCase{"abc", 3, true, {"abc", "", "", ""}},
        WrapCase{"ab cdef", 0, true, {"", "", "", ""}}),
    [](const ::testing::TestParamInfo<WrapCase>& row) {
        return test::CaseName(row.index, row.param.text);
    });

TEST(WrapTextLines, WrapsOnlyTheFirstFourWidths) {
    // The 80 letters a fill four lines of 20 exactly, so the letters b are dropped.
    std::string text = std::string(80, 'a') + std::string(10, 'b');
    WrappedLines lines = WrapTextLines(text, 20, true);
    for (const std::string& line : lines) {
        EXPECT_EQ(line, std::string(20, 'a'));
    }
}

}  // namespace
}  // namespace kv
