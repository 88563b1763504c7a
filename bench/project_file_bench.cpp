// Writing and reading the largest project: 100 subprojects of 200 tasks, each task with a
// three-line note, three predecessors (about one in ten an interlock), two resource
// assignments and two expenditures, and 200 label rows a subproject. Reports the file size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/shared_state.h"
#include "base/text_file.h"
#include "files/project_file_parser.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "tests/files/open_project.h"

namespace {

constexpr int kSubprojects = 100;
constexpr int kTasks = 200;

class LargestProject : public kv::test::OpenProject {
  public:
    LargestProject() {
        std::mt19937 random(11);
        std::vector<kv::test::SubprojectSpec> subprojects;
        for (int s = 1; s <= kSubprojects; ++s) {
            kv::test::SubprojectSpec subproject;
            subproject.name = "Subproject " + std::to_string(s);
            for (int t = 1; t <= kTasks; ++t) {
                kv::test::TaskSpec task =
                    kv::test::Task("Task " + std::to_string(t) + " of part " + std::to_string(s),
                                   static_cast<int16_t>(t - 1), static_cast<int16_t>(t % 7));
                task.start = Today() + t;
                task.days = 3;
                task.note =
                    "Check the drawings first.\r\nOrder the material a week ahead.\r\nCall the "
                    "site manager when done.";
                task.resources = 2;
                for (size_t k = 0; k < 3 && t > 3; ++k) {
                    const int link = 1 + static_cast<int>(random() % static_cast<unsigned>(t - 1));
                    const bool interlock = s > 1 && random() % 10 == 0;
                    const int other = 1 + static_cast<int>(random() % static_cast<unsigned>(s));
                    task.predecessors[k] =
                        static_cast<int16_t>(interlock ? 200 * other + link : link);
                }
                subproject.tasks.push_back(task);
                subproject.rows.push_back("Row " + std::to_string(t));
            }
            subprojects.push_back(std::move(subproject));
        }
        MakeProject("largest", subprojects);
    }
};

void BM_WriteLargestProject(benchmark::State& state) {
    LargestProject project;
    for (auto _ : state) {
        if (!kv::WriteProjectFile(project.ProjectPath()).ok()) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(project.ProjectPath())) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WriteLargestProject)->Unit(benchmark::kMillisecond);

// The text into values and their checks alone, without the work files.
void BM_ParseLargestProject(benchmark::State& state) {
    LargestProject project;
    if (!kv::WriteProjectFile(project.ProjectPath()).ok()) {
        state.SkipWithError("cannot write the project");
        return;
    }
    const std::string text = *kv::ReadWholeFile(project.ProjectPath());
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

// The whole read: parse, the work files, the resource list and a full reschedule.
void BM_ReadLargestProject(benchmark::State& state) {
    LargestProject project;
    if (!kv::WriteProjectFile(project.ProjectPath()).ok()) {
        state.SkipWithError("cannot write the project");
        return;
    }
    for (auto _ : state) {
        if (!kv::ReadProjectFile(project.ProjectPath(), 0).ok()) {
            state.SkipWithError("read failed");
            break;
        }
    }
}
BENCHMARK(BM_ReadLargestProject)->Unit(benchmark::kMillisecond);

}  // namespace
