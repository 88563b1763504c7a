#include "model/tasks/task_costs.h"

#include <string>

#include "app/shared_state.h"
#include "model/costs/cost_arithmetic.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

bool IsCurrentSetTask(int16_t task) {
    return task >= 1 && task <= Shared().TaskCount;
}

// Only the assigned items, which are all the sums read, into one record kept for these reads:
// its two hundred named items cost more to make than a task's assigned ones to read. Valid
// until the next call.
const TaskResourceRecord& ResourcesOf(int16_t task) {
    static const TaskResourceRecord none;
    static TaskResourceRecord record;
    const RecordStore<TaskResourceRecord>& resources = Work().current.resources;
    if (task < 1 || task > resources.RecordCount()) {
        return none;
    }
    record.DecodeAssignedFrom(resources.ViewBytes(task));
    return record;
}

}  // namespace

void ComputeUsageFactors(int16_t task) {
    if (!IsCurrentSetTask(Shared().CurrentTask) || !IsCurrentSetTask(task)) {
        return;
    }
    WorkFileSet& current = Work().current;
    TaskRecord record = current.tasks.Read(task);
    // The factors lie in the head of a record of nearly 10 KB; a store passes every task.
    std::string head(kUsageHeadSize, '\0');
    current.resources.ReadBytesAt(task, 0, head);
    RecomputeUsageFactors(head, record.Duration, record.DurationUnits,
                          Shared().UnitsPerStandardDay);
    current.resources.WriteBytesAt(task, 0, head);
}

void ComputeAllUsageFactors() {
    for (int32_t task = 1; task <= Shared().TaskCount; ++task) {
        ComputeUsageFactors(static_cast<int16_t>(task));
    }
}

double ComputeTaskLaborCost(int16_t task) {
    ComputeUsageFactors(task);
    TaskRecord record = Work().current.tasks.Read(task);
    return LaborCost(ResourcesOf(task), record.Duration, record.DurationUnits,
                     Shared().UnitsPerStandardDay);
}

double ComputeTaskExpenseCost(int16_t task) {
    return ExpenseCost(ResourcesOf(task));
}

double SumTaskUsageFactors(int16_t task) {
    return SumUsageFactors(ResourcesOf(task));
}

}  // namespace kv
