/*
 * Decides which tasks and subprojects a report includes. The window's boxes are copied into a
 * plain struct, the counts are read from the assignment file, and TaskPasses or ProjectPasses
 * judges these values without touching the window or files. The PassesTaskFilter and
 * PassesProjectFilter wrappers gather that input from the current work files, so the right
 * subproject has to be loaded before they are called.
 */
#include "ui/report_generator/report_filters.h"

#include "app/shared_state.h"
#include "forms/f_report_generator.h"
#include "model/tasks/work_files.h"
#include "ui/report_generator/report_fields.h"

namespace kv {

namespace {

// The status boxes are alternatives: a late task at 40 percent passes with either In Progress or
// Late ticked. With no status box ticked nothing matches, so everything fails unless All Tasks is
// set.
bool StatusMatches(const ReportFilterBoxes& boxes, int16_t percent, bool late) {
    return (boxes.ticked[kFilterNotStarted] && percent == 0) ||
           (boxes.ticked[kFilterInProgress] && percent >= 1 && percent <= 99) ||
           (boxes.ticked[kFilterComplete] && percent == 100) || (boxes.ticked[kFilterLate] && late);
}

}  // namespace

ReportFilterBoxes FilterBoxesOfWindow() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    ReportFilterBoxes boxes;
    boxes.allTasks = Ticked(window.Check4(0));
    for (int index = 0; index < 9; ++index) {
        boxes.ticked[index] = Ticked(window.Check2(index));
    }
    return boxes;
}

AssignmentCounts CountsOfAssignments(const RecordFile& resources, int32_t record) {
    return {resources.Word(record, kPercentCompleteOffset),
            resources.Word(record, kResourceCountOffset),
            resources.Word(record, kExpenditureCountOffset)};
}

bool TaskPasses(const ReportFilterBoxes& boxes, const TaskRecord& task,
                const AssignmentCounts& assignments) {
    if (boxes.allTasks) {
        return true;
    }
    if (boxes.ticked[kFilterCritical] && task.Critical == 0) {
        return false;
    }
    if (boxes.ticked[kFilterImportant] && task.Important == 0) {
        return false;
    }
    // A task counts as a milestone only when neither whole durations nor duration units are above
    // 0.
    if (boxes.ticked[kFilterMilestone] && (task.Duration > 0 || task.DurationUnits > 0)) {
        return false;
    }
    if (!StatusMatches(boxes, assignments.percentComplete, task.Late == -1)) {
        return false;
    }
    if (boxes.ticked[kFilterHeadcount] && assignments.resources == 0) {
        return false;
    }
    return !(boxes.ticked[kFilterExpenditures] && assignments.expenditures == 0);
}

bool ProjectPasses(const ReportFilterBoxes& boxes, int16_t percentComplete, bool important,
                   int32_t resourceTotal, int32_t expenditureTotal) {
    if (boxes.allTasks) {
        return true;
    }
    if (boxes.ticked[kFilterImportant] && !important) {
        return false;
    }
    ReportFilterBoxes status = boxes;
    status.ticked[kFilterLate] = false;
    // With Late as the only ticked status box no subproject passes, because no other status is
    // left to match.
    if (!StatusMatches(status, percentComplete, false)) {
        return false;
    }
    if (boxes.ticked[kFilterHeadcount] && resourceTotal == 0) {
        return false;
    }
    return !(boxes.ticked[kFilterExpenditures] && expenditureTotal == 0);
}

int16_t PassesTaskFilter(int16_t task) {
    return PassesTaskFilter(FilterBoxesOfWindow(), task, Work().current.tasks.Read(task)) ? -1 : 0;
}

bool PassesTaskFilter(const ReportFilterBoxes& boxes, int16_t task, const TaskRecord& record) {
    const WorkFileSet& current = Work().current;
    // The task needs a record in both files, since its assignment counts are read under the same
    // number as the task itself.
    if (task < 1 || task > current.tasks.RecordCount() || task > current.resources.RecordCount()) {
        return false;
    }
    return TaskPasses(boxes, record, CountsOfAssignments(current.resources.file(), task));
}

int16_t PassesProjectFilter(int16_t subproject) {
    const WorkFileSet& current = Work().current;
    if (subproject < 1 || current.tasks.RecordCount() < 1 || current.resources.RecordCount() < 1) {
        return 0;
    }
    const SharedState& shared = Shared();
    // The counts are 16-bit, but their sum may not fit: two tasks with 20000 each already exceed
    // 32767.
    int32_t resourceTotal = 0;
    int32_t expenditureTotal = 0;
    // The tasks come from the current subproject, whereas the argument selects only the Important
    // flag below. The two must name the same subproject, or the result mixes data of both.
    const int16_t taskCount = shared.SubprojectTable[shared.CurrentSubproject].NTasks;
    for (int16_t task = 1; task <= taskCount; ++task) {
        const AssignmentCounts counts = CountsOfAssignments(current.resources.file(), task);
        resourceTotal += counts.resources;
        expenditureTotal += counts.expenditures;
    }
    return ProjectPasses(FilterBoxesOfWindow(),
                         CountsOfAssignments(current.resources.file(), 1).percentComplete,
                         shared.SummaryRecords[subproject].Important != 0, resourceTotal,
                         expenditureTotal)
               ? -1
               : 0;
}

}  // namespace kv
