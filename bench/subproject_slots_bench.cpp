// Loading and storing a full subproject of 200 tasks and 200 label rows, each task with ten
// resource assignments. Each pass forgets which files the last copy left equal, so every pass
// copies as a switch between subprojects does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/shared_state.h"
#include "bench/current_task_for_benchmark.h"
#include "model/costs/usage_units.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_store_state.h"
#include "model/tasks/work_files.h"

namespace {

// Fills the current set of work files with one subproject and stores it in slot 7, so that loading
// has something to copy from the first pass on. The kv functions take only a slot number and no
// state, so each scope member follows the object it is given: members are built in this order and
// destroyed in reverse, and a scope never outlives its object.
class FullSubproject {
  public:
    FullSubproject() {
        folder_ = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
        // The folder must exist before the files are opened in it; when mkdtemp fails, Open is not
        // called.
        if (::mkdtemp(folder_.data()) == nullptr || !files_.Open(folder_)) {
            // The constructor does not throw, so a caller must ask ok() before it loads or stores
            // anything.
            ok_ = false;
            return;
        }
        shared_.TaskCount = 200;
        shared_.LabelRowCount = 200;
        MakeTaskCurrentForBenchmark(shared_, 1);
        for (int i = 1; i <= 200; ++i) {
            kv::TaskRecord task;
            task.ID = static_cast<int16_t>(i);
            // The remainders vary the records: task 10 gets duration 1 and unit 0.
            task.Duration = static_cast<int16_t>(i % 9);
            task.DurationUnits = static_cast<int16_t>(i % 5);
            files_.current.tasks.Write(i, task);
            kv::TaskResourceRecord resources;
            resources.NResources = 10;
            for (int a = 1; a <= 10; ++a) {
                // Assignments 1 to 7 use units 1 to 7, then 8, 9 and 10 use 0, 1 and 2.
                resources.UsageUnit[a] = a % 8;
                resources.UsageValue[a] = static_cast<float>(a);
            }
            files_.current.resources.Write(i, resources);
            // Default records, so that these files too have all 200 rows to copy.
            files_.current.notes.Write(i, kv::NoteRecord{});
            files_.current.predecessors.Write(i, kv::PredecessorRecord{});
            files_.current.labels.Write(i, kv::LabelRecord{});
        }
        kv::StoreSubproject(7);
    }
    ~FullSubproject() {
        // The files are closed before their folder is removed.
        files_.CloseAndDelete();
        std::filesystem::remove_all(folder_);
    }
    bool ok() const { return ok_; }
    void ForgetCopies() { store_.CurrentSetCopies = {}; }

  private:
    std::string folder_;
    bool ok_ = true;
    kv::SharedState shared_;
    kv::SharedStateScope sharedScope_{shared_};
    kv::TaskStoreState store_;
    kv::TaskStoreScope storeScope_{store_};
    kv::WorkFiles files_;
    kv::WorkFilesScope filesScope_{files_};
};

void BM_LoadSubproject(benchmark::State& state) {
    FullSubproject project;
    if (!project.ok()) {
        state.SkipWithError("cannot open the work files");
        return;
    }
    for (auto _ : state) {
        // Needed on each pass: files still marked as equal since the last copy would not be copied
        // again.
        project.ForgetCopies();
        kv::LoadSubproject(7);
    }
}
BENCHMARK(BM_LoadSubproject)->Unit(benchmark::kMicrosecond);

void BM_StoreSubproject(benchmark::State& state) {
    FullSubproject project;
    if (!project.ok()) {
        state.SkipWithError("cannot open the work files");
        return;
    }
    for (auto _ : state) {
        project.ForgetCopies();
        kv::StoreSubproject(7);
    }
}
BENCHMARK(BM_StoreSubproject)->Unit(benchmark::kMicrosecond);

}  // namespace
