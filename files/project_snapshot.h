#pragma once
// What the open project of one subproject holds, as values, so that a later look can tell
// whether anything in it changed, whatever the changed mark says.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/calendar/calendar_state.h"
#include "records/cost_records.h"
#include "records/project_records.h"

namespace kv {

struct ProjectSnapshot {
    std::string ProjectName;
    int16_t SubprojectCount = 0;
    std::string SubprojectName;
    SummaryRecord Summary;
    // The current subproject's records as stored, tasks with their notes, links and items.
    std::vector<std::string> TaskRecords;
    std::vector<std::string> LabelRecords;
    std::vector<CostItem> Resources;
    std::vector<CostItem> Expenditures;
    std::array<WeekdayEntry, 8> Weekdays;
    std::vector<double> Holidays;
    std::vector<CustomDay> CustomDays;
    ScheduleCopy StandardDay;
    friend bool operator==(const ProjectSnapshot&, const ProjectSnapshot&) = default;
};

// The open project as it is now: the current subproject's work files, the lists, the
// subproject's title and name and the working calendar.
ProjectSnapshot TakeProjectSnapshot();

}  // namespace kv
