/*
 * Splits one fuzz input into a project file and an optional resource list, reads them into a
 * running program, and aborts the process when a failed or declined read leaves a trace.
 * StartProgram builds a small project and copies its records, shared state, calendar and stamps;
 * Read writes the input over the project's files, calls the reader, then either starts afresh or
 * has KeptStartedProject compare against those copies. One program therefore serves input after
 * input until a read succeeds.
 */
#include "tests/fuzz/project_read_check.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "files/files_state.h"
#include "files/project_file_reader.h"
#include "files/project_paths.h"
#include "files/resource_list_file.h"
#include "model/calendar/default_time_unit.h"
#include "platform/platform.h"
#include "tests/support/current_task_for_test.h"
#include "tests/support/fuzz_support.h"
#include "tests/support/test_program.h"

namespace kv::test {

ProjectFileInput SplitProjectFileInput(std::string_view input) {
    ProjectFileInput split;
    // Without the mark, find gives npos and substr takes the whole input. The first mark splits,
    // and a mark at the very end gives an empty list, which is still written as a file. Both parts
    // are views, so the input must outlive them.
    const size_t mark = input.find(kResourceListMark);
    split.project = input.substr(0, mark);
    if (mark != std::string_view::npos) {
        split.resourceList = input.substr(mark + kResourceListMark.size());
    }
    split.import = !input.empty() && (input[0] & 1) != 0;
    return split;
}

ProjectReadCheck::ProjectReadCheck(MessageBoxService& boxes) : boxes_(boxes) {
    StartProgram();
}

ProjectFileLimits ProjectReadCheck::ReaderLimits(const ProjectFileInput& input) {
    const SharedState& shared = project_->Shared();
    ProjectFileLimits limits;
    limits.offset = input.import ? shared.SubprojectCount : int16_t{0};
    limits.maxSubprojects = shared.MaxSubprojects;
    limits.maxTasks = shared.MaxTasks;
    limits.maxRows = shared.MaxRows;
    limits.maxColumns = shared.MaxColumns;
    limits.maxOutlineLevels = shared.MaxOutlineLevels;
    limits.dateFormat = Platform().dateFormat;
    return limits;
}

void ProjectReadCheck::Read(const ProjectFileInput& input) {
    // The file is the open project's own, so the resource list beside it is the one read.
    const std::filesystem::path path = project_->ProjectPath();
    const std::filesystem::path resourceList =
        ProjectFilesOf(project_->Shared().ProjectFile).resourceList;
    WriteInput(path, input.project);
    if (input.resourceList) {
        WriteInput(resourceList, *input.resourceList);
    } else {
        // A list written for an earlier input may still lie there and would be read with this
        // project.
        std::filesystem::remove(resourceList);
    }
    const Status read = ReadProjectFile(path, ReaderLimits(input).offset);
    // A declined read also returns ok; OpenAborted at -1 sets it apart, and it is held to the same
    // check as a failure.
    if (read.ok() && Files().OpenAborted != -1) {
        StartProgram();
        return;
    }
    if (!KeptStartedProject()) {
        std::fprintf(stderr, "a failed read changed the open project: %s\n",
                     read.ok() ? "declined" : read.error().c_str());
        std::abort();
    }
}

void ProjectReadCheck::StartProgram() {
    // The old program goes first: the assignment alone would build the new one while the old is
    // still alive.
    project_.reset();
    project_ = std::make_unique<OpenProject>(std::make_unique<TestProgram>());
    Platform().messageBox = &boxes_;
    Files().IndicateFileInUse = -1;
    // One small subproject: the work files stay small, so comparing them is quick.
    TaskPlan first = Task("Survey");
    first.note = "Bring the plans";
    first.resources = 1;
    TaskPlan second = Task("Build", 1, 1);
    second.predecessors = {1, 0, 0, 0, 0};
    project_->MakeProject("Plan", {{"House", {first, second}, {"Groundwork", "Walls"}}});
    // Set before the copies below are taken, so that they show the project in its final started
    // state.
    project_->Shared().ProjectChanged = -1;
    // Into the room of the program before, as a fresh program follows every read that succeeds.
    project_->SnapshotInto(started_);
    RestoreSharedStateForTest(startedShared_, project_->Shared());
    startedCalendar_ = Calendar();
    startedHours_ = DefaultTimeUnitIsHours();
    startedStamps_ = project_->RecordStamps();
}

bool ProjectReadCheck::KeptStartedProject() {
    if (project_->RecordStamps() != startedStamps_) {
        if (!project_->Matches(started_)) {
            return false;
        }
        // The records are the started ones again: their new stamps name them from now on.
        startedStamps_ = project_->RecordStamps();
        return true;
    }
    return project_->EqualBesideRecords(startedShared_, startedCalendar_, startedHours_);
}

}  // namespace kv::test
