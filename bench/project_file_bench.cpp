// Writing and reading the largest project: 100 subprojects of 200 tasks, each task with a
// note, three predecessors (one in ten an interlock), two resource assignments and one
// expenditure, and 200 label rows a subproject. Reports the size of the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "files/files_state.h"
#include "files/project_file_parser.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "model/calendar/calendar_state.h"
#include "model/schedule/schedule_state.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_store_state.h"
#include "model/tasks/work_files.h"
#include "tests/support/test_program.h"

namespace {

constexpr int kSubprojects = 100;
constexpr int kTasks = 200;

class LargestProject {
  public:
    LargestProject() {
        kv::SharedState& shared = kv::Shared();
        shared.ProgramFolder = program_.Folder();
        ok_ = work_.Open(program_.Folder()).ok();
        shared.VersionText = "7.4";
        shared.ProjectName = "largest";
        shared.ProjectFile = {program_.Folder().string() + "/", "largest", "prm", "OK   "};
        shared.SubprojectCount = kSubprojects;
        const double start = kv::DayNumberFromDate(2024, 3, 18);
        shared.ProjectStartDate = start;
        std::mt19937 random(11);
        for (int s = 1; s <= kSubprojects; ++s) {
            shared.SubprojectTable[static_cast<size_t>(s)] = {
                kv::FixedText("Subproject " + std::to_string(s), 20), kTasks, kTasks};
            shared.SubprojectListPosition[static_cast<size_t>(s)] = static_cast<int16_t>(s);
            shared.SubprojectSaveFlags[static_cast<size_t>(s)] = -1;
            shared.SummaryRecords[static_cast<size_t>(s)].Title =
                kv::FixedText("Subproject " + std::to_string(s), 75);
            for (int t = 1; t <= kTasks; ++t) {
                const int32_t record = kv::SlotRecordNumber(s, t);
                kv::TaskRecord task;
                task.ID = static_cast<int16_t>(t);
                task.Description = kv::FixedText("Task " + std::to_string(t) + " of part " +
                                                     std::to_string(s),
                                                 75);
                task.Row = static_cast<int16_t>(t - 1);
                task.Col = static_cast<int16_t>(t % 7);
                task.Start = start + t;
                task.End = start + t + 2;
                task.EndUnit = 31;
                task.Duration = 3;
                work_.all.tasks.Write(record, task);
                kv::PredecessorRecord predecessors;
                for (size_t k = 1; k <= 3 && t > 3; ++k) {
                    bool interlock = s > 1 && random() % 10 == 0;
                    int link = 1 + static_cast<int>(random() % static_cast<unsigned>(t - 1));
                    predecessors.words[k] = static_cast<int16_t>(
                        interlock ? 200 * (1 + static_cast<int>(random()) % (s - 1)) + link : link);
                }
                work_.all.predecessors.Write(record, predecessors);
                work_.all.notes.Write(
                    record, kv::NoteRecord{kv::FixedText("Check the drawings first.\r\nOrder "
                                                         "the material a week ahead.\r\nCall "
                                                         "the site manager when done.",
                                                         1000)});
                kv::TaskResourceRecord resources;
                resources.NResources = 2;
                resources.NExpenditures = 1;
                resources.PercentComplete = static_cast<int16_t>(t % 101);
                for (int a = 1; a <= 2; ++a) {
                    resources.UsageFactor[a] = 0.5f * a;
                    resources.UsageValue[a] = 50.0f * a;
                    resources.UsageUnit[a] = 2;
                    resources.Resources[a] = {2, kv::FixedText("Crew " + std::to_string(a), 30),
                                              {25, 50}, 0};
                }
                resources.Expenditures[1] = {12.5f, kv::FixedText("Concrete", 30), {9, 99}, 0};
                work_.all.resources.Write(record, resources);
                kv::LabelRecord label;
                label.level = 1;
                label.d1 = static_cast<int16_t>(t);
                label.label = kv::FixedText("Row " + std::to_string(t), 60);
                work_.all.labels.Write(record, label);
            }
        }
        shared.CurrentSubproject = 1;
        shared.CurrentTask = 1;
        kv::LoadSubproject(1);
    }
    ~LargestProject() { work_.CloseAndDelete(); }

    bool ok() const { return ok_; }
    std::filesystem::path Path() const { return program_.Folder() / "largest.prm"; }

  private:
    kv::test::TestProgram program_;
    kv::WorkFiles work_;
    kv::WorkFilesScope workScope_{work_};
    kv::TaskStoreState taskStore_;
    kv::TaskStoreScope taskStoreScope_{taskStore_};
    kv::CalendarState calendar_;
    kv::CalendarStateScope calendarScope_{calendar_};
    kv::ScheduleState schedule_;
    kv::ScheduleStateScope scheduleScope_{schedule_};
    kv::FilesState files_;
    kv::FilesStateScope filesScope_{files_};
    bool ok_ = false;
};

void BM_WriteLargestProject(benchmark::State& state) {
    LargestProject project;
    if (!project.ok()) {
        state.SkipWithError("cannot open the work files");
        return;
    }
    for (auto _ : state) {
        if (!kv::WriteProjectFile(project.Path()).ok()) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(project.Path())) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WriteLargestProject)->Unit(benchmark::kMillisecond);

void BM_ParseLargestProject(benchmark::State& state) {
    LargestProject project;
    if (!project.ok() || !kv::WriteProjectFile(project.Path()).ok()) {
        state.SkipWithError("cannot write the project");
        return;
    }
    std::string text = *kv::ReadWholeFile(project.Path());
    for (auto _ : state) {
        kv::Result<kv::ProjectFileReading> read = kv::ParseProjectFile(text, {});
        if (!read.ok()) {
            state.SkipWithError(read.error().c_str());
            break;
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ParseLargestProject)->Unit(benchmark::kMillisecond);

void BM_ReadLargestProject(benchmark::State& state) {
    LargestProject project;
    if (!project.ok() || !kv::WriteProjectFile(project.Path()).ok()) {
        state.SkipWithError("cannot write the project");
        return;
    }
    for (auto _ : state) {
        if (!kv::ReadProjectFile(project.Path(), 0).ok()) {
            state.SkipWithError("read failed");
            break;
        }
    }
}
BENCHMARK(BM_ReadLargestProject)->Unit(benchmark::kMillisecond);

}  // namespace
