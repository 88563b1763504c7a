// A project whose .prm and .rsc are links (to a shared folder, say): a save keeps the links and
// writes the files they name.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/atomic_write.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "files/project_file_writer.h"
#include "files/resource_list_file.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

using SaveThroughLinksTest = OpenProjectTest<FilesRun>;

TEST_F(SaveThroughLinksTest, TheProjectAndItsResourceListGoIntoTheFilesTheirLinksName) {
    MakeProject("Plan", {{"One", {Task("new")}, {"Row"}}});
    const fs::path resourceList = ProjectFilesOf(Shared().ProjectFile).resourceList;
    const fs::path shared = Folder() / "shared";
    fs::create_directory(shared);
    for (const fs::path& file : {ProjectPath(), resourceList}) {
        ASSERT_TRUE(WriteFileAtomically(shared / file.filename(), "old"));
        fs::create_symlink(shared / file.filename(), file);
    }

    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)));
    for (const fs::path& file : {ProjectPath(), resourceList}) {
        EXPECT_TRUE(fs::is_symlink(file)) << file;
        EXPECT_EQ(*ReadWholeFile(shared / file.filename()), *ReadWholeFile(file)) << file;
        EXPECT_NE(*ReadWholeFile(file), "old") << file;
    }
    EXPECT_NE(ReadWholeFile(ProjectPath())->find("Descr    =new "), std::string::npos);
}

// The project file a link into another folder, its resource list beside the link: each file of
// the pair is written in its own folder, and nothing of the save is left in either.
TEST_F(SaveThroughLinksTest, AProjectFileLinkedIntoAnotherFolderSavesWithItsListBesideTheLink) {
    const fs::path shared = Folder() / "shared";
    fs::create_directory(shared);
    for (const char* save : {"old", "new"}) {
        SCOPED_TRACE(save);
        MakeProject("Plan", {{"One", {Task(save)}, {"Row"}}});
        Shared().ResourceCount = 1;
        Shared().ProjectResources[1] = {1, FixedText(save, 30), {12, 50}, 0};
        const fs::path resourceList = ProjectFilesOf(Shared().ProjectFile).resourceList;
        if (!fs::is_symlink(ProjectPath())) {
            ASSERT_TRUE(WriteFileAtomically(shared / "Plan.prm", ""));
            fs::create_symlink(shared / "Plan.prm", ProjectPath());
        }
        ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)));
        EXPECT_TRUE(fs::is_symlink(ProjectPath()));
        EXPECT_NE(ReadWholeFile(shared / "Plan.prm")->find("Descr    =" + std::string(save)),
                  std::string::npos);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(resourceList)));
        EXPECT_NE(ReadWholeFile(resourceList)->find(FixedText(save, 30)), std::string::npos);
        for (const fs::path& folder : {Folder(), shared}) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                EXPECT_FALSE(name.ends_with(".kvtmp") || name.ends_with(".kvpair")) << name;
            }
        }
        EXPECT_FALSE(fs::exists(shared / "Plan.rsc"));
    }
}

// Neither file of the pair is written: the resource list beside the link would otherwise be
// left apart from a project file that was never saved.
TEST_F(SaveThroughLinksTest, ALinkToADeviceOrToNothingIsRefusedNamingTheProjectFile) {
    const struct {
        fs::path target;
        const char* reason;
    } cases[] = {
        {"/dev/zero", "which is not a file"},
        {Folder() / "unmounted" / "Plan.prm", "which does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        MakeProject("Plan", {{"One", {Task("new")}, {"Row"}}});
        fs::remove(ProjectPath());
        fs::create_symlink(c.target, ProjectPath());
        Status saved = WriteProjectFile(ProjectFilesOf(Shared().ProjectFile));
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error(), "Cannot write " + ProjectPath().string() + ": it is a link to " +
                                     c.target.string() + ", " + c.reason);
        EXPECT_EQ(fs::read_symlink(ProjectPath()), c.target);
        EXPECT_FALSE(fs::exists(Folder() / "unmounted"));
        EXPECT_FALSE(fs::exists(ProjectFilesOf(Shared().ProjectFile).resourceList));
    }
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
}

// A run names the endings of a project's pair: beside a project file whose link leads nowhere,
// another file's write leaves the resource list's temporary that the out-of-reach journal may
// need, and takes any other leftover.
TEST_F(SaveThroughLinksTest, ALinkThatLeadsNowhereKeepsTheTemporariesOfTheProjectsPair) {
    MakeProject("Plan", {{"One", {Task("new")}, {"Row"}}});
    fs::remove(ProjectPath());
    fs::create_symlink(Folder() / "unmounted" / "Plan.prm", ProjectPath());
    const fs::path kept[] = {TemporaryFileFor(Folder() / "Plan.prm"),
                             TemporaryFileFor(ProjectFilesOf(Shared().ProjectFile).resourceList)};
    const fs::path taken = TemporaryFileFor(Folder() / "Plan.txt");
    for (const fs::path& left : {kept[0], kept[1], taken}) {
        ASSERT_TRUE(WriteFileAtomically(left, "left by a kill"));
    }
    ASSERT_TRUE(WriteFileAtomically(Folder() / "Plan.csv", "Task\r\n"));
    for (const fs::path& left : kept) {
        EXPECT_TRUE(fs::exists(left)) << left;
    }
    EXPECT_FALSE(fs::exists(taken));
}

}  // namespace
}  // namespace kv::test
