#pragma once
// A project file as values: what the writer turns into text and the parser gives back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/project_file_texts.h"
#include "records/cost_records.h"
#include "records/project_records.h"
#include "records/task_records.h"

namespace kv {

// A priced item as a project file holds it: a CostItem whose name is a text that its
// subproject holds (ProjectFileSubproject::Texts). The file keeps no import number.
struct ProjectFileItem {
    float Amount = 0;
    std::string_view Name;
    Money Rate;
    int16_t ImportNumber = 0;
    friend bool operator==(const ProjectFileItem&, const ProjectFileItem&) = default;
};

// One resource assignment of a task: the four parallel entries of its TaskResourceRecord.
template <class PricedItem>
struct Assignment {
    float UsageFactor = 0;
    float UsageValue = 0;
    int32_t UsageUnit = 0;
    PricedItem Item;
    friend bool operator==(const Assignment&, const Assignment&) = default;
};

// The counted part of a TaskResourceRecord; entries beyond the counts are not stored.
template <class PricedItem>
struct TaskItems {
    int16_t PercentComplete = 0;
    std::vector<Assignment<PricedItem>> Assignments;
    std::vector<PricedItem> Expenditures;
    friend bool operator==(const TaskItems&, const TaskItems&) = default;
};

using ResourceAssignment = Assignment<CostItem>;
using TaskResources = TaskItems<CostItem>;
using ProjectFileAssignment = Assignment<ProjectFileItem>;
using ProjectFileResources = TaskItems<ProjectFileItem>;

// The items of one task from one kind of item to the other, into `to`'s buffers;
// takeName(name, toName) puts each name as `to` keeps it.
template <class From, class To, class TakeName>
void CopyTaskItems(const TaskItems<From>& from, TaskItems<To>& to, TakeName takeName) {
    const auto copyItem = [&](const From& item, To& into) {
        into.Amount = item.Amount;
        takeName(item.Name, into.Name);
        into.Rate = item.Rate;
        into.ImportNumber = item.ImportNumber;
    };
    to.PercentComplete = from.PercentComplete;
    to.Assignments.resize(from.Assignments.size());
    for (size_t i = 0; i < from.Assignments.size(); ++i) {
        const Assignment<From>& assignment = from.Assignments[i];
        Assignment<To>& into = to.Assignments[i];
        into.UsageFactor = assignment.UsageFactor;
        into.UsageValue = assignment.UsageValue;
        into.UsageUnit = assignment.UsageUnit;
        copyItem(assignment.Item, into.Item);
    }
    to.Expenditures.resize(from.Expenditures.size());
    for (size_t j = 0; j < from.Expenditures.size(); ++j) {
        copyItem(from.Expenditures[j], to.Expenditures[j]);
    }
}

// A text of a field stands for itself cut or padded with blanks to the field's width; a
// read holds it without its trailing blanks.
struct ProjectFileTask {
    TaskRecord Task;
    PredecessorRecord Predecessors;
    std::string_view Note;
    ProjectFileResources Resources;
    friend bool operator==(const ProjectFileTask&, const ProjectFileTask&) = default;
};

struct ProjectFileSubproject {
    // Holds the names and notes of the lists below.
    ProjectFileTexts Texts;
    double Start = 0;
    std::vector<ProjectFileTask> Tasks;
    std::vector<LabelRecord> Labels;
    SummaryRecord Summary;
    // The list position as the file gives it (from 1, before any import offset).
    int16_t ListPosition = 1;
    friend bool operator==(const ProjectFileSubproject&, const ProjectFileSubproject&) = default;
};

// Moved, never copied: its subprojects hold their texts.
struct ProjectFileContent {
    ProjectFileContent() = default;
    ProjectFileContent(ProjectFileContent&&) noexcept = default;
    ProjectFileContent& operator=(ProjectFileContent&&) noexcept = default;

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
