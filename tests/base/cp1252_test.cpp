#include "base/cp1252.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Cp1252, RoundTripsItsCharacters) {
    struct Row {
        const char* cp1252;
        const char* utf8;
    };
    const Row rows[] = {{"abc", "abc"},
                        {"\x80", "\xE2\x82\xAC"},  // euro
                        {"\xA3"
                         "5",
                         "\xC2\xA3"
                         "5"},                               // pound
                        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},  // e acute
                        {"\x93q\x94", "\xE2\x80\x9Cq\xE2\x80\x9D"},
                        {"\x81", "\xC2\x81"}};  // undefined byte keeps its C1 control
    for (const Row& row : rows) {
        EXPECT_EQ(Utf8FromCp1252(row.cp1252), row.utf8);
        EXPECT_EQ(Cp1252FromUtf8(row.utf8), row.cp1252);
    }
}

TEST(Cp1252, CharactersItLacksBecomeQuestionMarks) {
    EXPECT_EQ(Cp1252FromUtf8("a\xE4\xB8\xAD"
                             "b"),
              "a?b");                                    // a CJK character
    EXPECT_EQ(Cp1252FromUtf8("\xF0\x9F\x98\x80"), "?");  // an emoji
    EXPECT_EQ(Cp1252FromUtf8("x\xC3"), "x?");            // cut sequence
    EXPECT_EQ(Cp1252FromUtf8("\xFF"
                             "y"),
              "?y");  // not UTF-8 at all
}

}  // namespace
}  // namespace kv
