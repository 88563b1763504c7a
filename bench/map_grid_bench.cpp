// The map grid of the largest subproject: 200 tasks on 20 rows of 10 columns, each with five
// predecessors further left, routed with the change log and with full copies of the grid.
#include <benchmark/benchmark.h>

#include <random>

#include "app/shared_state.h"
#include "bench/bench_program.h"
#include "model/planning/label_rows.h"
#include "model/planning/map_grid.h"
#include "model/tasks/work_files.h"

namespace {

using namespace kv;

void MakeSubproject() {
    // The fixed seed gives both benchmarks the same links, so their times differ only by how the
    // grid is built.
    std::mt19937 random(200);
    SharedState& shared = Shared();
    shared.TaskCount = 200;
    for (int16_t task = 1; task <= 200; ++task) {
        TaskRecord record;
        record.ID = task;
        record.Row = static_cast<int16_t>((task - 1) / 10);
        record.Col = static_cast<int16_t>((task - 1) % 10);
        Work().current.tasks.Write(task, record);
        PredecessorRecord links;
        // Column 0 has nothing to its left, and its zero Col would make the modulo below divide by
        // zero.
        if (record.Col > 0) {
            for (int16_t& value : links.Slots()) {
                const int row = static_cast<int>(random() % 20);
                const int column = static_cast<int>(random() % record.Col);
                // Row 3, column 4 is task 3 * 10 + 4 + 1 = 35. The column is lower than the task's
                // own, so links cannot form a cycle, though two slots may name the same task.
                value = static_cast<int16_t>(row * 10 + column + 1);
            }
        }
        Work().current.predecessors.Write(task, links);
    }
    shared.UsedColumnCount = MaxTaskColumn();
    UpdateUsedRowCount();
}

void BM_MapGridChangeLog(benchmark::State& state) {
    // The program and its subproject are set up outside the timed loop, so only the building of
    // the grid is measured.
    bench::BenchProgram program;
    MakeSubproject();
    for (auto _ : state) {
        BuildMapGrid();
    }
}
BENCHMARK(BM_MapGridChangeLog)->Unit(benchmark::kMillisecond);

void BM_MapGridFullCopies(benchmark::State& state) {
    bench::BenchProgram program;
    MakeSubproject();
    for (auto _ : state) {
        BuildMapGridWithFullCopies();
    }
}
BENCHMARK(BM_MapGridFullCopies)->Unit(benchmark::kMillisecond);

}  // namespace
