// 20,000 task-sized records written and read back at random, then flushed to disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "base/record_file.h"

namespace {

// Opening and closing the file are timed along with the accesses; making and removing the folder
// is not.
void BM_RecordFileRandomAccess(benchmark::State& state) {
    constexpr int kRecords = 20000;
    constexpr size_t kLength = 123;
    std::string folder = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    // The fixed seed repeats the same sequence of record numbers in every run of the program.
    std::mt19937 random(42);
    // Numbers are drawn with repeats, so one round of writes misses a given record with a chance
    // of about 37%, and reads also ask for records that round did not write.
    std::uniform_int_distribution<int> pick(1, kRecords);
    std::string record(kLength, 'x');
    for (auto _ : state) {
        kv::RecordFile file;
        if (!file.Open(std::filesystem::path(folder) / "bench.dat", kLength)) {
            state.SkipWithError("open failed");
            break;
        }
        for (int i = 0; i < kRecords; ++i) {
            record[0] = static_cast<char>(i);
            file.Put(pick(random), record);
        }
        size_t checksum = 0;
        for (int i = 0; i < kRecords; ++i) {
            checksum += static_cast<unsigned char>(file.Get(pick(random))[0]);
        }
        benchmark::DoNotOptimize(checksum);
        // Leaves the loop by break, not return, so that the folder is still removed.
        if (!file.Close()) {
            state.SkipWithError("close failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecordFileRandomAccess)->Unit(benchmark::kMillisecond);

}  // namespace
