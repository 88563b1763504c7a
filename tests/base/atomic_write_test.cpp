#include "base/atomic_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/pair_journal.h"
#include "base/text_file.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// A file put in place as a killed writer or the user left it, without a write of ours.
void LeaveFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// The content, or nothing for a file that is gone.
std::string ContentOf(const fs::path& path) {
    Result<std::string> content = ReadWholeFile(path);
    return content ? *content : std::string();
}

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
    EXPECT_FALSE(fs::exists(TemporaryFileFor(dir / "plan.prm")));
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

TEST(AtomicWrite, ALinkInTheTemporarysPlaceIsNeitherFollowedNorRemoved) {
    test::TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "precious", "keep me"));
    ASSERT_TRUE(WriteFileAtomically(dir / "plan.prm", "old"));
    const fs::path temporary = TemporaryFileFor(dir / "plan.prm");
    fs::create_symlink(dir / "precious", temporary);

    Status written = WriteFileAtomically(dir / "plan.prm", "new");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), "Cannot write " + (dir / "plan.prm").string() + ": " +
                                   temporary.string() +
                                   " is in the way, and it is no file that a write left. Move it "
                                   "elsewhere, then try again.");
    EXPECT_EQ(*ReadWholeFile(dir / "plan.prm"), "old");
    EXPECT_EQ(*ReadWholeFile(dir / "precious"), "keep me");
    EXPECT_TRUE(fs::is_symlink(temporary));
}

// Another write of the same file, by this program or another, waits for none: it is refused,
// and the running write finishes as if alone.
TEST(AtomicWrite, ATemporaryARunningWriteHoldsIsNeitherRemovedNorReplaced) {
    test::TempFolder dir;
    Result<HeldFile> running = WriteTemporaryFile(dir / "plan.prm", "running");
    ASSERT_TRUE(running);

    RemoveTemporaryFileNoWriterLocks(dir / "plan.prm");
    RemoveStaleTemporaryFiles(dir.path());
    Status second = WriteFileAtomically(dir / "plan.prm", "second");
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(),
              "Cannot write " + (dir / "plan.prm").string() + ": another program is writing it (" +
                  TemporaryFileFor(dir / "plan.prm").string() + "). Try again in a moment.");
    EXPECT_TRUE(running->IsAtItsPath());
    EXPECT_EQ(*ReadWholeFile(running->Path()), "running");
    EXPECT_FALSE(fs::exists(dir / "plan.prm"));
}

// Whoever removed or replaced the temporary meanwhile, the write says so and puts nothing in
// place.
TEST(AtomicWrite, AWriteWhoseTemporaryIsGoneFailsNamingItAndKeepsTheFile) {
    test::TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "plan.prm", "old"));
    const fs::path temporary = TemporaryFileFor(dir / "plan.prm");
    const std::function<void()> takings[] = {
        [&] { fs::remove(temporary); },
        [&] {
            fs::remove(temporary);
            LeaveFile(temporary, "another's");
        },
    };
    for (const std::function<void()>& take : takings) {
        Status written = WriteFileAtomically(dir / "plan.prm", [&](const fs::path& made) {
            LeaveFile(made, "new");
            take();
            return Status::Ok();
        });
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error(), "Cannot replace " + (dir / "plan.prm").string() + ": " +
                                       temporary.string() + " is gone");
        EXPECT_EQ(*ReadWholeFile(dir / "plan.prm"), "old");
        fs::remove(temporary);
    }
}

TEST(AtomicWrite, WritesThroughLinksToTheFileTheyName) {
    using fs::perms;
    test::TempFolder dir;
    fs::create_directory(dir / "shared");
    ASSERT_TRUE(WriteFileAtomically(dir / "shared" / "plan.prm", "old"));
    const perms kept = perms::owner_read | perms::owner_write | perms::group_read;
    fs::permissions(dir / "shared" / "plan.prm", kept);
    fs::create_symlink(fs::path("shared") / "plan.prm", dir / "middle.prm");
    fs::create_symlink("middle.prm", dir / "plan.prm");

    ASSERT_TRUE(WriteFileAtomically(dir / "plan.prm", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "plan.prm"));
    EXPECT_TRUE(fs::is_symlink(dir / "middle.prm"));
    EXPECT_EQ(*ReadWholeFile(dir / "shared" / "plan.prm"), "new");
    EXPECT_EQ(PermissionsOf(dir / "shared" / "plan.prm"), kept);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "shared"), fs::directory_iterator()), 1);

    // A killed write left its temporary beside the file the links name.
    LeaveFile(TemporaryFileFor(dir / "shared" / "plan.prm"), "stale");
    RemoveTemporaryFileNoWriterLocks(dir / "plan.prm");
    EXPECT_FALSE(fs::exists(TemporaryFileFor(dir / "shared" / "plan.prm")));
}

TEST(AtomicWrite, ALinkToAnythingButAFileIsRefusedAndLeftAsItIs) {
    test::TempFolder dir;
    test::MakeSpecialFile(dir / "pipe", test::SpecialFile::Pipe);
    test::MakeSpecialFile(dir / "folder", test::SpecialFile::Folder);
    const fs::path targets[] = {"/dev/zero", dir / "pipe", dir / "folder"};
    for (const fs::path& target : targets) {
        const fs::path link = dir / "plan.prm";
        fs::remove(link);
        fs::create_symlink(target, link);
        Status written = WriteFileAtomically(link, "new");
        ASSERT_FALSE(written) << target;
        EXPECT_EQ(written.error(), "Cannot write " + link.string() + ": it is a link to " +
                                       target.string() + ", which is not a file");
        EXPECT_EQ(fs::read_symlink(link), target);
        EXPECT_FALSE(fs::exists(TemporaryFileFor(link)));
    }
    fs::create_symlink("circle.prm", dir / "circle.prm");
    Status circle = WriteFileAtomically(dir / "circle.prm", "new");
    ASSERT_FALSE(circle);
    EXPECT_EQ(circle.error(),
              "Cannot write " + (dir / "circle.prm").string() + ": its link cannot be followed");
    EXPECT_TRUE(fs::is_symlink(dir / "circle.prm"));
}

// A link that names nothing (its drive unmounted, its file moved away) would have the write
// make a file where the user does not look, or a folder's worth of them.
TEST(AtomicWrite, ALinkThatNamesNothingIsRefusedAndNothingMade) {
    struct Case {
        const char* what;
        fs::path target;  // of the link, in the folder
        fs::path named;   // at the end of the links
    };
    const Case cases[] = {
        {"a file not made yet", fs::path("shared") / "new.prm", fs::path("shared") / "new.prm"},
        {"a folder not made", fs::path("gone") / "plan.prm", fs::path("gone") / "plan.prm"},
        {"a link that names nothing", "middle.prm", fs::path("shared") / "new.prm"},
    };
    for (const Case& c : cases) {
        test::TempFolder dir;
        fs::create_directory(dir / "shared");
        fs::create_symlink(fs::path("shared") / "new.prm", dir / "middle.prm");
        fs::create_symlink(c.target, dir / "plan.prm");

        Status written = WriteFileAtomically(dir / "plan.prm", "new");
        ASSERT_FALSE(written) << c.what;
        EXPECT_EQ(written.error(), "Cannot write " + (dir / "plan.prm").string() +
                                       ": it is a link to " + (dir / c.named).string() +
                                       ", which does not exist")
            << c.what;
        EXPECT_EQ(fs::read_symlink(dir / "plan.prm"), c.target) << c.what;
        EXPECT_FALSE(fs::exists(dir / "shared" / "new.prm")) << c.what;
        EXPECT_FALSE(fs::exists(dir / "gone")) << c.what;
        EXPECT_TRUE(fs::is_empty(dir / "shared")) << c.what;
        EXPECT_FALSE(fs::exists(fs::symlink_status(TemporaryFileFor(dir / "plan.prm")))) << c.what;
    }
}

TEST(AtomicWrite, RemovingAStaleTemporaryTouchesNoOtherFile) {
    test::TempFolder dir;
    const fs::path temporary = TemporaryFileFor(dir / "plan.prm");
    for (const fs::path& path : {dir / "plan.prm", temporary, TemporaryFileFor(dir / "plan"),
                                 dir / "plan.prm.kvtmp", dir / "plan.prm.tmp"}) {
        LeaveFile(path, "x");
    }
    RemoveTemporaryFileNoWriterLocks(dir / "plan.prm");
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);
}

// Only a name made from the name of the file it was to become, with the mark that name gives,
// is ours; the user's files that merely end like it are kept byte for byte.
TEST(AtomicWrite, AWriteRemovesTheTemporariesKilledWritesLeftInItsFolderAndNothingElse) {
    test::TempFolder dir;
    ASSERT_TRUE(WriteFileAtomically(dir / "precious", "keep me"));
    const fs::path stale[] = {TemporaryFileFor(dir / "plan.prm"),
                              TemporaryFileFor(dir / "list.rsc"),
                              TemporaryFileFor(dir / "notes.kvtmp")};
    std::vector<std::string> kept = {"notes.txt",
                                     "notes.kvtmp.bak",
                                     ".kvtmp",
                                     "report.pdf.part",
                                     "thesis.kvtmp",
                                     "x.kvtmp",
                                     "y.tar.kvtmp",
                                     "plan.prm.kvtmp",
                                     "plan.kvpair.kvtmp",
                                     "plan.prm.00000000.kvtmp"};
    // The name of one file's temporary given to another.
    kept.push_back("list.rsc" + stale[0].filename().string().substr(8));
    for (const fs::path& path : stale) {
        LeaveFile(path, "left by a kill");
    }
    for (const std::string& name : kept) {
        LeaveFile(dir / name, "the user's " + name);
    }
    fs::create_symlink(dir / "precious", TemporaryFileFor(dir / "link"));
    fs::create_directory(TemporaryFileFor(dir / "folder"));
    // Another writer's, not put in place yet.
    Result<HeldFile> running = WriteTemporaryFile(dir / "running.prm", "running");
    ASSERT_TRUE(running);

    ASSERT_TRUE(WriteFileAtomically(dir / "other.prm", "new"));
    for (const fs::path& path : stale) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    for (const std::string& name : kept) {
        EXPECT_EQ(ContentOf(dir / name), "the user's " + name);
    }
    EXPECT_TRUE(fs::is_symlink(TemporaryFileFor(dir / "link")));
    EXPECT_EQ(*ReadWholeFile(dir / "precious"), "keep me");
    EXPECT_TRUE(fs::is_directory(TemporaryFileFor(dir / "folder")));
    EXPECT_EQ(*ReadWholeFile(running->Path()), "running");
    EXPECT_EQ(*ReadWholeFile(dir / "other.prm"), "new");
}

// A pair's journal names temporaries still to be moved into place; without them the next open
// would complete the pair with one file old and the other new. The other temporaries that kills
// left in the folder go all the same, and a file of the user's named like an old journal stops
// nothing.
TEST(AtomicWrite, AJournalInTheFolderOrBesideALinkedFileKeepsOnlyItsOwnTemporaries) {
    test::TempFolder dir;
    fs::create_directory(dir / "shared");
    ASSERT_TRUE(WriteFileAtomically(dir / "shared" / "plan.prm", "project"));
    fs::create_symlink(dir / "shared" / "plan.prm", dir / "plan.prm");
    LeaveFile(dir / "plan.prm.kvpair", "the user's");
    const fs::path listToMove = TemporaryFileFor(dir / "plan.rsc");
    const fs::path killedExport = TemporaryFileFor(dir / "plan.csv");
    for (const fs::path& first : {dir / "plan.prm", dir / "shared" / "plan.prm"}) {
        SCOPED_TRACE(first);
        LeaveFile(listToMove, "list to move");
        LeaveFile(killedExport, "half an export");
        const fs::path journal = PairJournalFor(first);
        LeaveFile(journal, PairJournalText(journal, {{TemporaryFileFor(first), first, {}},
                                                     {listToMove, dir / "plan.rsc", {}}}));
        ASSERT_TRUE(WriteFileAtomically(dir / "other.prm", "new"));
        EXPECT_TRUE(fs::exists(listToMove));
        EXPECT_FALSE(fs::exists(killedExport));
        fs::remove(journal);
        ASSERT_TRUE(WriteFileAtomically(dir / "other.prm", "new"));
        EXPECT_FALSE(fs::exists(listToMove));
    }
    EXPECT_EQ(ContentOf(dir / "plan.prm.kvpair"), "the user's");
}

// A project file that is a link into a folder out of reach (a drive not attached) has its
// journal there: the temporaries that journal may still need beside the link are kept, and a
// write that one stands in the way of says why.
TEST(AtomicWrite, ALinkThatLeadsNowhereKeepsTheTemporariesOfItsPair) {
    test::TempFolder dir;
    PairedFileEndings paired{{".prm", ".rsc"}};
    const PairedFileEndingsScope pairedScope(paired);
    fs::create_symlink(dir / "unmounted" / "plan.prm", dir / "plan.prm");
    const fs::path listToMove = TemporaryFileFor(dir / "plan.rsc");
    const fs::path killedExport = TemporaryFileFor(dir / "other.csv");
    LeaveFile(listToMove, "list to move");
    LeaveFile(killedExport, "half an export");

    ASSERT_TRUE(WriteFileAtomically(dir / "other.prm", "new"));
    EXPECT_EQ(ContentOf(listToMove), "list to move");
    EXPECT_FALSE(fs::exists(killedExport));

    Status written = WriteFileAtomically(dir / "plan.rsc", "another list");
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find((dir / "plan.prm").string() + " leads to no file"),
              std::string::npos)
        << written.error();
    EXPECT_NE(written.error().find("Leave it where it is"), std::string::npos) << written.error();
    EXPECT_EQ(ContentOf(listToMove), "list to move");
}

// A link that leads to no file stands for a pair's file only: the temporaries of other files of
// its name (an export beside it) are no pair's and go as any leftover does.
TEST(AtomicWrite, ALinkThatLeadsNowhereKeepsOnlyTheTemporariesOfThePairOfItsName) {
    test::TempFolder dir;
    PairedFileEndings paired{{".prm", ".rsc"}};
    const PairedFileEndingsScope pairedScope(paired);
    fs::create_symlink(dir / "unmounted" / "export.csv", dir / "export.lnk");
    const fs::path pairs[] = {TemporaryFileFor(dir / "export.prm"),
                              TemporaryFileFor(dir / "export.rsc"),
                              TemporaryFileFor(dir / "export.PRM")};
    const fs::path others[] = {TemporaryFileFor(dir / "export.txt"),
                               TemporaryFileFor(dir / "export")};
    for (const fs::path& path : pairs) {
        LeaveFile(path, "left by a kill");
    }
    for (const fs::path& path : others) {
        LeaveFile(path, "left by a kill");
    }
    LeaveFile(TemporaryFileFor(dir / "export.csv"), "half an export");

    const Status written = WriteFileAtomically(dir / "export.csv", "a whole export");
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(ContentOf(dir / "export.csv"), "a whole export");
    for (const fs::path& path : pairs) {
        EXPECT_EQ(ContentOf(path), "left by a kill") << path;
    }
    for (const fs::path& path : others) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    EXPECT_TRUE(fs::is_symlink(dir / "export.lnk"));
}

// A write that such a temporary stands in the way of names the project whose save needs it and
// tells the user to open it: moved away, the temporary would leave that project's pair half new,
// half old.
TEST(AtomicWrite, AWriteBlockedByATemporaryAJournalNeedsSendsTheUserToItsProject) {
    test::TempFolder dir;
    fs::create_directory(dir / "shared");
    ASSERT_TRUE(WriteFileAtomically(dir / "shared" / "plan.prm", "project"));
    fs::create_symlink(dir / "shared" / "plan.prm", dir / "plan.prm");
    const fs::path listToMove = TemporaryFileFor(dir / "plan.rsc");
    LeaveFile(listToMove, "list to move");
    for (const fs::path& first : {dir / "plan.prm", dir / "shared" / "plan.prm"}) {
        SCOPED_TRACE(first);
        const fs::path journal = PairJournalFor(first);
        LeaveFile(journal, PairJournalText(journal, {{TemporaryFileFor(first), first, {}},
                                                     {listToMove, dir / "plan.rsc", {}}}));
        Status written = WriteFileAtomically(dir / "plan.rsc", "another list");
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error(), "Cannot write " + (dir / "plan.rsc").string() + ": " +
                                       listToMove.string() + " belongs to an interrupted save of " +
                                       first.string() +
                                       ". Open that project to finish the save, then try again.");
        EXPECT_EQ(ContentOf(listToMove), "list to move");
        EXPECT_FALSE(fs::exists(dir / "plan.rsc"));
        fs::remove(journal);
    }
}

}  // namespace
}  // namespace kv
