#pragma once
// The check every import fuzz target makes: arbitrary bytes imported into a program that holds
// an open project, an odd first byte as a new subproject, else as the whole project. An import
// that fails must leave the work files, the program's variables, the calendar and the calendar
// file exactly as they were; one that succeeds has changed the project, so a program starts
// again for the next input.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/whole_file.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_state.h"
#include "platform/platform.h"
#include "tests/support/fuzz_support.h"
#include "tests/support/open_project.h"
#include "tests/support/test_program.h"

namespace kv::test {

class ImportCheck {
  public:
    using Importer = std::function<Status(const std::filesystem::path&, int16_t mode)>;

    ImportCheck(MessageBoxService& boxes, std::string extension, Importer importer)
        : boxes_(boxes), extension_(std::move(extension)), importer_(std::move(importer)) {
        StartProgram();
    }

    void Import(std::string_view input) {
        const std::filesystem::path path = project_->Folder() / ("input" + extension_);
        WriteInput(path, input);
        const bool asSubproject = !input.empty() && (input[0] & 1) != 0;
        const Status imported =
            importer_(path, asSubproject ? project_->Shared().SubprojectCount : int16_t{0});
        if (imported.ok()) {
            StartProgram();
            return;
        }
        if (project_->Snapshot() != started_ || CalendarNow() != startedCalendar_) {
            std::fprintf(stderr, "a failed import changed the open project: %s\n",
                         imported.error().c_str());
            std::abort();
        }
    }

  private:
    void StartProgram() {
        project_.reset();
        project_ = std::make_unique<OpenProject>(std::make_unique<TestProgram>());
        Platform().messageBox = &boxes_;
        TaskPlan second = Task("Build", 1, 1);
        second.predecessors = {1, 0, 0, 0, 0};
        project_->MakeProject("Plan", {{"House", {Task("Survey"), second}, {"Ground"}}});
        started_ = project_->Snapshot();
        startedCalendar_ = CalendarNow();
    }

    std::string CalendarNow() const {
        const CalendarState& calendar = Calendar();
        std::string text;
        for (const WeekdayEntry& day : calendar.WeekdayTable) {
            text += std::to_string(day.Weekend) + std::to_string(day.Part);
            for (size_t s = 0; s < 3; ++s) {
                text += day.Shifts.StartText[s] + std::to_string(day.Shifts.StartUnit[s]) +
                        day.Shifts.EndText[s] + std::to_string(day.Shifts.EndUnit[s]);
            }
        }
        for (const ShiftTime& time : calendar.StandardDaySaved) {
            text += time.Text + std::to_string(time.Unit);
        }
        const Result<std::string> file =
            ReadWholeFile(CalendarFilePath(project_->Shared().ProgramFolder));
        return text + (file.ok() ? *file : "");
    }

    MessageBoxService& boxes_;
    std::string extension_;
    Importer importer_;
    std::unique_ptr<OpenProject> project_;
    std::string started_;
    std::string startedCalendar_;
};

}  // namespace kv::test
