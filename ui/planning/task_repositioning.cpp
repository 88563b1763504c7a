/*
 * Moves the tasks of the current subproject to columns that follow their dependencies, by repeated
 * passes over the records. AssignDepthColumns first fixes the left neighbour of each task, then
 * places a task once that neighbour and its predecessors have a depth, and writes to the work
 * files only after the passes end. Until then the depths live in a vector indexed by record
 * number, so the task records read along the way still hold the old columns.
 */
#include "ui/planning/task_repositioning.h"

#include <algorithm>

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "model/tasks/work_files.h"
#include "ui/planning/cell_selection.h"

namespace kv {

namespace {

constexpr int16_t kNotPlaced = -1;

// The value 0 stands for no task and is ready at once. The TaskCount test comes before the lookup
// because depths has only TaskCount + 1 entries.
bool IsReady(int16_t value, const std::vector<int16_t>& depths) {
    return value == 0 || (value <= Shared().TaskCount && depths[value] != kNotPlaced);
}

bool PredecessorsPlaced(const PredecessorRecord& predecessors, const std::vector<int16_t>& depths) {
    for (const int16_t value : predecessors.Slots()) {
        // Tasks of other subprojects hold nobody back.
        if (value > 0 && value <= 200 && !IsReady(value, depths)) {
            return false;
        }
    }
    return true;
}

int CountPredecessors(const PredecessorRecord& predecessors) {
    return static_cast<int>(std::count_if(predecessors.Slots().begin(), predecessors.Slots().end(),
                                          [](int16_t value) { return value > 0; }));
}

}  // namespace

int16_t FindLeftNeighbour(int16_t task) {
    WorkFiles& work = Work();
    const TaskRecord own = work.current.tasks.Read(task);
    int16_t neighbour = 0;
    int16_t neighbourColumn = 0;
    for (int16_t other = 1; other <= Shared().TaskCount; ++other) {
        if (other == task) {
            continue;
        }
        const TaskRecord candidate = work.current.tasks.Read(other);
        // The strict comparison keeps the lower record number among equal columns. For a task at
        // column 5 with others in its row at 2, 4 and 7, the one at 4 wins.
        if (candidate.Row == own.Row && candidate.Col <= own.Col &&
            (neighbour == 0 || candidate.Col > neighbourColumn)) {
            neighbour = other;
            neighbourColumn = candidate.Col;
        }
    }
    return neighbour;
}

int16_t ComputeDepth(int16_t task, bool noPredecessors, int16_t leftNeighbour,
                     const std::vector<int16_t>& depths) {
    if (noPredecessors && leftNeighbour == 0) {
        return Work().current.tasks.Read(task).Col;
    }
    // Starting from 0 makes 1 the smallest result here, for example when the only predecessors lie
    // outside the subproject. Predecessors at depths 2 and 5 with a left neighbour at 3 give 6.
    int16_t deepest = 0;
    const PredecessorRecord predecessors = Work().current.predecessors.Read(task);
    for (const int16_t value : predecessors.Slots()) {
        if (value >= 1 && value <= Shared().TaskCount) {
            deepest = std::max(deepest, depths[value]);
        }
    }
    if (leftNeighbour > 0) {
        deepest = std::max(deepest, depths[leftNeighbour]);
    }
    return static_cast<int16_t>(deepest + 1);
}

bool AssignDepthColumns() {
    SharedState& shared = Shared();
    WorkFiles& work = Work();
    const int16_t count = shared.TaskCount;
    std::vector<int16_t> leftNeighbours(count + 1, 0);
    for (int16_t t = 1; t <= count; ++t) {
        leftNeighbours[t] = FindLeftNeighbour(t);
    }
    std::vector<int16_t> depths(count + 1, kNotPlaced);
    int placed = 0;
    int last = 0;
    bool allPlaced = false;
    // Depths count at once within a pass, so a task can follow a lower-numbered one in the same
    // pass. If 1 waits for 2 and 2 waits for 3, three passes are needed. A pass that adds nothing
    // ends the loop, since the next would find the same state.
    while (true) {
        for (int16_t t = 1; t <= count; ++t) {
            if (depths[t] != kNotPlaced) {
                continue;
            }
            const PredecessorRecord predecessors = work.current.predecessors.Read(t);
            const int16_t left = leftNeighbours[t];
            const bool none = CountPredecessors(predecessors) == 0;
            if (IsReady(left, depths) && (none || PredecessorsPlaced(predecessors, depths))) {
                depths[t] = ComputeDepth(t, none, left, depths);
                ++placed;
            }
        }
        if (placed == count) {
            allPlaced = true;
            break;
        }
        if (placed == last) {
            break;
        }
        last = placed;
    }
    const int16_t lastColumn = static_cast<int16_t>(shared.MaxColumns - 1);
    // Columns count from 0: with MaxColumns 50, depth 49 fits and a single 50 rejects the whole
    // placement. Entry 0 and unplaced tasks hold -1 and cannot fail the test.
    const bool fits = std::none_of(depths.begin(), depths.end(),
                                   [lastColumn](int16_t depth) { return depth > lastColumn; });
    // The mark word holds each placed task's column until the next whole-project pass.
    for (int16_t t = 1; t <= count; ++t) {
        const int16_t depth = fits ? depths[t] : kNotPlaced;
        PredecessorRecord predecessors = work.current.predecessors.Read(t);
        predecessors.words[PredecessorRecord::kMarkWord] = depth;
        work.current.predecessors.Write(t, predecessors);
        if (depth != kNotPlaced) {
            TaskRecord task = work.current.tasks.Read(t);
            task.Col = depth;
            work.current.tasks.Write(t, task);
        }
    }
    SelectCurrentTaskCell();
    return allPlaced && fits;
}

void RepositionTasks(int16_t mode) {
    F_MAIN1Form& form = F_MAIN1();
    form.SetMousePointer(MousePointer::Hourglass);
    if (!form.m1_AutoReposition.Checked() || mode != 1) {
        return;
    }
    static_cast<void>(AssignDepthColumns());
}

}  // namespace kv
