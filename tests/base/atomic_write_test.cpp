#include "base/atomic_write.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/text_file.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

fs::perms PermissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

// Tests may run as root, where every write permission check passes: the bits are what count.
TEST(AtomicWrite, FileWithoutWritePermissionIsNotReplaced) {
    test::TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "plan.prm", "old"));
    fs::permissions(dir / "plan.prm", fs::perms::owner_read | fs::perms::group_read);

    Status written = WriteFileAtomically(dir / "plan.prm", "new");
    EXPECT_FALSE(written);
    EXPECT_NE(written.error().find("read-only"), std::string::npos) << written.error();
    EXPECT_NE(written.error().find((dir / "plan.prm").string()), std::string::npos);
    EXPECT_EQ(*ReadWholeFile(dir / "plan.prm"), "old");
    EXPECT_EQ(PermissionsOf(dir / "plan.prm"), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_FALSE(fs::exists(dir / "plan.prm.kvtmp"));
}

TEST(AtomicWrite, ReplacedFileKeepsItsPermissionBits) {
    using fs::perms;
    for (perms kept :
         {perms::owner_read | perms::owner_write,
          perms::owner_read | perms::owner_write | perms::group_read,
          perms::owner_all | perms::group_read | perms::group_write,
          perms::owner_read | perms::owner_write | perms::others_read | perms::others_write}) {
        test::TempFolder dir;
        ASSERT_TRUE(WriteFileAtomically(dir / "plan.prm", "old"));
        fs::permissions(dir / "plan.prm", kept);
        ASSERT_TRUE(WriteFileAtomically(dir / "plan.prm", "new"));
        EXPECT_EQ(*ReadWholeFile(dir / "plan.prm"), "new");
        EXPECT_EQ(PermissionsOf(dir / "plan.prm"), kept) << static_cast<int>(kept);
    }
}

TEST(AtomicWrite, StaleTemporaryIsReplacedAndALinkInItsPlaceNotFollowed) {
    test::TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "precious", "keep me"));
    fs::create_symlink(dir / "precious", dir / "plan.prm.kvtmp");

    ASSERT_TRUE(WriteFileAtomically(dir / "plan.prm", "new"));
    EXPECT_EQ(*ReadWholeFile(dir / "plan.prm"), "new");
    EXPECT_EQ(*ReadWholeFile(dir / "precious"), "keep me");
    EXPECT_FALSE(fs::is_symlink(dir / "plan.prm"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "plan.prm.kvtmp")));
}

TEST(AtomicWrite, RemovingAStaleTemporaryTouchesNoOtherFile) {
    test::TempFolder dir;
    for (const char* name : {"plan.prm", "plan.prm.kvtmp", "plan.prm.tmp", "plan.kvtmp"}) {
        ASSERT_TRUE(WriteFileAtomically(dir / name, "x"));
    }
    RemoveStaleTemporaryFile(dir / "plan.prm");
    EXPECT_FALSE(fs::exists(dir / "plan.prm.kvtmp"));
    for (const char* name : {"plan.prm", "plan.prm.tmp", "plan.kvtmp"}) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
}

}  // namespace
}  // namespace kv
