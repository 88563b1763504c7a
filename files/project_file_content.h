#pragma once
// A project file as values: what the writer turns into text and the parser gives back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/cost_records.h"
#include "records/project_records.h"
#include "records/task_records.h"

namespace kv {

// One resource assignment of a task: the four parallel entries of its TaskResourceRecord.
struct ResourceAssignment {
    float UsageFactor = 0;
    float UsageValue = 0;
    int32_t UsageUnit = 0;
    CostItem Item;
    friend bool operator==(const ResourceAssignment&, const ResourceAssignment&) = default;
};

// The counted part of a TaskResourceRecord; entries beyond the counts are not stored.
struct TaskResources {
    int16_t PercentComplete = 0;
    std::vector<ResourceAssignment> Assignments;
    std::vector<CostItem> Expenditures;
    friend bool operator==(const TaskResources&, const TaskResources&) = default;
};

struct ProjectFileTask {
    TaskRecord Task;
    PredecessorRecord Predecessors;
    std::string Note = std::string(1000, ' ');
    TaskResources Resources;
    friend bool operator==(const ProjectFileTask&, const ProjectFileTask&) = default;
};

struct ProjectFileSubproject {
    double Start = 0;
    std::vector<ProjectFileTask> Tasks;
    std::vector<LabelRecord> Labels;
    SummaryRecord Summary;
    // The list position as the file gives it (from 1, before any import offset).
    int16_t ListPosition = 1;
    friend bool operator==(const ProjectFileSubproject&, const ProjectFileSubproject&) = default;
};

struct ProjectFileContent {
    // Markers of the first line.
    bool HasUnitLines = true;  // "V2": the three quarter-hour unit lines of each task
    // "V2D" days, "V2H" hours; empty when the first line names neither.
    std::optional<bool> DaysUnit = true;
    bool HasMaxLines = true;    // "MXR": each assignment has its Max line
    bool HasUsageLines = true;  // "RMU": each assignment has usage value and unit lines
    bool InUse = false;         // "FILE_IN_USE"
    std::string Revision;
    // The header's name and count lines: one per subproject, at least five.
    std::vector<SubprojectEntry> Header;
    std::vector<ProjectFileSubproject> Subprojects;
    friend bool operator==(const ProjectFileContent&, const ProjectFileContent&) = default;
};

}  // namespace kv
