#include "model/schedule/taken_records.h"

#include <bit>

#include "model/tasks/work_files.h"

namespace kv {

TaskRunFields TaskRunFields::Of(const TaskRecord& task) {
    auto bits = [](double value) { return std::bit_cast<uint64_t>(value); };
    return {
        {bits(task.Start), bits(task.End), bits(task.ProgressDate)},
        {task.ID, task.Row, task.Col, task.StartUnit, task.EndUnit, task.ProgressUnit,
         task.Duration, task.DurationUnits, task.Critical, task.Important, task.Asap, task.Late}};
}

TakenRecords TakenRecords::Of(const ScheduleNetwork& network) {
    TakenRecords taken{{}, {}, std::vector<TaskRunFields>(network.Tasks.size()), network.Links};
    taken.TakeStamps();
    network.ForEachTask(
        [&](int32_t record) { taken.Tasks[record] = TaskRunFields::Of(network.Tasks[record]); });
    return taken;
}

void TakenRecords::TakeStamps() {
    const WorkFileSet& all = Work().all;
    TasksStamp = all.tasks.file().Stamp();
    PredecessorsStamp = all.predecessors.file().Stamp();
}

}  // namespace kv
