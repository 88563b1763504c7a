/*
 * Pairs a copy of the network's links with the current stamps of the two files that hold its
 * records.
 */
#include "model/schedule/taken_records.h"

#include "model/tasks/work_files.h"

namespace kv {

TakenRecords TakenRecords::Of(const ScheduleNetwork& network) {
    TakenRecords taken{{}, {}, network.Links};
    taken.TakeStamps();
    return taken;
}

void TakenRecords::TakeStamps() {
    const WorkFileSet& all = Work().all;
    TasksStamp = all.tasks.file().Stamp();
    PredecessorsStamp = all.predecessors.file().Stamp();
}

}  // namespace kv
