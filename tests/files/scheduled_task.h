#pragma once
// A task of the current subproject given its description, dates, quarter-hours, duration and
// predecessor slots as an export writes them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/fixed_text.h"
#include "model/tasks/work_files.h"

namespace kv::test {

inline void SetScheduledTask(int32_t record, const std::string& description, double start,
                             int16_t startUnit, double end, int16_t endUnit, int16_t days,
                             int16_t units, std::array<int16_t, 5> predecessors) {
    TaskRecord task = Work().current.tasks.Read(record);
    task.Description = FixedText(description, 75);
    task.Start = start;
    task.StartUnit = startUnit;
    task.End = end;
    task.EndUnit = endUnit;
    task.Duration = days;
    task.DurationUnits = units;
    Work().current.tasks.Write(record, task);
    PredecessorRecord links;
    std::ranges::copy(predecessors, links.Slots().begin());
    Work().current.predecessors.Write(record, links);
}

}  // namespace kv::test
