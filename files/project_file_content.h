#pragma once
// A project file as values: what the writer turns into text and the parser gives back.
// The names, descriptions, titles and notes of a subproject's lists are views of texts the
// subproject holds; such a text stands for itself cut or padded with blanks to its field's width,
// and a read holds it without its trailing blanks.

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

// A priced item as a project file holds it: a CostItem whose name its subproject holds. The
// import number goes with the item into records; the file keeps none.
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

// A label row as a project file holds it: a LabelRecord whose title its subproject holds.
struct ProjectFileLabel {
    int16_t level = 0;
    int16_t d1 = 0;
    int16_t d2 = 0;
    int16_t d3 = 0;
    int16_t d4 = 0;
    int16_t d5 = 0;
    std::string_view label;
    friend bool operator==(const ProjectFileLabel&, const ProjectFileLabel&) = default;
};

// The numbers of a label row from one kind of row to the other; its title is the caller's.
template <class From, class To>
void CopyLabelNumbers(const From& from, To& to) {
    to.level = from.level;
    to.d1 = from.d1;
    to.d2 = from.d2;
    to.d3 = from.d3;
    to.d4 = from.d4;
    to.d5 = from.d5;
}

// A TaskRecord as a project file holds it: the fields its lines give, the description held by
// its subproject. Progress and lateness are not in the file: a read leaves them as a new
// record has them.
struct ProjectFileTaskRecord {
    int16_t ID = 0;
    std::string_view Description;
    int16_t Row = 0;
    int16_t Col = 0;
    double Start = 0;
    int16_t StartUnit = 0;
    double End = 0;
    int16_t EndUnit = 0;
    int16_t Duration = 0;
    int16_t DurationUnits = 0;
    int16_t Critical = 0;
    int16_t Important = 0;
    int16_t Asap = -1;
    friend bool operator==(const ProjectFileTaskRecord&, const ProjectFileTaskRecord&) = default;
};

// The fields of a task that a project file holds, from one kind of record to the other; its
// description is the caller's.
template <class From, class To>
void CopyTaskFields(const From& from, To& to) {
    to.ID = from.ID;
    to.Row = from.Row;
    to.Col = from.Col;
    to.Start = from.Start;
    to.StartUnit = from.StartUnit;
    to.End = from.End;
    to.EndUnit = from.EndUnit;
    to.Duration = from.Duration;
    to.DurationUnits = from.DurationUnits;
    to.Critical = from.Critical;
    to.Important = from.Important;
    to.Asap = from.Asap;
}

struct ProjectFileTask {
    ProjectFileTaskRecord Task;
    PredecessorRecord Predecessors;
    std::string_view Note;
    ProjectFileResources Resources;
    friend bool operator==(const ProjectFileTask&, const ProjectFileTask&) = default;
};

struct ProjectFileSubproject {
    // Holds the names, descriptions, titles and notes of the lists below.
    ProjectFileTexts Texts;
    double Start = 0;
    std::vector<ProjectFileTask> Tasks;
    std::vector<ProjectFileLabel> Labels;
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
