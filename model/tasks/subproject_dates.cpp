#include "model/tasks/subproject_dates.h"

#include <algorithm>
#include <cstdint>

#include "app/shared_state.h"
#include "model/calendar/time_text.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

int16_t TasksOfCurrentSubproject() {
    const SharedState& shared = Shared();
    const auto entry = static_cast<size_t>(shared.CurrentSubproject);
    if (shared.CurrentSubproject < 1 || entry >= shared.SubprojectTable.size()) {
        return 0;
    }
    return std::clamp<int16_t>(shared.SubprojectTable[entry].NTasks, 0,
                               static_cast<int16_t>(kSlotRecords));
}

double EndCandidate(const TaskRecord& task) {
    const bool point = task.Start == task.End && task.StartUnit == task.EndUnit;
    if (!point && FormatTimeUnit(task.EndUnit, task.End, -1, 0) == "12:00 AM") {
        return task.End + 1;
    }
    return task.End;
}

}  // namespace

double GetEarliestTaskStart() {
    const RecordStore<TaskRecord>& tasks = Work().current.tasks;
    double earliest = tasks.Read(1).Start;
    const int16_t count = TasksOfCurrentSubproject();
    for (int16_t task = 2; task <= count; ++task) {
        earliest = std::min(earliest, tasks.Read(task).Start);
    }
    return earliest;
}

double GetLatestTaskEnd() {
    const RecordStore<TaskRecord>& tasks = Work().current.tasks;
    double latest = EndCandidate(tasks.Read(1));
    const int16_t count = TasksOfCurrentSubproject();
    for (int16_t task = 2; task <= count; ++task) {
        latest = std::max(latest, EndCandidate(tasks.Read(task)));
    }
    return latest;
}

}  // namespace kv
