#pragma once
// Resources and expenditures written straight into a task's record of the all-subproject set,
// for the report tests.

#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

namespace kv::test {

struct AssignedItem {
    std::string name;
    float amount;  // a resource's usage factor, an expenditure's quantity
    Money rate;
};

// The current subproject is loaded again, so the current set holds them too.
inline void SetTaskAssignments(int16_t subproject, int16_t task,
                               const std::vector<AssignedItem>& resources,
                               const std::vector<AssignedItem>& expenditures) {
    const int32_t slot = SlotRecordNumber(subproject, task);
    TaskResourceRecord record = Work().all.resources.Read(slot);
    record.NResources = static_cast<int16_t>(resources.size());
    record.NExpenditures = static_cast<int16_t>(expenditures.size());
    for (size_t i = 0; i < resources.size(); ++i) {
        record.UsageFactor[i + 1] = resources[i].amount;
        record.Resources[i + 1] = {1, FixedText(resources[i].name, 30), resources[i].rate, 0};
    }
    for (size_t i = 0; i < expenditures.size(); ++i) {
        record.Expenditures[i + 1] = {expenditures[i].amount, FixedText(expenditures[i].name, 30),
                                      expenditures[i].rate, 0};
    }
    Work().all.resources.Write(slot, record);
    LoadSubproject(Shared().CurrentSubproject);
}

// Assignment k's usage unit and value, beside a factor stored for a duration the task no longer
// has, as a change of the task's duration leaves it: no store recomputes the factors.
inline void SetUsageOverAnEarlierDuration(int16_t subproject, int16_t task, int k, int32_t unit,
                                          float value, float storedFactor) {
    const int32_t slot = SlotRecordNumber(subproject, task);
    TaskResourceRecord record = Work().all.resources.Read(slot);
    record.UsageUnit[k] = unit;
    record.UsageValue[k] = value;
    record.UsageFactor[k] = storedFactor;
    Work().all.resources.Write(slot, record);
    LoadSubproject(Shared().CurrentSubproject);
}

}  // namespace kv::test
