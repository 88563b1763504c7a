// The whole-project passes over the largest project: 100 subprojects of 200 tasks, each task
// with three resource assignments and two expenditures, against full-length project lists.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "bench/current_task_for_benchmark.h"
#include "model/tasks/project_list_upkeep.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_store_state.h"
#include "model/tasks/work_files.h"

namespace {

// Gives the item a name of fixed width 30 and puts the rate in the first part of the pair with the
// second part 0, so two items made here differ only in name and that first part.
kv::CostItem Item(const std::string& name, int32_t rate) {
    return {1, kv::FixedText(name, 30), {rate, 0}, 0};
}

class LargestProject {
  public:
    // Writes the records straight into the work files. Each free function called here finds this
    // object's state because the three scopes are members, set up before this body runs. On
    // failure it returns early with ok_ false, and a benchmark must then not use the project.
    LargestProject() {
        folder_ = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
        // mkdtemp replaces the X's inside folder_ itself, so the string names the real folder
        // afterwards. The files are opened only if that succeeded.
        if (::mkdtemp(folder_.data()) == nullptr || !files_.Open(folder_)) {
            ok_ = false;
            return;
        }
        shared_.SubprojectCount = 100;
        for (int16_t k = 1; k <= 100; ++k) {
            // The list spells its names with a capital R and gives resource k the rate k, while
            // the tasks below say "resource" and carry the rate 5.
            shared_.ProjectResources[k] = Item("Resource " + std::to_string(k), k);
            shared_.CommonExpenditures[k] = Item("Job " + std::to_string(k), k);
        }
        // One place left in each list, so the sync looks at every item.
        shared_.ResourceCount = 99;
        shared_.CommonExpenditureCount = 99;
        for (int16_t s = 1; s <= 100; ++s) {
            shared_.SubprojectTable[s] = {kv::FixedText("Sub", 20), 200, 0};
            for (int t = 1; t <= 200; ++t) {
                kv::TaskResourceRecord record;
                record.NResources = 3;
                record.NExpenditures = 2;
                for (int a = 1; a <= 3; ++a) {
                    // Keeps the number within 1 to 99 and gives a task three different names: task
                    // 1 gets 3, 4 and 5, and task 97 gets 99, 1 and 2.
                    record.Resources[a] = Item("resource " + std::to_string((t + a) % 99 + 1), 5);
                }
                for (int e = 1; e <= 2; ++e) {
                    // The project list holds only "Job" names, so no "part" name of a task stands
                    // in it as written.
                    record.Expenditures[e] = Item("part " + std::to_string((t + e) % 99 + 1), 5);
                }
                // The same record number addresses the task in all four files.
                const int32_t number = kv::SlotRecordNumber(s, t);
                files_.all.tasks.Write(number, kv::TaskRecord{});
                files_.all.notes.Write(number, kv::NoteRecord{});
                files_.all.predecessors.Write(number, kv::PredecessorRecord{});
                files_.all.resources.Write(number, record);
            }
        }
        shared_.CurrentSubproject = 1;
        MakeTaskCurrentForBenchmark(shared_, 1);
        // Comes last, once the records and the table it may draw on are filled.
        kv::LoadSubproject(1);
    }
    ~LargestProject() {
        // The files are closed before their folder goes. The scopes still stand here, since
        // members are destroyed after this body.
        files_.CloseAndDelete();
        std::filesystem::remove_all(folder_);
    }
    bool ok() const { return ok_; }
    kv::SharedState& shared() { return shared_; }
    kv::TaskStoreState& store() { return store_; }

  private:
    std::string folder_;
    bool ok_ = true;
    kv::SharedState shared_;
    // Declared after the state it refers to, so it ends before that state is destroyed; the two
    // scopes below follow the same order.
    kv::SharedStateScope sharedScope_{shared_};
    kv::TaskStoreState store_;
    kv::TaskStoreScope storeScope_{store_};
    kv::WorkFiles files_;
    kv::WorkFilesScope filesScope_{files_};
};

void BM_ApplyResourceRatesToAllTasks(benchmark::State& state) {
    LargestProject project;
    if (!project.ok()) {
        state.SkipWithError("cannot open the work files");
        return;
    }
    for (auto _ : state) {
        // The project is built once, outside the timing. The first pass meets the rates as
        // written, later passes whatever the one before left.
        kv::ApplyResourceRatesToAllTasks();
    }
}
BENCHMARK(BM_ApplyResourceRatesToAllTasks)->Unit(benchmark::kMillisecond);

void BM_SyncTaskItemsWithProjectLists(benchmark::State& state) {
    LargestProject project;
    if (!project.ok()) {
        state.SkipWithError("cannot open the work files");
        return;
    }
    for (auto _ : state) {
        // Forgets the last refresh, so that every iteration walks every task.
        project.store().ListsSynced.reset();
        kv::SyncTaskItemsWithProjectLists();
    }
}
BENCHMARK(BM_SyncTaskItemsWithProjectLists)->Unit(benchmark::kMillisecond);

// Removes a name no task carries, so every iteration walks the same project.
void BM_RemoveResourceFromAllTasks(benchmark::State& state) {
    LargestProject project;
    if (!project.ok()) {
        state.SkipWithError("cannot open the work files");
        return;
    }
    project.shared().ProjectResources[100] = Item("Nobody", 1);
    // Raises the count from 99 so that it covers place 100, where "Nobody" has just replaced
    // "Resource 100".
    project.shared().ResourceCount = 100;
    for (auto _ : state) {
        kv::RemoveResourceFromAllTasks(100);
    }
}
BENCHMARK(BM_RemoveResourceFromAllTasks)->Unit(benchmark::kMillisecond);

}  // namespace
