/*
 * Checks what the whole-file readers take and what they refuse, down to the text of the error.
 * ReadWholeFile is tested against special files and size limits, and ReadFileBytes is held to the
 * same answers by running both on the same paths and limits. NothingAtPath is tested as the way to
 * tell a missing file from one that is there but cannot be read.
 */
#include "base/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/atomic_write.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

using test::SpecialFile;

TEST(ReadWholeFile, RefusesAFolderAPipeAndAHugeFileNamingThem) {
    test::TempFolder dir;
    for (SpecialFile kind : test::kSpecialFiles) {
        const std::filesystem::path path = dir / "special.dat";
        test::MakeSpecialFile(path, kind, "start");
        Result<std::string> read = ReadWholeFile(path);
        ASSERT_FALSE(read) << test::SpecialFileName(kind);
        const std::string expected =
            kind == SpecialFile::Huge
                ? path.string() + " is too large (5368709120 bytes); such a file holds at most " +
                      std::to_string(kDefaultMaxFileBytes) + " bytes."
                : path.string() + " is not a file.";
        EXPECT_EQ(read.error(), expected);
    }
}

TEST(ReadWholeFile, TakesAFileUpToItsLimitAndNotAByteMore) {
    test::TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "f", "0123456789"));
    // The limit is inclusive: ten bytes pass at 10 and fail at 9, and an empty file passes even at
    // 0.
    EXPECT_EQ(*ReadWholeFile(dir / "f", 10), "0123456789");
    Result<std::string> over = ReadWholeFile(dir / "f", 9);
    ASSERT_FALSE(over);
    EXPECT_NE(over.error().find("(10 bytes)"), std::string::npos) << over.error();
    ASSERT_TRUE(WriteFileAtomically(dir / "empty", ""));
    EXPECT_EQ(*ReadWholeFile(dir / "empty", 0), "");
}

TEST(ReadFileBytes, ReadsAndRefusesWhatReadWholeFileDoes) {
    test::TempFolder dir;
    // Large enough for the huge pages.
    std::string large(5 << 20, ' ');
    // The step is just under 4096, so every page of that size gets a letter, and neighbours
    // differ: offsets 0, 4093 and 8186 hold 'a', 'l' and 'w'. A page left unread would show in the
    // comparison.
    for (size_t i = 0; i < large.size(); i += 4093) {
        large[i] = static_cast<char>('a' + i % 26);
    }
    ASSERT_TRUE(WriteFileAtomically(dir / "large", large));
    ASSERT_TRUE(WriteFileAtomically(dir / "empty", ""));
    test::MakeSpecialFile(dir / "pipe", SpecialFile::Pipe);
    for (const char* name : {"large", "empty", "pipe", "none"}) {
        // At 0 the large file is refused and the empty one taken; 5 << 20 is exactly the large
        // file's size.
        for (uintmax_t limit : {uintmax_t{0}, uintmax_t{5} << 20, kDefaultMaxFileBytes}) {
            Result<std::string> whole = ReadWholeFile(dir / name, limit);
            Result<FileBytes> bytes = ReadFileBytes(dir / name, limit);
            ASSERT_EQ(whole.ok(), bytes.ok()) << name << " " << limit;
            if (whole) {
                EXPECT_EQ(bytes->view(), *whole) << name << " " << limit;
            } else {
                EXPECT_EQ(bytes.error(), whole.error());
            }
        }
    }
}

TEST(ReadWholeFile, TellsNothingAtThePathFromSomethingUnreadable) {
    test::TempFolder dir;
    EXPECT_TRUE(NothingAtPath(dir / "none"));
    for (SpecialFile kind : test::kSpecialFiles) {
        test::MakeSpecialFile(dir / "x", kind);
        EXPECT_FALSE(NothingAtPath(dir / "x")) << test::SpecialFileName(kind);
    }
    std::filesystem::create_symlink(dir / "gone", dir / "link");
    // A link is followed, so one whose target is missing counts as nothing there.
    EXPECT_TRUE(NothingAtPath(dir / "link"));
    Result<std::string> missing = ReadWholeFile(dir / "none");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(),
              "Cannot open " + (dir / "none").string() + ": No such file or directory.");
}

}  // namespace
}  // namespace kv
