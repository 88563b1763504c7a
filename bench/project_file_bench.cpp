// Writing and reading the largest project: 100 subprojects of 200 tasks, each task with a
// three-line note, three predecessors (about one in ten an interlock), two resource
// assignments and two expenditures, and 200 label rows a subproject. Reports the file size,
// and for the first read the peak memory. The read, the first save and the save with backups
// also run on the largest project of the other benchmarks with its resource list and three
// assignments a task of every kind of usage (bench/largest_project), as an open leaves it.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/shared_state.h"
#include "base/cp1252.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/text_file.h"
#include "bench/bench_program.h"
#include "bench/current_task_for_benchmark.h"
#include "bench/largest_project.h"
#include "files/backup_archives.h"
#include "files/project_file_parser.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

namespace {

using namespace kv;

constexpr int kSubprojects = 100;
constexpr int kTasks = 200;

// Every run of this program reports the same counters, so that its CSV has one header.
void ReportFileSize(benchmark::State& state, const std::filesystem::path& file) {
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = 0;
}

// The largest project, written straight into the work files of a program of its own.
class LargestProject {
  public:
    LargestProject() {
        SharedState& shared = program_.GetProgram().State();
        WorkFiles& work = program_.GetProgram().Files();
        const double today = DayNumberFromDate(2024, 3, 15);
        shared.VersionText = "7.4";
        shared.ProjectName = "largest";
        shared.ProjectFile = {program_.Folder().string() + "/", "largest", "prm", "OK   "};
        shared.SubprojectCount = kSubprojects;
        shared.ProjectStartDate = today;
        std::mt19937 random(11);
        for (int s = 1; s <= kSubprojects; ++s) {
            const auto slot = static_cast<size_t>(s);
            const std::string name = "Subproject " + std::to_string(s);
            shared.SubprojectSaveFlags[slot] = -1;
            shared.SubprojectListPosition[slot] = static_cast<int16_t>(s);
            shared.SubprojectAtPosition[slot] = static_cast<int16_t>(s);
            shared.SubprojectTable[slot] = {FixedText(name, 20), kTasks, kTasks};
            shared.SummaryRecords[slot].Title = FixedText(name + " title", 75);
            shared.SummaryRecords[slot].Comments = FixedText("About " + name, 2000);
            for (int t = 1; t <= kTasks; ++t) {
                const int32_t record = SlotRecordNumber(s, t);
                TaskRecord task;
                task.ID = static_cast<int16_t>(t);
                task.Description =
                    FixedText("Task " + std::to_string(t) + " of part " + std::to_string(s), 75);
                task.Row = static_cast<int16_t>(t - 1);
                task.Col = static_cast<int16_t>(t % 7);
                task.Start = today + t;
                task.End = task.Start + 2;
                task.EndUnit = 31;
                task.Duration = 3;
                work.all.tasks.Write(record, task);
                PredecessorRecord predecessors;
                for (size_t k = 1; k <= 3 && t > 3; ++k) {
                    const int link = 1 + static_cast<int>(random() % static_cast<unsigned>(t - 1));
                    const bool interlock = s > 1 && random() % 10 == 0;
                    const int other = 1 + static_cast<int>(random() % static_cast<unsigned>(s));
                    predecessors.words[k] =
                        static_cast<int16_t>(interlock ? 200 * other + link : link);
                }
                work.all.predecessors.Write(record, predecessors);
                work.all.notes.Write(
                    record, NoteRecord{FixedText("Check the drawings first.\r\nOrder the material "
                                                 "a week ahead.\r\nCall the site manager when "
                                                 "done.",
                                                 1000)});
                TaskResourceRecord resources;
                resources.NResources = 2;
                resources.NExpenditures = 2;
                resources.PercentComplete = 25;
                for (int r = 1; r <= 2; ++r) {
                    resources.UsageFactor[r] = 1;
                    resources.UsageValue[r] = 1;
                    resources.UsageUnit[r] = 1;
                    resources.Resources[r] = {
                        2, FixedText("Crew " + std::to_string(r), 30), {20 + r, 50}, 0};
                    resources.Expenditures[r] = {
                        3, FixedText("Part " + std::to_string(r), 30), {r, 5}, 0};
                }
                work.all.resources.Write(record, resources);
                LabelRecord label;
                label.level = 1;
                label.d1 = static_cast<int16_t>(t);
                label.label = FixedText("Row " + std::to_string(t), 60);
                work.all.labels.Write(record, label);
            }
        }
        shared.CurrentSubproject = 1;
        MakeTaskCurrentForBenchmark(shared, 1);
        LoadSubproject(1);
    }

    std::filesystem::path ProjectPath() { return program_.Folder() / "largest.prm"; }
    // The backup rotation tells its failures in a message box.
    size_t MessagesShown() { return program_.Windows().messageBoxes.Shown().size(); }

  private:
    bench::BenchProgram program_;
};

// bench::LargestProject with its resources, as an open leaves it: named after its file, every
// subproject to be saved, no task current.
class LargestProjectWithResources {
  public:
    LargestProjectWithResources() {
        SharedState& shared = Shared();
        shared.VersionText = "7.4";
        shared.ProjectName = "largest";
        shared.ProjectFile = {project_.Program().Folder().string() + "/", "largest", "prm",
                              "OK   "};
        std::fill_n(shared.SubprojectSaveFlags.begin() + 1, bench::LargestProject::kSubprojects,
                    int16_t{-1});
        MakeTaskCurrentForBenchmark(shared, 0);
    }

    std::filesystem::path ProjectPath() { return project_.Program().Folder() / "largest.prm"; }
    size_t MessagesShown() { return project_.Program().Windows().messageBoxes.Shown().size(); }

  private:
    bench::LargestProject project_{bench::LargestProjectItems::Resources};
};

// Registers the benchmark of each project, in milliseconds, as the program starts: the list keeps
// the order of this file.
bool RegisterForBothProjects(void (*plain)(benchmark::State&), const char* plainName,
                             void (*withResources)(benchmark::State&),
                             const char* withResourcesName) {
    benchmark::RegisterBenchmark(plainName, plain)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(withResourcesName, withResources)->Unit(benchmark::kMillisecond);
    return true;
}

// A first save: no pair there yet.
template <class Project>
void BM_WriteLargestProject(benchmark::State& state) {
    Project project;
    const ProjectFiles files = ProjectFilesOf(Shared().ProjectFile);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(files.project);
        std::filesystem::remove(files.resourceList);
        state.ResumeTiming();
        if (!WriteProjectFile(files).ok()) {
            state.SkipWithError("write failed");
            break;
        }
    }
    ReportFileSize(state, project.ProjectPath());
}
const bool kWriteLargestProjectRegistered = RegisterForBothProjects(
    BM_WriteLargestProject<LargestProject>, "BM_WriteLargestProject",
    BM_WriteLargestProject<LargestProjectWithResources>, "BM_WriteLargestProjectWithResources");

// A save over the pair that the save before it wrote, as every save after the first is.
void BM_ReplaceLargestProject(benchmark::State& state) {
    LargestProject project;
    const ProjectFiles files = ProjectFilesOf(Shared().ProjectFile);
    if (!WriteProjectFile(files).ok()) {
        state.SkipWithError("cannot write the project");
        return;
    }
    for (auto _ : state) {
        if (!WriteProjectFile(files).ok()) {
            state.SkipWithError("write failed");
            break;
        }
    }
    ReportFileSize(state, project.ProjectPath());
}
BENCHMARK(BM_ReplaceLargestProject)->Unit(benchmark::kMillisecond);

// The text into values and their checks alone, without the work files.
void BM_ParseLargestProject(benchmark::State& state) {
    LargestProject project;
    if (!WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok()) {
        state.SkipWithError("cannot write the project");
        return;
    }
    const std::string text = *ReadWholeFile(project.ProjectPath());
    for (auto _ : state) {
        Result<ProjectFileReading> read = ParseProjectFile(text, {});
        if (!read.ok()) {
            state.SkipWithError(read.error().c_str());
            break;
        }
        benchmark::DoNotOptimize(read);
    }
    ReportFileSize(state, project.ProjectPath());
}
BENCHMARK(BM_ParseLargestProject)->Unit(benchmark::kMillisecond);

// Writes the largest project to path in a child process, so that this one never holds it and
// its peak memory is that of the reads alone.
template <class Project>
bool WriteLargestProjectApart(const std::filesystem::path& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        Project project;
        // The resource list goes beside the file the project record names.
        Shared().ProjectFile.Folder = Cp1252FromUtf8(path.parent_path().string()) + "/";
        Shared().ProjectFile.Name = Cp1252FromUtf8(path.stem().string());
        ::_exit(WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Starts a new measure of this process's peak resident memory.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident memory since the last reset, in MB.
double PeakMemoryMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// What a user waits for at a first open: parse, the work files, the resource list and a full
// reschedule, into a program just started (its start is not timed). Reports the largest peak
// memory of a program's start and read.
template <class Project>
void BM_ReadLargestProject(benchmark::State& state) {
    const bench::BenchProgram folder;
    const std::filesystem::path path = folder.Folder() / "largest.prm";
    if (!WriteLargestProjectApart<Project>(path)) {
        state.SkipWithError("cannot write the project");
        return;
    }
    double peakMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ::malloc_trim(0);
        ResetPeakMemory();
        auto program = std::make_unique<bench::BenchProgram>();
        state.ResumeTiming();
        const bool read = ReadProjectFile(path, 0).ok();
        state.PauseTiming();
        peakMB = std::max(peakMB, PeakMemoryMB());
        program.reset();
        state.ResumeTiming();
        if (!read) {
            state.SkipWithError("read failed");
            break;
        }
    }
    ReportFileSize(state, path);
    state.counters["peak_MB"] = peakMB;
}
const bool kReadLargestProjectRegistered = RegisterForBothProjects(
    BM_ReadLargestProject<LargestProject>, "BM_ReadLargestProject",
    BM_ReadLargestProject<LargestProjectWithResources>, "BM_ReadLargestProjectWithResources");

// A save with its backups, as File > Save makes it: the project over its file, then the rotation
// of the backup copies, with the ten generations that ten saves before it left.
template <class Project>
void BM_SaveLargestProjectWithBackups(benchmark::State& state) {
    Project project;
    const auto save = [&] {
        const bool written = WriteProjectFile(ProjectFilesOf(Shared().ProjectFile)).ok();
        const size_t shown = project.MessagesShown();
        RotateBackupArchives(2);
        return written && project.MessagesShown() == shown;
    };
    for (int earlier = 0; earlier < 10; ++earlier) {
        if (!save()) {
            state.SkipWithError("an earlier save failed");
            return;
        }
    }
    for (auto _ : state) {
        if (!save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    ReportFileSize(state, project.ProjectPath());
}
const bool kSaveLargestProjectWithBackupsRegistered = RegisterForBothProjects(
    BM_SaveLargestProjectWithBackups<LargestProject>, "BM_SaveLargestProjectWithBackups",
    BM_SaveLargestProjectWithBackups<LargestProjectWithResources>,
    "BM_SaveLargestProjectWithResourcesWithBackups");

}  // namespace
