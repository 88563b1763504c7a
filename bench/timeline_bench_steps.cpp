/*
 * Sets up and restores the state that timeline benchmarks work on. The window opens with fixed
 * options, a task is found by its grid row, and a snapshot of the current subproject's records is
 * taken once before the timed loop and written back after an edit. All of it works through the
 * shared state and the current work files, so a subproject must be loaded first.
 */
#include "bench/timeline_bench_steps.h"

#include "app/shared_state.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_state.h"

namespace kv::bench {

void ShowTimeline() {
    SharedState& shared = Shared();
    shared.Options.TaskNumberingStyle = 3;
    shared.Options.DisplaySummaryInformation = -1;
    // The mode, view and start date are set before the window opens on them.
    shared.Rows = RowMode::Tasks;
    shared.ViewKey = "TimeSheet-Month";
    shared.ViewStartDate = Platform().clock->Today();
    ShowTimelineWindow();
}

int GridRowOfTask(int16_t task) {
    const TimelineState& timeline = Timeline();
    for (int row = 1; row <= timeline.TimelineRowCount; ++row) {
        if (timeline.TimelineRows[static_cast<size_t>(row)].TaskNumber == task) {
            return row;
        }
    }
    return 0;
}

// The number of records may exceed the task count, so a slot that an insertion will fill is saved
// too.
SubprojectCopy::SubprojectCopy(int16_t tasks) : tasks_(tasks), taskCount_(Shared().TaskCount) {
    const WorkFileSet& current = Work().current;
    for (int16_t t = 1; t <= tasks_; ++t) {
        taskRecords_.push_back(current.tasks.Read(t));
        links_.push_back(current.predecessors.Read(t));
        notes_.push_back(current.notes.Read(t));
        resources_.push_back(current.resources.Read(t));
    }
}

void SubprojectCopy::Restore() const {
    WorkFileSet& current = Work().current;
    for (int16_t t = 1; t <= tasks_; ++t) {
        const auto at = static_cast<size_t>(t - 1);
        current.tasks.Write(t, taskRecords_[at]);
        current.predecessors.Write(t, links_[at]);
        current.notes.Write(t, notes_[at]);
        current.resources.Write(t, resources_[at]);
    }
    SharedState& shared = Shared();
    // The old count is back before the subproject is stored and the timeline refreshed.
    shared.TaskCount = taskCount_;
    StoreSubproject(shared.CurrentSubproject);
    NormalizeCellPositions();
    RefreshTimeline();
}

}  // namespace kv::bench
