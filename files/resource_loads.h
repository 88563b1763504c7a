#pragma once
// The resource load of a period, computed from the tasks of the work files into one load
// record a row (see resource_load_file.h): each assignment adds its usage factor in every
// active slot of its resource's row, each task marks its span in the rows that carry its
// description, and each row's limit is its project resource's maximum. The current subproject
// is stored first and loaded again at the end.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/resource_load_file.h"
#include "records/task_records.h"

namespace kv {

// What a row stands for, both trimmed: the resource whose load it carries (empty for none) and
// the description of the task whose span it marks (empty for none).
struct LoadRow {
    std::string resource;
    std::string taskDescription;
};

// The rows (from 0, ascending) on which a task of the subproject marks its span.
using SpanRowsOfTask =
    std::function<void(const TaskRecord& task, int16_t subproject, std::vector<size_t>& rows)>;

// Whose tasks count and where their spans go.
struct LoadSources {
    // Subprojects firstSubproject .. lastSubproject in number order; 0 for the current one.
    int16_t firstSubproject = 0;
    int16_t lastSubproject = 0;
    // Unset: the rows whose taskDescription is the task's trimmed, non-blank description.
    SpanRowsOfTask spanRows;
};

// Quarter-hours of the days first .. first + days - 1 (days 1 to 31): a task loads the working
// quarter-hours from its start unit on its start day through its end unit on its end day.
std::vector<DayLoadRecord> ComputeDayLoads(const std::vector<LoadRow>& rows, double first, int days,
                                           const LoadSources& sources = {});

// Days first .. first + dayCount - 1 (at most 1000), slot 1 the first; every calendar day of a
// task's span carries its whole factor.
std::vector<YearLoadRecord> ComputeYearLoads(const std::vector<LoadRow>& rows, double first,
                                             int dayCount, const LoadSources& sources = {});

}  // namespace kv
