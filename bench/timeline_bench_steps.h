#pragma once
// What the timeline window's benchmarks share: the grid row of a task, and a copy of the current
// subproject's records to put back after each edit.

#include <cstdint>
#include <vector>

#include "records/cost_records.h"
#include "records/task_records.h"

namespace kv::bench {

// The timeline window in the task mode with the outline shown, a month's chart from today.
void ShowTimeline();

// The timeline grid's row that shows the task, 0 for none.
int GridRowOfTask(int16_t task);

// The current subproject's first `tasks` records of each kind and its task count.
class SubprojectCopy {
  public:
    explicit SubprojectCopy(int16_t tasks);
    // The records and count put back, the subproject stored and the timeline refreshed.
    void Restore() const;

  private:
    int16_t tasks_;
    int16_t taskCount_;
    std::vector<TaskRecord> taskRecords_;
    std::vector<PredecessorRecord> links_;
    std::vector<NoteRecord> notes_;
    std::vector<TaskResourceRecord> resources_;
};

}  // namespace kv::bench
