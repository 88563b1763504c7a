/*
 * Derives start, end and progress figures by scanning the current set's task records, with the
 * task count taken from the subproject table rather than the shared TaskCount. The table entry and
 * the loaded records must therefore agree before a call. The date scans start from record 1 and
 * compare from task 2 on, so they return something even for a count of 0.
 */
#include "model/tasks/subproject_dates.h"
#include "model/calendar/calendar_state.h"

#include <algorithm>
#include <cstdint>

#include "app/shared_state.h"
#include "base/numbers.h"
#include "model/calendar/time_text.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

int16_t TaskCountOf(int16_t subproject) {
    const SharedState& shared = Shared();
    const auto entry = static_cast<size_t>(subproject);
    if (subproject < 1 || entry >= shared.SubprojectTable.size()) {
        return 0;
    }
    return shared.SubprojectTable[entry].NTasks;
}

int16_t TasksOfCurrentSubproject() {
    return std::clamp<int16_t>(TaskCountOf(Shared().CurrentSubproject), 0,
                               static_cast<int16_t>(kSlotRecords));
}

// A task ending on day 100 at a unit that reads "12:00 AM" counts as ending on day 101. A point at
// that same time stays on day 100, as it spans nothing.
double EndCandidate(const TaskRecord& task) {
    const bool point = task.Start == task.End && task.StartUnit == task.EndUnit;
    if (!point && FormatTimeUnit(Calendar(), task.EndUnit, task.End, -1, 0) == "12:00 AM") {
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

int16_t GetEarliestStartHour() {
    const RecordStore<TaskRecord>& tasks = Work().current.tasks;
    TaskRecord earliest = tasks.Read(1);
    const int16_t count = TasksOfCurrentSubproject();
    for (int16_t task = 2; task <= count; ++task) {
        const TaskRecord candidate = tasks.Read(task);
        // The unit only breaks ties between equal dates, and the strict comparison keeps the
        // earlier task.
        if (candidate.Start < earliest.Start ||
            (candidate.Start == earliest.Start && candidate.StartUnit < earliest.StartUnit)) {
            earliest = candidate;
        }
    }
    return earliest.StartUnit;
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

int16_t GetLatestEndHour(int16_t& latestEndZeroDuration) {
    const RecordStore<TaskRecord>& tasks = Work().current.tasks;
    TaskRecord latest = tasks.Read(1);
    const int16_t count = TasksOfCurrentSubproject();
    for (int16_t task = 2; task <= count; ++task) {
        const TaskRecord candidate = tasks.Read(task);
        // Compares the stored ends without the midnight shift of EndCandidate, so the task chosen
        // here can differ from the one behind GetLatestTaskEnd.
        if (candidate.End > latest.End ||
            (candidate.End == latest.End && candidate.EndUnit > latest.EndUnit)) {
            latest = candidate;
        }
    }
    latestEndZeroDuration = latest.Duration == 0 && latest.DurationUnits == 0 ? -1 : 0;
    return latest.EndUnit;
}

int16_t AllTasksAreMilestones() {
    const RecordStore<TaskRecord>& tasks = Work().current.tasks;
    const int16_t count = TasksOfCurrentSubproject();
    for (int16_t task = 1; task <= count; ++task) {
        const TaskRecord record = tasks.Read(task);
        // Judges by dates and units, not by the stored duration that GetLatestEndHour tests.
        if (record.Start != record.End || record.StartUnit != record.EndUnit) {
            return 0;
        }
    }
    return -1;
}

int16_t ComputeSubprojectPercentComplete(int16_t subproject) {
    const int16_t count = TaskCountOf(subproject);
    // A count beyond a slot gives 0 here, where the other scans cut it to the slot size.
    if (count < 1 || count > kSlotRecords) {
        return 0;
    }
    const WorkFileSet& current = Work().current;
    const auto unitsPerDay = static_cast<float>(Calendar().UnitsPerStandardDay);
    float total = 0;
    float done = 0;
    for (int16_t task = 1; task <= count; ++task) {
        const TaskRecord record = current.tasks.Read(task);
        // Weights are in calendar units. At 8 units a day, a task of 2 days 4 units weighs 20 and
        // one of 1 day weighs 8; at 50 and 100 percent, 18 of 28 is done, which rounds to 64.
        const float weight = static_cast<float>(record.Duration) * unitsPerDay +
                             static_cast<float>(record.DurationUnits);
        total += weight;
        const int16_t percent = current.resources.file().Word(task, kPercentCompleteOffset);
        done += weight * static_cast<float>(percent) / 100;
    }
    if (total == 0) {
        // With only zero durations this avoids dividing by zero, and the result is 0 whatever
        // percentages the tasks hold.
        total = 1;
    }
    return static_cast<int16_t>(RoundHalfEven(100 * done / total));
}

}  // namespace kv
