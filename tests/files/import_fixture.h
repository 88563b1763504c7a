#pragma once
// An open project of two subprojects that an import of another program's file replaces or
// adds to: "House" (Footings, then Walls linked after it) and "Garden" (Lawn), the second task
// of House current. The planning view's repositioning, a service of a higher folder, is
// recorded with the other calls upward.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "app/upward_services.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/files_run.h"
#include "tests/support/open_project.h"
#include "tests/support/services_above.h"

namespace kv::test {

class ImportFixture : public OpenProjectTest<FilesRun> {
  protected:
    explicit ImportFixture(std::string fileName) : fileName_(std::move(fileName)) {
        RecordServicesAbove(FilesRun::kLevel, calls);
        Upward().RepositionTasks = [this](int16_t mode) {
            calls.push_back("RepositionTasks " + std::to_string(mode));
        };
        TaskPlan linked = Task("Walls", 1, 1);
        linked.predecessors = {1, 0, 0, 0, 0};
        MakeProject("Plan", {{"House", {Task("Footings"), linked}, {"Ground", "Walls"}},
                             {"Garden", {Task("Lawn")}, {"Lawn"}}});
        MakeTaskCurrentForTest(Shared(), 2);
    }

    // The file to import, in the project's folder, holding the content byte for byte.
    std::filesystem::path File(const std::string& content) {
        const std::filesystem::path path = Folder() / fileName_;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::vector<std::string> calls;

  private:
    std::string fileName_;
};

}  // namespace kv::test
