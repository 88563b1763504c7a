/*
 * Checks how the program folder is chosen and made ready. LocateProgramFolder derives a path from
 * environment variables, and PrepareProgramFolder creates that folder if needed and reports
 * whether it did. Failures come back as text in the result, and the tests match the part of it
 * that tells one cause from another.
 */
#include "program/program_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/other_user.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, IsTakenFromTheEnvironmentInOrder) {
    ::setenv("KESTROVAN_HOME", "/a/home", 1);
    ::setenv("XDG_DATA_HOME", "/x/data", 1);
    // KESTROVAN_HOME is used as it stands, while the other two get a subfolder added. Each
    // unsetenv uncovers the next choice, so the order of these steps is the order of precedence.
    EXPECT_EQ(*LocateProgramFolder(), fs::path("/a/home"));
    ::unsetenv("KESTROVAN_HOME");
    EXPECT_EQ(*LocateProgramFolder(), fs::path("/x/data/kestrovan"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/h", 1);
    EXPECT_EQ(*LocateProgramFolder(), fs::path("/h/.local/share/kestrovan"));
}

TEST(ProgramFolder, IsCreatedWhenMissing) {
    test::TempFolder dir;
    // Neither "a" nor "b" exists yet, so one call has to create both levels.
    auto prepared = PrepareProgramFolder(dir / "a" / "b");
    ASSERT_TRUE(prepared) << prepared.error();
    EXPECT_TRUE(prepared->created);
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
    auto again = PrepareProgramFolder(dir / "a" / "b");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->created);
}

TEST(ProgramFolder, AFileInTheWayIsRefusedClearly) {
    test::TempFolder dir;
    std::ofstream(dir / "file") << "x";
    auto asFolder = PrepareProgramFolder(dir / "file");
    ASSERT_FALSE(asFolder);
    EXPECT_NE(asFolder.error().find("is not a folder"), std::string::npos);
    // Here the file stands where a parent folder is needed, so creation itself fails and gives a
    // different message.
    auto below = PrepareProgramFolder(dir / "file" / "sub");
    ASSERT_FALSE(below);
    EXPECT_NE(below.error().find("Cannot create the program folder"), std::string::npos);
}

TEST(ProgramFolder, AReadOnlyFolderIsRefused) {
    test::TempFolder dir(test::FolderAnyUserReaches());
    const fs::perms readAndSearch = fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir.path(), readAndSearch | fs::perms::owner_write);
    fs::create_directory(dir / "ro");
    fs::permissions(dir / "ro", readAndSearch);
    // Root may write in spite of the permission bits, so the attempt runs as another user. That
    // user must be able to pass through the parent folder, which is why it is opened up first.
    const std::string told = test::AsAUserOtherThanRoot([&] {
        auto prepared = PrepareProgramFolder(dir / "ro");
        return prepared ? std::string("prepared") : prepared.error();
    });
    EXPECT_NE(told.find("cannot be written"), std::string::npos) << told;
}

}  // namespace
}  // namespace kv
