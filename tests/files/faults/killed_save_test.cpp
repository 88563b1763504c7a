#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/atomic_write.h"
#include "base/text_file.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "files/resource_list_file.h"
#include "tests/files/faults/file_faults.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

using KilledSaveTest = OpenProjectTest;

TEST_F(KilledSaveTest, OpeningTheFileAfterAKilledSaveRemovesItsTemporaries) {
    long step = 0;
    for (;; ++step) {
        MakeProject("Plan", {{"One", {Task("old")}, {"Row"}}});
        ASSERT_TRUE(WriteProjectFile(ProjectPath()).ok());
        const std::string before = *ReadWholeFile(ProjectPath());
        MakeProject("Plan", {{"One", {Task("new")}, {"Row"}}});
        const std::filesystem::path resourceList = ResourceListPath(Shared().ProjectFile);

        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ArmedFilePlan plan(KillAtStep(step));
            (void)WriteProjectFile(ProjectPath());
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 0) {
            break;
        }
        ASSERT_EQ(WEXITSTATUS(status), kKilledExitCode);
        SCOPED_TRACE("killed at step " + std::to_string(step));
        const std::string after = *ReadWholeFile(ProjectPath());
        EXPECT_TRUE(after == before || after.find("Descr    =new ") != std::string::npos);

        ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());
        EXPECT_FALSE(fs::exists(TemporaryFileFor(ProjectPath())));
        EXPECT_FALSE(fs::exists(TemporaryFileFor(resourceList)));
    }
    EXPECT_GT(step, 8);  // both files' writes met
}

}  // namespace
}  // namespace kv::test
