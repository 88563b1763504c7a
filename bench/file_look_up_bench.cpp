// The look-up of a file by its name in any letter case, where the name is not there exactly and the
// folder is listed, in folders of 10, 1,000 and 20,000 files: a name alone, and a project file's
// pair where it has no resource list beside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/file_names.h"
#include "files/project_paths.h"

namespace {

// A folder of `files` files beside Plan.prm, made once per size.
class FolderOfFiles {
  public:
    explicit FolderOfFiles(int64_t files) {
        std::string folder = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
        if (::mkdtemp(folder.data()) != nullptr) {
            folder_ = folder;
        }
        std::ofstream(folder_ / "Plan.prm") << "";
        char name[48];
        for (int64_t i = 1; i < files; ++i) {
            std::snprintf(name, sizeof name, "Other file %06lld.txt", static_cast<long long>(i));
            std::ofstream(folder_ / name) << "";
        }
    }
    ~FolderOfFiles() { std::filesystem::remove_all(folder_); }
    FolderOfFiles(const FolderOfFiles&) = delete;
    FolderOfFiles& operator=(const FolderOfFiles&) = delete;
    const std::filesystem::path& path() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

void BM_LookUpOfANameNotThere(benchmark::State& state) {
    const FolderOfFiles folder(state.range(0));
    for (auto _ : state) {
        auto found = kv::FindFileIgnoringCase(folder.path(), "Plan.rsc");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LookUpOfANameNotThere)->Arg(10)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_PairOfAProjectFileWithoutItsList(benchmark::State& state) {
    const FolderOfFiles folder(state.range(0));
    kv::FilePathParts project;
    project.Folder = folder.path().string() + "/";
    project.Name = "Plan";
    project.Extension = "prm";
    for (auto _ : state) {
        auto found = kv::FindProjectFiles(project);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PairOfAProjectFileWithoutItsList)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
