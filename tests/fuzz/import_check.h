#pragma once
// The check every import fuzz target makes: arbitrary bytes imported into a program that holds
// an open project, an odd first byte as a new subproject, else as the whole project. An import
// that fails must leave the work files, the program's variables, the calendar and the calendar
// file exactly as they were; one that succeeds has changed them, and they are put back for the
// next input. Starting a program anew instead took most of each input's time.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"
#include "base/record_file.h"
#include "base/result.h"
#include "base/whole_file.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/default_time_unit.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "tests/support/current_task_for_test.h"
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
            PutBackStartedState();
            return;
        }
        ExpectStartedState("a failed import changed the open project: " + imported.error());
    }

  private:
    void StartProgram() {
        project_ = std::make_unique<OpenProject>(std::make_unique<TestProgram>());
        Platform().messageBox = &boxes_;
        TaskPlan second = Task("Build", 1, 1);
        second.predecessors = {1, 0, 0, 0, 0};
        project_->MakeProject("Plan", {{"House", {Task("Survey"), second}, {"Ground"}}});
        started_ = project_->Snapshot();
        RestoreSharedStateForTest(startedShared_, Shared());
        startedHours_ = DefaultTimeUnitIsHours();
        startedCalendarState_ = Calendar();
        startedCalendarFile_ = CalendarFileText();
        // Files of the same layout copy the records back as they are held, and compare them
        // so, without building a large record.
        const std::vector<RecordFile*> files = project_->RecordFiles();
        startedRecords_ = std::vector<RecordFile>(files.size());
        for (size_t f = 0; f < files.size(); ++f) {
            RecordFile& started = startedRecords_[f];
            const std::filesystem::path path =
                project_->Folder() / ("started_" + std::to_string(f) + ".dat");
            if (!started.Open(path, files[f]->recordLength())) {
                Abort("no file to keep the started records in");
            }
            started.SetBlankRecord(files[f]->blankRecord());
            started.CopyRecords(*files[f], 1, 1, files[f]->RecordCount());
        }
        TakeStartedStamps();
    }

    // A file whose stamp is still the one taken here holds the started records.
    void TakeStartedStamps() { startedStamps_ = project_->RecordStamps(); }

    void PutBackStartedState() {
        PutBackSharedState();
        if (!(Calendar() == startedCalendarState_)) {
            Calendar() = startedCalendarState_;
        }
        if (CalendarFileText() != startedCalendarFile_) {
            WriteInput(CalendarPath(), startedCalendarFile_);
        }
        const std::vector<RecordFile*> files = project_->RecordFiles();
        for (size_t f = 0; f < files.size(); ++f) {
            if (files[f]->Stamp() == startedStamps_[f]) {
                continue;
            }
            const RecordFile& started = startedRecords_[f];
            files[f]->Resize(started.RecordCount());
            files[f]->CopyRecords(started, 1, 1, started.RecordCount());
        }
        TakeStartedStamps();
        // What is put back is checked now and then, so that a state the list above misses shows.
        if (++putBack_ % 64 == 1) {
            ExpectWholeStartedState("putting the started project back missed a change");
        }
    }

    // The summary records are most of the variables and no import changes them: copying them
    // back, or comparing them, each time would cost more than the import. They stay, and the
    // check now and then would show a change.
    void PutBackSharedState() {
        SharedState& shared = Shared();
        std::vector<SummaryRecord> current;
        std::vector<SummaryRecord> started;
        current.swap(shared.SummaryRecords);
        started.swap(startedShared_.SummaryRecords);
        RestoreSharedStateForTest(shared, startedShared_);
        shared.SummaryRecords.swap(current);
        startedShared_.SummaryRecords.swap(started);
    }

    // Work files that kept their stamps are compared no further, the lists without encoding them.
    void ExpectStartedState(const std::string& problem) {
        if (project_->RecordStamps() != startedStamps_) {
            ExpectWholeStartedState(problem);
        } else if (!project_->EqualBesideRecords(startedShared_, startedCalendarState_,
                                                 startedHours_) ||
                   !CalendarKept()) {
            Abort(problem);
        }
    }

    void ExpectWholeStartedState(const std::string& problem) {
        if (!project_->Matches(started_) || !CalendarKept()) {
            Abort(problem);
        }
    }

    [[noreturn]] static void Abort(const std::string& problem) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }

    std::filesystem::path CalendarPath() const {
        return CalendarFilePath(project_->Shared().ProgramFolder);
    }

    std::string CalendarFileText() const {
        const Result<std::string> file = ReadWholeFile(CalendarPath());
        return file.ok() ? *file : "";
    }

    // The week, the committed standard day and the calendar file as they started.
    bool CalendarKept() const {
        const CalendarState& calendar = Calendar();
        return calendar.WeekdayTable == startedCalendarState_.WeekdayTable &&
               calendar.StandardDaySaved == startedCalendarState_.StandardDaySaved &&
               CalendarFileText() == startedCalendarFile_;
    }

    MessageBoxService& boxes_;
    std::string extension_;
    Importer importer_;
    std::unique_ptr<OpenProject> project_;
    std::string started_;
    SharedState startedShared_;
    bool startedHours_ = false;
    CalendarState startedCalendarState_;
    std::string startedCalendarFile_;
    std::vector<RecordFile> startedRecords_;
    std::vector<RecordFileStamp> startedStamps_;
    uint64_t putBack_ = 0;
};

}  // namespace kv::test
