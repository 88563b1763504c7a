// Importing another planner's large MPX files as a new subproject: one of 20,000 task records
// (the first 200 kept), 100 resources and two assignments a task; one of 10,000 resource records
// (the first 100 kept) and a task with two assignments; one of those resources and 200 tasks.
// Each reports the most heap an import held above what was held before it.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "app/shared_state.h"
#include "bench/bench_program.h"
#include "files/mpx_import.h"

namespace {

// The heap is counted through this program's operator new and delete, as the resident size
// hangs on what the allocator keeps from earlier runs.
size_t heapHeld = 0;
size_t heapPeak = 0;

}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(std::max<std::size_t>(size, 1));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    heapHeld += malloc_usable_size(block);
    heapPeak = std::max(heapPeak, heapHeld);
    return block;
}

// The block came from malloc, though g++ reads it as one of the standard operator new.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* block) noexcept {
    heapHeld -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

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
    size_t heapRise = 0;
    for (auto _ : state) {
        const size_t heldBefore = heapHeld;
        heapPeak = heapHeld;
        const Status imported = ImportMpxFile(path, shared.SubprojectCount);
        if (!imported.ok()) {
            state.SkipWithError(imported.error().c_str());
            break;
        }
        state.PauseTiming();
        heapRise = std::max(heapRise, heapPeak - heldBefore);
        shared.SubprojectCount = 1;
        shared.ResourceCount = 0;
        state.ResumeTiming();
    }
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
    state.counters["heap_rise_MB"] = static_cast<double>(heapRise) / (1024.0 * 1024.0);
}

void BM_MpxImportAsNewSubproject(benchmark::State& state) {
    MeasureImportAsNewSubproject(state, kResources, kTasks);
}
BENCHMARK(BM_MpxImportAsNewSubproject)->Unit(benchmark::kMillisecond);

void BM_MpxImportOfManyResources(benchmark::State& state) {
    MeasureImportAsNewSubproject(state, kManyResources, 1);
}
BENCHMARK(BM_MpxImportOfManyResources)->Unit(benchmark::kMillisecond);

void BM_MpxImportOfManyResourcesAndTasks(benchmark::State& state) {
    MeasureImportAsNewSubproject(state, kManyResources, 200);
}
BENCHMARK(BM_MpxImportOfManyResourcesAndTasks)->Unit(benchmark::kMillisecond);

}  // namespace
