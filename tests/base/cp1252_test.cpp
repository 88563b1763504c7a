#include "base/cp1252.h"

#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"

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

TEST(Cp1252, FindsTheFirstCharacterItLacks) {
    struct Row {
        const char* utf8;
        char32_t lacked;
    };
    const Row rows[] = {{"Gr\xC3\xB6\xC3\x9F"
                         "e caf\xC3\xA9 \xE2\x82\xAC",
                         0},
                        {"", 0},
                        {"a\xD0\x9F\xD0\xBE", 0x041F},  // Cyrillic, the first one
                        {"\xCE\xB1", 0x03B1},           // Greek
                        {"x\xE4\xB8\xAD", 0x4E2D},      // CJK
                        {"\xF0\x9F\x98\x80", 0x1F600},  // beyond 16 bits
                        {"x\xC3", 0xFFFD}};             // cut sequence
    for (const Row& row : rows) {
        EXPECT_EQ(FirstCharacterCp1252Lacks(row.utf8), row.lacked) << row.utf8;
    }
    EXPECT_EQ(Utf8OfCharacter(0x041F), "\xD0\x9F");
    EXPECT_EQ(Utf8OfCharacter(0x1F600), "\xF0\x9F\x98\x80");
}

// Names in any script, as a file dialog or a command line gives them, and the path text's bytes.
TEST(PathText, KeepsEveryCharacterAndTodaysBytesForWhatWindows1252Holds) {
    struct Row {
        const char* utf8;
        const char* pathText;
    };
    const Row rows[] = {
        {"/home/u/plan.prm", "/home/u/plan.prm"},
        {"/d/\xC3\x9C"
         "bersicht/\xE2\x82\xAC.prm",
         "/d/\xDC"
         "bersicht/\x80.prm"},  // Ü, euro
        {"/d/\xD0\xBF\xD0\xBB.prm",
         "/d/\x81"
         "043F\x81"
         "043B.prm"},  // Cyrillic
        {"\xCE\xA9",
         "\x81"
         "03A9"},  // Greek
        {"\xE8\xAE\xA1\xE5\x88\x92",
         "\x81"
         "8BA1\x81"
         "5212"},  // CJK
        {"a\xF0\x9F\x98\x80"
         "b",
         "a\x81"
         "D83D\x81"
         "DE00b"},  // emoji
        {"\xC2\x81"
         "0041",
         "\x81"
         "0081"
         "0041"},  // the mark's own character
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PathTextFromUtf8(row.utf8), row.pathText) << row.utf8;
        EXPECT_EQ(Utf8FromCp1252(row.pathText), row.utf8) << row.utf8;
    }
}

TEST(PathText, SurvivesCaseMappingOfItsHexDigits) {
    EXPECT_EQ(Utf8FromCp1252("\x81"
                             "043f\x81"
                             "d83d\x81"
                             "de00"),
              "\xD0\xBF\xF0\x9F\x98\x80");
}

// Older stored texts may hold the undefined byte 0x81 before anything: they read as before.
TEST(PathText, AMarkByteThatIsNoMarkReadsAsItAlwaysDid) {
    const char* texts[] = {"\x81",
                           "\x81"
                           "04",
                           "\x81"
                           "0041",
                           "\x81"
                           "zz12",
                           "\x81"
                           "DC00",
                           "\x81"
                           "DC7F",
                           "\x81"
                           "D83D"
                           "x"};
    for (const char* text : texts) {
        std::string expected;
        for (const char c : std::string(text)) {
            expected += c == '\x81' ? std::string("\xC2\x81") : std::string(1, c);
        }
        EXPECT_EQ(Utf8FromCp1252(text), expected) << text;
    }
}

// Names as an older system wrote them, in Latin-1 or cut: each path text names exactly those
// bytes again, never the file of the letters the bytes would be in Latin-1.
TEST(PathText, KeepsEveryByteThatIsNotUtf8) {
    const struct {
        std::string bytes;
        const char* pathText;
        const char* shown;
    } cases[] = {
        {"plan\xFF.prm",
         "plan\x81"
         "DCFF.prm",
         "plan\\xFF.prm"},
        {"\xE9t\xE9",
         "\x81"
         "DCE9t\x81"
         "DCE9",
         "\\xE9t\\xE9"},
        {"x\xC3",
         "x\x81"
         "DCC3",
         "x\\xC3"},  // cut sequence
        {"\xC3\xA9\x80",
         "\xE9\x81"
         "DC80",
         "\xC3\xA9\\x80"},  // a letter, then a lone continuation byte
        {"\xC1\xBF",
         "\x81"
         "DCC1\x81"
         "DCBF",
         "\\xC1\\xBF"},  // "\x7F" in too long a form
        {std::string("\xC0\x80", 2),
         "\x81"
         "DCC0\x81"
         "DC80",
         "\\xC0\\x80"},  // NUL in too long a form
        {"\xED\xB3\xBF",
         "\x81"
         "DCED\x81"
         "DCB3\x81"
         "DCBF",
         "\\xED\\xB3\\xBF"},  // a surrogate, which would read as a byte mark
        {"\xF4\x90\x80\x80",
         "\x81"
         "DCF4\x81"
         "DC90\x81"
         "DC80\x81"
         "DC80",
         "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"\x81",
         "\x81"
         "DC81",
         "\\x81"},  // the mark's own byte
        {"\x81"
         "DCFF",
         "\x81"
         "DC81DCFF",
         "\\x81DCFF"},  // the mark's own byte before the digits of a byte's mark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::string text = PathTextFromUtf8(c.bytes);
        EXPECT_EQ(text, c.pathText);
        EXPECT_EQ(Utf8FromCp1252(text), c.bytes);
        EXPECT_EQ(ShownUtf8FromCp1252(text), c.shown);
        EXPECT_FALSE(IsUtf8(c.bytes));
        EXPECT_TRUE(IsUtf8(c.shown));
    }
    // The mark's own character before those digits is that character again.
    const std::string ownCharacter =
        "\xC2\x81"
        "DCFF";
    EXPECT_EQ(PathTextFromUtf8(ownCharacter),
              "\x81"
              "0081DCFF");
    EXPECT_EQ(Utf8FromCp1252(PathTextFromUtf8(ownCharacter)), ownCharacter);
    // The file whose name holds the letter itself is another file, shown as that letter.
    const std::string letter = PathTextFromUtf8("plan\xC3\xBF.prm");
    EXPECT_EQ(letter, "plan\xFF.prm");
    EXPECT_EQ(Utf8FromCp1252(letter), "plan\xC3\xBF.prm");
    EXPECT_EQ(ShownUtf8FromCp1252(letter), "plan\xC3\xBF.prm");
    // Case mapping of a path text keeps the byte.
    EXPECT_EQ(Utf8FromCp1252("plan\x81"
                             "dcff"),
              "plan\xFF");
}

TEST(Cp1252, ReadsNoSequenceOutsideUtf8AsACharacter) {
    const char* malformed[] = {"\xC1\xBF", "\xE0\x80\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                               "\xF8\x88\x80\x80\x80"};
    for (const char* text : malformed) {
        EXPECT_EQ(CharactersOfUtf8(text).find_first_not_of(U'\xFFFD'), std::u32string::npos)
            << text;
        EXPECT_EQ(Cp1252FromUtf8(text).find_first_not_of('?'), std::string::npos) << text;
    }
    EXPECT_TRUE(IsUtf8("K\xC3\xB6ln \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"));
    EXPECT_TRUE(IsUtf8(""));
}

// A name stored or printed from a path text holds no marks: a letter that Windows-1252 lacks
// becomes "?", one character of the field, as a typed one does.
TEST(PathText, ANameInAFieldTakesAQuestionMarkForEachLetterWindows1252Lacks) {
    const struct {
        const char* utf8;
        size_t length;
        const char* kept;
    } cases[] = {
        {"Plan of the whole year", 20, "Plan of the whole ye"},
        {"\xC3\x9C"
         "bersicht und Kosten 2027",
         20,
         "\xC3\x9C"
         "bersicht und Kosten"},
        {"Plan-\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82", 20, "Plan-??????"},
        {"\xF0\x9F\x8F\xA0\xF0\x9F\x8F\xA0plan", 20, "??plan"},
        {"\xE8\xAE\xA1\xE5\x88\x92\xE8\xAE\xA1\xE5\x88\x92\xE8\xAE\xA1\xE5\x88\x92", 2, "??"},
    };
    for (const auto& c : cases) {
        const std::string text = PathTextFromUtf8(c.utf8);
        const std::string field = FixedPathText(text, c.length);
        EXPECT_EQ(field.size(), c.length) << c.utf8;
        EXPECT_EQ(Utf8FromCp1252(TrimBlanks(field)), c.kept) << c.utf8;
    }
    EXPECT_EQ(PlainTextOf(PathTextFromUtf8("K\xC3\xB6ln \xD0\xBF")), "K\xF6ln ?");
    EXPECT_EQ(PlainTextOf(PathTextFromUtf8("plan\xFF\xFE")), "plan??");
}

// What a stored name loses first, as a window shows it.
TEST(PathText, NamesTheFirstMarkedCharacterOrByte) {
    const struct {
        std::string bytes;
        const char* shown;
    } cases[] = {{"K\xC3\xB6ln", ""},
                 {"plan\xFF\xD0\x9F", "\\xFF"},
                 {"\xD0\x9F\xFF", "\xD0\x9F"},
                 {"a\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                 {"\xC2\x81", "\xC2\x81"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FirstMarkedShown(PathTextFromUtf8(c.bytes)), c.shown) << c.shown;
    }
}

}  // namespace
}  // namespace kv
