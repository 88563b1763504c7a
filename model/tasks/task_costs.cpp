#include "model/tasks/task_costs.h"
#include "model/calendar/calendar_state.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "app/shared_state.h"
#include "base/record_file.h"
#include "model/costs/cost_arithmetic.h"
#include "model/costs/usage_units.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

// Where Duration and DurationUnits lie in a stored task record: past ID, Description, Row, Col,
// Start, StartUnit, End, EndUnit, ProgressDate and ProgressUnit.
constexpr size_t kDurationOffset = 2 + 75 + 2 + 2 + 8 + 2 + 8 + 2 + 8 + 2;

bool IsCurrentSetTask(int16_t task) {
    return task >= 1 && task <= Shared().TaskCount;
}

// Only the assigned items, which are all the sums read.
const TaskResourceRecord& ResourcesOf(int16_t task) {
    return Work().current.resources.ReadAssigned(task);
}

// Task is one of the current set's.
void RecomputeTaskUsageFactors(WorkFileSet& current, int16_t task) {
    using Resources = TaskResourceRecord;
    RecordFile& resources = current.resources.file();
    const auto count = static_cast<size_t>(UsableItemCount(resources.Word(task, 0)));
    if (count == 0) {
        // A task past the file's end still gets its record of zeros, as a write of its
        // factors would give it.
        if (task > resources.RecordCount()) {
            resources.PutPart(task, Resources::kUsageFactorOffset, {});
        }
        return;
    }
    const RecordFile& tasks = current.tasks.file();
    const int16_t days = tasks.Word(task, kDurationOffset);
    const int16_t units = tasks.Word(task, kDurationOffset + 2);
    // A store passes every task, and a resource record is nearly 10 KB: only the counted
    // entries of the three usage arrays are read, and the factors written back where they
    // change. Each view is copied before the next is taken.
    const size_t length = 4 * count;
    std::array<char, 4 * (Resources::kSlots - 1)> unitBytes{};
    std::array<char, 4 * (Resources::kSlots - 1)> factorBytes{};
    resources.ViewPart(task, Resources::kUsageUnitOffset + 4, length)
        .copy(unitBytes.data(), length);
    resources.ViewPart(task, Resources::kUsageFactorOffset + 4, length)
        .copy(factorBytes.data(), length);
    const std::span<char> factors(factorBytes.data(), length);
    if (RecomputeUsageFactors(factors, std::string_view(unitBytes.data(), length),
                              resources.ViewPart(task, Resources::kUsageValueOffset + 4, length),
                              days, units, Calendar().UnitsPerStandardDay)) {
        resources.PutPart(task, Resources::kUsageFactorOffset + 4,
                          std::string_view(factors.data(), factors.size()));
    }
}

}  // namespace

void ComputeUsageFactors(int16_t task) {
    if (IsCurrentSetTask(task)) {
        RecomputeTaskUsageFactors(Work().current, task);
    }
}

void ComputeAllUsageFactors() {
    WorkFileSet& current = Work().current;
    for (int32_t task = 1; task <= Shared().TaskCount; ++task) {
        RecomputeTaskUsageFactors(current, static_cast<int16_t>(task));
    }
}

float CurrentUsageFactor(const TaskRecord& task, int32_t unit, float value, float stored) {
    return UsageFactorFor(unit, value, stored, task.Duration, task.DurationUnits,
                          Calendar().UnitsPerStandardDay);
}

float CurrentUsageFactor(const TaskRecord& task, const AssignmentsView& items, int k) {
    // A report reads every assignment of the project: of the value and the stored factor, only
    // the one the unit takes is read.
    const int32_t unit = items.UsageUnit(k);
    return UsageUnitGivesFactor(unit) ? CurrentUsageFactor(task, unit, items.UsageValue(k), 0)
                                      : items.UsageFactor(k);
}

void RefreshUsageFactors(const TaskRecord& task, TaskResourceRecord& resources) {
    for (int i = 1; i <= UsableItemCount(resources.NResources); ++i) {
        resources.UsageFactor[i] = CurrentUsageFactor(
            task, resources.UsageUnit[i], resources.UsageValue[i], resources.UsageFactor[i]);
    }
}

double ComputeTaskLaborCost(int16_t task) {
    ComputeUsageFactors(task);
    TaskRecord record = Work().current.tasks.Read(task);
    return LaborCost(ResourcesOf(task), record.Duration, record.DurationUnits,
                     Calendar().UnitsPerStandardDay);
}

double ComputeTaskExpenseCost(int16_t task) {
    return ExpenseCost(ResourcesOf(task));
}

double SumTaskUsageFactors(int16_t task) {
    return SumUsageFactors(ResourcesOf(task));
}

}  // namespace kv
