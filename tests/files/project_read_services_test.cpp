/*
 * Checks which upward services a project read calls, in what order, and that a failed read calls
 * none. The fixture fills a service table with recorders that append to calls, and the tests
 * compare that list after ReadProjectFile. Two recorders also read shared state at the moment of
 * the call, so the list shows what was set by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/upward_services.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"

namespace kv::test {
namespace {

// Reading a project with recording fakes in the table of upward services.
class ProjectReadServices : public OpenProjectTest<FilesRun> {
  protected:
    ProjectReadServices() {
        services.UpdateCommandStates = [this](int16_t& enabled) {
            calls.push_back("UpdateCommandStates(" + std::to_string(enabled) + ")");
        };
        services.ShowTaskDetails = [this](int16_t task) {
            calls.push_back("ShowTaskDetails(" + std::to_string(task) + ") row " +
                            std::to_string(Shared().SelectedLabelRow));
        };
        services.RefreshSubprojectMenus = [this] {
            calls.push_back("RefreshSubprojectMenus of " +
                            std::to_string(Shared().SubprojectCount));
        };
    }

    // Members are initialised in declaration order, so services must stand above servicesScope,
    // which is built from it.
    UpwardServices services = Upward();
    UpwardServicesScope servicesScope{services};
    std::vector<std::string> calls;
};

TEST_F(ProjectReadServices, ReadingAProjectCallsTheServicesInOrder) {
    MakeProject("Plan", {{"House", {Task("Survey"), Task("Build", 1, 0)}, {"Ground", "Walls"}},
                         {"Garden", {Task("Fence")}, {"Outside"}}});
    ASSERT_TRUE(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok());
    // Drops whatever building and writing the project recorded, leaving the calls of the read
    // alone.
    calls.clear();

    ASSERT_TRUE(ReadProjectFile(ProjectPath(), 0).ok());
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateCommandStates(0)", "ShowTaskDetails(1) row 1",
                                               "RefreshSubprojectMenus of 2"}));
}

TEST_F(ProjectReadServices, AFileThatCannotBeReadCallsNoService) {
    MakeProject("Plan", {{"House", {Task("Survey")}, {"Ground"}}});
    ASSERT_FALSE(ReadProjectFile(std::string(KV_FIXTURE_DIR) + "/project/truncated.prm", 0).ok());
    ASSERT_FALSE(ReadProjectFile(Folder() / "missing.prm", 0).ok());
    // Nothing is cleared before this, so MakeProject must not have called a recorder either.
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace kv::test
