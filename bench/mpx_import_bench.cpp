// Importing another planner's large MPX files as a new subproject: one of 20,000 task records
// (the first 200 kept), 100 resources and two assignments a task; one of 10,000 resource records
// (the first 100 kept) and a task with two assignments.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/shared_state.h"
#include "bench/bench_program.h"
#include "files/mpx_import.h"

namespace {

using namespace kv;

constexpr int kTasks = 20000;
constexpr int kResources = 100;
constexpr int kManyResources = 10000;

// The tasks' assignments name the first kResources resources.
void WriteMpxFile(const std::filesystem::path& path, int resources, int tasks) {
    std::ofstream file(path, std::ios::binary);
    file << "MPX,Another Planner,4.0,ANSI\r\n"
            "60,ID,Name,Duration,Predecessors,Start,Finish\r\n"
            "40,ID,Name,Max Units,Standard Rate,Cost Per Use\r\n";
    for (int r = 1; r <= resources; ++r) {
        file << "50," << r << ",Resource " << r << ",1,$" << 10 + r << ".00/h,$0.00\r\n";
    }
    for (int t = 1; t <= tasks; ++t) {
        const int day = 11 + t % 3;
        file << "70," << t << ",Task number " << t << ",1d,\"" << (t > 1 ? t - 1 : 0) << "\",3/"
             << day << "/2024 08:00 AM,3/" << day << "/2024 05:00 PM\r\n"
             << "75," << 1 + t % kResources << ",1\r\n"
             << "75," << 1 + (t + 7) % kResources << ",1\r\n";
    }
}

void MeasureImportAsNewSubproject(benchmark::State& state, int resources, int tasks) {
    bench::BenchProgram program;
    const std::filesystem::path path = program.Folder() / "large.mpx";
    WriteMpxFile(path, resources, tasks);
    SharedState& shared = program.GetProgram().State();
    for (auto _ : state) {
        const Status imported = ImportMpxFile(path, shared.SubprojectCount);
        if (!imported.ok()) {
            state.SkipWithError(imported.error().c_str());
            break;
        }
        state.PauseTiming();
        shared.SubprojectCount = 1;
        shared.ResourceCount = 0;
        state.ResumeTiming();
    }
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
}

void BM_MpxImportAsNewSubproject(benchmark::State& state) {
    MeasureImportAsNewSubproject(state, kResources, kTasks);
}
BENCHMARK(BM_MpxImportAsNewSubproject)->Unit(benchmark::kMillisecond);

void BM_MpxImportOfManyResources(benchmark::State& state) {
    MeasureImportAsNewSubproject(state, kManyResources, 1);
}
BENCHMARK(BM_MpxImportOfManyResources)->Unit(benchmark::kMillisecond);

}  // namespace
