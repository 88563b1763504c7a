#pragma once
// What both project file targets share: the form of an input, and a program holding a small
// open project whose reads that fail or are declined must leave it exactly as it was.
//
// An input is the project file, optionally followed by kResourceListMark and the resource
// list; without the mark the project has no resource list. An odd first byte imports the file
// after the open subprojects.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"
#include "base/record_file.h"
#include "files/project_file_parser.h"
#include "model/calendar/calendar_state.h"
#include "platform/message_box.h"
#include "tests/support/open_project.h"

namespace kv::test {

inline constexpr std::string_view kResourceListMark = "\n--- kv fuzz: resource list ---\n";

struct ProjectFileInput {
    std::string_view project;
    std::optional<std::string_view> resourceList;
    bool import = false;
};

ProjectFileInput SplitProjectFileInput(std::string_view input);

class ProjectReadCheck {
  public:
    // `boxes` answers what a read asks (the warning about a file in use).
    explicit ProjectReadCheck(MessageBoxService& boxes);

    // The limits the program's reader gives the parser for this input.
    ProjectFileLimits ReaderLimits(const ProjectFileInput& input);

    // Reads the input as the open project's file and its resource list. A read that fails or
    // is declined must leave the program as it was, or the process aborts. One that succeeds
    // has replaced the project, so the program starts again for the next input.
    void Read(const ProjectFileInput& input);

  private:
    void StartProgram();
    // Whether the open project is as started: work files whose stamps did not move hold the
    // started records, so then only the rest is compared, in place.
    bool KeptStartedProject();

    MessageBoxService& boxes_;
    std::unique_ptr<OpenProject> project_;
    // The open project as started; every read that fails must leave it so.
    std::string started_;
    SharedState startedShared_;
    CalendarState startedCalendar_;
    bool startedHours_ = false;
    std::vector<RecordFileStamp> startedStamps_;
};

}  // namespace kv::test
