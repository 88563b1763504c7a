#include "base/content_mark.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

ContentMark MarkOf(std::string_view content) {
    ContentMarker marker;
    marker.Add(content);
    return marker.Mark();
}

// The hash of a mark without its size.
std::pair<uint64_t, uint64_t> HashOf(const ContentMark& mark) {
    return {mark.high, mark.low};
}

// Longer than two blocks of words, and no whole number of words.
const std::string kContent =
    "A content of some words, longer than three words\r\n"
    "Another line of it, which makes the blocks of words of the marker full\r\n"
    "And the last line, short of a whole word at its end\r\n";

// A save gives its content in pieces of any length; the open reads the file in its own.
TEST(ContentMark, PiecesOfAnyLengthMarkAsTheWholeAndAsTheFileHoldingIt) {
    const ContentMark whole = MarkOf(kContent);
    for (size_t first = 0; first <= kContent.size(); ++first) {
        for (size_t second = first; second <= kContent.size(); ++second) {
            ContentMarker marker;
            marker.Add(std::string_view(kContent).substr(0, first));
            marker.Add(std::string_view(kContent).substr(first, second - first));
            marker.Add(std::string_view(kContent).substr(second));
            EXPECT_EQ(marker.Mark(), whole) << first << " " << second;
        }
    }
    test::TempFolder dir;
    std::ofstream(dir / "file", std::ios::binary) << kContent;
    EXPECT_EQ(ContentMarkOf(dir / "file"), whole);
}

// Journals written by earlier versions hold marks: whatever build of the hash runs, a content
// marks as XXH3's 128-bit hash of its bytes, short or long enough for the vector loop.
TEST(ContentMark, IsTheXXH3HashOfTheBytesThatEveryBuildGives) {
    std::string bytes(5000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 31 + 7) % 251);
    }
    EXPECT_EQ(ContentMarkText(MarkOf(bytes)), "5000:34496ee9d0d4542082c9e6e5b7476dc8");
    EXPECT_EQ(ContentMarkText(MarkOf(std::string_view(bytes).substr(0, 100))),
              "100:aacc1d3c47a4615020d4a7247ef15e39");
    ContentMarker pieces;
    pieces.Add(std::string_view(bytes).substr(0, 1234));
    pieces.Add(std::string_view(bytes).substr(1234));
    EXPECT_EQ(pieces.Mark(), MarkOf(bytes));
}

TEST(ContentMark, AnyChangedByteOrLengthChangesTheMark) {
    const ContentMark whole = MarkOf(kContent);
    EXPECT_EQ(whole.size, kContent.size());
    for (size_t at = 0; at < kContent.size(); ++at) {
        std::string changed = kContent;
        changed[at] = static_cast<char>(changed[at] ^ 0x40);
        EXPECT_NE(MarkOf(changed), whole) << at;
        EXPECT_NE(HashOf(MarkOf(kContent.substr(0, at))), HashOf(whole)) << at;
    }
    EXPECT_NE(HashOf(MarkOf(kContent + '\0')), HashOf(whole));
}

// The open reads a file in pieces: a byte changed in any of them, the last included, changes the
// file's mark.
TEST(ContentMark, AByteChangedPastTheFirstPieceOfAFileChangesItsMark) {
    test::TempFolder dir;
    std::string content;
    while (content.size() < 200000) {
        content += kContent;
    }
    std::ofstream(dir / "file", std::ios::binary) << content;
    const std::optional<ContentMark> whole = ContentMarkOf(dir / "file");
    ASSERT_EQ(whole, MarkOf(content));
    for (const size_t at : {size_t{65536}, size_t{131072 + 7}, content.size() - 1}) {
        std::string changed = content;
        changed[at] = static_cast<char>(changed[at] ^ 0x40);
        std::ofstream(dir / "file", std::ios::binary | std::ios::trunc) << changed;
        EXPECT_NE(ContentMarkOf(dir / "file"), whole) << at;
    }
}

// Spaces of a project file made no-break spaces by an editor: the size stays, and each place of
// the three bytes in a long file gives another mark.
TEST(ContentMark, SpacesMadeNoBreakSpacesChangeTheMark) {
    std::string content;
    while (content.size() < 20000) {
        content += "Descr    =A task of the plan with a long name            \r\n";
    }
    for (size_t at = 0; at + 40 <= content.size(); at += 8) {
        std::string changed = content;
        for (const size_t byte : {at + 7, at + 35, at + 39}) {
            changed[byte] = ' ';
        }
        const ContentMark before = MarkOf(changed);
        for (const size_t byte : {at + 7, at + 35, at + 39}) {
            changed[byte] = static_cast<char>(0xA0);
        }
        EXPECT_NE(MarkOf(changed), before) << at;
    }
}

TEST(ContentMark, TextGivesTheMarkBackAndRefusesAnyOther) {
    const ContentMark mark = MarkOf(kContent);
    EXPECT_EQ(ContentMarkFromText(ContentMarkText(mark)), mark);
    EXPECT_EQ(ContentMarkText({51, 0x0123456789abcdef, 0xfedcba9876543210}),
              "51:0123456789abcdeffedcba9876543210");
    for (const char* other :
         {"", "51", "51:", "51:12", "51:0123456789abcdef", "51:0123456789abcdeffedcba987654321g",
          "-1:0123456789abcdeffedcba9876543210", "51:0123456789abcdeffedcba98765432100",
          " 51:0123456789abcdeffedcba9876543210", "51:0123456789ABCDEFfedcba9876543210",
          "051:0123456789abcdeffedcba9876543210"}) {
        EXPECT_FALSE(ContentMarkFromText(other)) << other;
    }
}

// A failed comparison of marks reports their texts.
TEST(ContentMark, ATestPrintsAMarkAsItsText) {
    const ContentMark mark = MarkOf(kContent);
    EXPECT_EQ(testing::PrintToString(mark), ContentMarkText(mark));
}

TEST(ContentMark, NoMarkForAFolderAPipeOrNothing) {
    test::TempFolder dir;
    EXPECT_FALSE(ContentMarkOf(dir / "nothing"));
    for (const test::SpecialFile kind : {test::SpecialFile::Folder, test::SpecialFile::Pipe}) {
        test::MakeSpecialFile(dir / "special", kind, "");
        EXPECT_FALSE(ContentMarkOf(dir / "special")) << test::SpecialFileName(kind);
    }
}

}  // namespace
}  // namespace kv
