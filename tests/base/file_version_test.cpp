/*
 * Checks the mark of a content, a size with a checksum, made either from pieces in memory or from
 * a file. Both ways must agree however the content is cut up, and a changed byte or length must
 * show. The mark must also survive being written as text and read back, and a path that holds no
 * plain file must give none.
 */
#include "base/file_version.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

ContentMark MarkOf(std::string_view content) {
    ContentMarker marker;
    marker.Add(content);
    return marker.Mark();
}

// Longer than two blocks of words, and no whole number of words.
const std::string kContent =
    "A content of some words, longer than three words\r\n"
    "Another line of it, which makes the blocks of words of the marker full\r\n"
    "And the last line, short of a whole word at its end\r\n";

// A save gives its content in pieces of any length; the open reads the file in its own.
TEST(ContentMark, PiecesOfAnyLengthMarkAsTheWholeAndAsTheFileHoldingIt) {
    // Both cuts run over every position, ends included, so empty pieces and pieces that stop
    // inside a word are covered as well.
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
    // The unnamed stream closes at the end of this statement, so the whole content is in the file
    // before it is read. Binary mode keeps the bytes as they are.
    std::ofstream(dir / "file", std::ios::binary) << kContent;
    EXPECT_EQ(ContentMarkOf(dir / "file"), whole);
}

TEST(ContentMark, AnyChangedByteOrLengthChangesTheMark) {
    const ContentMark whole = MarkOf(kContent);
    EXPECT_EQ(whole.size, kContent.size());
    for (size_t at = 0; at < kContent.size(); ++at) {
        std::string changed = kContent;
        // Flipping one bit makes sure that the byte differs from what it was, whatever its value.
        changed[at] = static_cast<char>(changed[at] ^ 0x40);
        EXPECT_NE(MarkOf(changed), whole) << at;
        // The sizes differ here anyway, so the checksum is compared alone: it must tell a
        // shortened content by itself.
        EXPECT_NE(MarkOf(kContent.substr(0, at)).checksum, whole.checksum) << at;
    }
    // A checksum that filled up the last word with zeros and left out the length would not see
    // this added zero byte.
    EXPECT_NE(MarkOf(kContent + '\0').checksum, whole.checksum);
}

TEST(ContentMark, TextGivesTheMarkBackAndRefusesAnyOther) {
    const ContentMark mark = MarkOf(kContent);
    EXPECT_EQ(ContentMarkFromText(ContentMarkText(mark)), mark);
    // Near misses of the written form: a part absent, too few or too many digits, a sign, a
    // leading blank, capital hex digits. Each must be refused and not read as far as it goes.
    for (const char* other :
         {"", "51", "51:", "51:12", "51:0123456789abcdefg", "-1:0123456789abcdef",
          "51:0123456789abcdef0", " 51:0123456789abcdef", "51:0123456789ABCDEF"}) {
        EXPECT_FALSE(ContentMarkFromText(other)) << other;
    }
}

TEST(ContentMark, NoMarkForAFolderAPipeOrNothing) {
    test::TempFolder dir;
    EXPECT_FALSE(ContentMarkOf(dir / "nothing"));
    // Opening a pipe for reading normally waits for a writer, so a plain open here would hang the
    // test and not fail it.
    for (const test::SpecialFile kind : {test::SpecialFile::Folder, test::SpecialFile::Pipe}) {
        test::MakeSpecialFile(dir / "special", kind, "");
        EXPECT_FALSE(ContentMarkOf(dir / "special")) << test::SpecialFileName(kind);
    }
}

}  // namespace
}  // namespace kv
