/*
 * Tries the line writer, the text readers and the atomic replacement of a file, mostly on scratch
 * folders that each test makes for itself. Written text is compared as raw bytes and as split
 * lines, so a wrong line end shows apart from a wrong split. The atomic writes are judged by the
 * target and by whether anything is left at the path that TemporaryFileFor gives.
 */
#include "base/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/atomic_write.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

TEST(TextFile, WritesCrLfLines) {
    test::TempFolder dir;
    TextWriter w;
    w.Line("one");
    // Append ends no line, so "tw" and the "o" after it make the one line "two".
    w.Append("tw");
    w.Line("o");
    w.Line();
    ASSERT_TRUE(w.WriteTo(dir / "t.txt"));
    EXPECT_EQ(*ReadWholeFile(dir / "t.txt"), "one\r\ntwo\r\n\r\n");
    // The last line end closes the empty line and opens no fourth one.
    EXPECT_EQ(*ReadTextLines(dir / "t.txt"), (std::vector<std::string>{"one", "two", ""}));
}

TEST(TextFile, ALongTextKeepsEveryLineInOrder) {
    // Several megabytes, so the text spans more than one of the writer's pieces; one line
    // is longer than a piece.
    test::TempFolder dir;
    TextWriter w;
    std::string expected;
    const std::string huge(3'000'000, 'h');
    for (int i = 0; i < 200'000; ++i) {
        const std::string line = i == 70'000 ? huge : "line " + std::to_string(i);
        w.Append(line.substr(0, 2));
        w.Line(line.substr(2));
        expected += line + "\r\n";
    }
    EXPECT_EQ(w.Text(), expected);
    ASSERT_TRUE(w.WriteTo(dir / "long.txt"));
    // The limit is the exact size expected: a single byte more in the file would make the read
    // fail.
    EXPECT_EQ(*ReadWholeFile(dir / "long.txt", expected.size()), expected);
}

TEST(TextFile, ReadsCrLfAndLfAlike) {
    EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitLines("a\n\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(SplitLines(""), std::vector<std::string>{});
    // A carriage return is part of a line end only right before a line feed; alone it stays text.
    EXPECT_EQ(SplitLines("x\ry\r\n"), std::vector<std::string>{"x\ry"});
}

TEST(TextFile, MissingFileIsAnError) {
    test::TempFolder dir;
    auto lines = ReadTextLines(dir / "none.txt");
    ASSERT_FALSE(lines);
    EXPECT_NE(lines.error().find("none.txt"), std::string::npos);
}

TEST(AtomicWrite, ReplacesTheFile) {
    test::TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "f", "old"));
    ASSERT_TRUE(WriteFileAtomically(dir / "f", "new"));
    EXPECT_EQ(*ReadWholeFile(dir / "f"), "new");
    EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(dir / "f")));
}

TEST(AtomicWrite, FailedWriteLeavesTheOldFileWhole) {
    test::TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "f", "old content"));
    // A folder where the temporary file must go makes the write fail, even for root.
    std::filesystem::create_directory(TemporaryFileFor(dir / "f"));
    Status written = WriteFileAtomically(dir / "f", "new");
    EXPECT_FALSE(written);
    EXPECT_FALSE(written.error().empty());
    EXPECT_EQ(*ReadWholeFile(dir / "f"), "old content");
}

TEST(AtomicWrite, FailedRenameLeavesNoTemporaryFile) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "target" / "inside");  // a non-empty folder
    // The temporary file can be written here; renaming it onto a folder is what fails, so it has
    // to be removed again.
    EXPECT_FALSE(WriteFileAtomically(dir / "target", "x"));
    EXPECT_FALSE(std::filesystem::exists(TemporaryFileFor(dir / "target")));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "target"));
}

}  // namespace
}  // namespace kv
