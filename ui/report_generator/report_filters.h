#pragma once
// The report generator's filters, read from its boxes: the task filter of the outline
// reports and the project filter of the summary's reports. "All Tasks" lets everything pass;
// otherwise each ticked box of the first group must hold and one ticked status box match.

#include <array>
#include <cstdint>

#include "base/record_file.h"
#include "records/cost_records.h"
#include "records/task_records.h"

namespace kv {

// Check2(0..8): critical, important, milestone, headcount, expenditures, then the status
// group: not started, in progress, complete, late.
struct ReportFilterBoxes {
    bool allTasks = true;
    std::array<bool, 9> ticked{};
};

enum ReportFilterBox : int {
    kFilterCritical = 0,
    kFilterImportant,
    kFilterMilestone,
    kFilterHeadcount,
    kFilterExpenditures,
    kFilterNotStarted,
    kFilterInProgress,
    kFilterComplete,
    kFilterLate,
};

ReportFilterBoxes FilterBoxesOfWindow();

// What the filters read of a task's assignments.
struct AssignmentCounts {
    int16_t percentComplete = 0;
    int16_t resources = 0;
    int16_t expenditures = 0;
};

// Record n of a task-resource file, without decoding the whole record.
AssignmentCounts CountsOfAssignments(const RecordFile& resources, int32_t record);

bool TaskPasses(const ReportFilterBoxes& boxes, const TaskRecord& task,
                const AssignmentCounts& assignments);
// A subproject by its first task's percent, its Important flag and the totals of its
// assignments; critical, milestone and late play no part.
bool ProjectPasses(const ReportFilterBoxes& boxes, int16_t percentComplete, bool important,
                   int32_t resourceTotal, int32_t expenditureTotal);

// Task t (1 to its file's end) of the current subproject; -1 passes, 0 fails.
int16_t PassesTaskFilter(int16_t task);
// The same for a walk that has read the boxes and the task's record already.
bool PassesTaskFilter(const ReportFilterBoxes& boxes, int16_t task, const TaskRecord& record);
// Subproject s, loaded as the current one; -1 passes, 0 fails.
int16_t PassesProjectFilter(int16_t subproject);

}  // namespace kv
