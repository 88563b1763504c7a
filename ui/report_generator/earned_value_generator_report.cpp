/*
 * Builds the earned value reports, one with a line for each task and one with a line for each
 * subproject. For each task, cost is labor plus expenses and earned value is the completed share
 * of that cost; one helper works this out and adds it to the subproject's and the project's sums
 * in a single call. Each subproject is normalized before its tasks are read. Totals get their
 * percentage from the summed amounts, not from the tasks' percentages.
 */
#include "ui/report_generator/earned_value_generator_report.h"

#include <string>
#include <vector>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_report_generator.h"
#include "model/planning/outline_numbers.h"
#include "model/planning/task_slots.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "ui/report_generator/project_schedule_report.h"
#include "ui/report_generator/report_builders.h"
#include "ui/report_generator/report_fields.h"
#include "ui/report_generator/report_filters.h"
#include "ui/report_generator/report_line_text.h"
#include "ui/report_generator/report_state.h"
#include "ui/reports/report_text.h"
#include "ui/reports/reported_subprojects.h"

namespace kv {

namespace {

constexpr int kEarnedValueMoneyWidth = 12;

// Only the amounts are stored; cost and percentage are worked out from them when asked, so they
// stay in step after each addition.
struct EarnedSums {
    double labor = 0;
    double expenses = 0;
    double earned = 0;

    double Cost() const { return labor + expenses; }
    // The earned share of the cost in whole percent, a half to the even neighbour; 0 without
    // cost.
    double Percent() const { return Cost() == 0 ? 0 : RoundHalfEven(100 * earned / Cost()); }
};

// Adds the task's costs and earned value to every sum given; the task's own figures back.
EarnedSums AddTask(int16_t task, std::initializer_list<EarnedSums*> sums) {
    EarnedSums own;
    own.labor = ComputeTaskLaborCost(task);
    own.expenses = ComputeTaskExpenseCost(task);
    // A cost of 200.00 at 25 percent has earned 50.00. The product is formed in floating point
    // before the division by 100, so no fraction is cut off.
    own.earned = own.Cost() *
                 CountsOfAssignments(Work().current.resources.file(), task).percentComplete / 100;
    // Taking a list of sums lets a caller feed both levels at once; leaving one out would make its
    // total line fall behind the tasks.
    for (EarnedSums* sum : sums) {
        sum->labor += own.labor;
        sum->expenses += own.expenses;
        sum->earned += own.earned;
    }
    return own;
}

// Shared by task and total lines to keep them in the same columns: cost fills 33 to 44, the
// percentage 46 to 51 and earned value 56 to 67.
std::string ValueColumns(std::string line, double cost, double percent, double earned) {
    PlaceField(line, 33, CentsMoneyText(cost, kEarnedValueMoneyWidth));
    PlaceField(line, 46, RightAlignText(NumberText(percent), 6));
    PlaceField(line, 56, CentsMoneyText(earned, kEarnedValueMoneyWidth));
    return line;
}

void WriteEarnedValueHeading(ReportLineStore& store, int16_t subproject, bool allProjects) {
    store.WriteColumnStops({1, 12, 33, 46, 56});
    store.WriteLine(LineOf({{58, "Earned"}}));
    store.WriteLine(LineOf(
        {{2, "Outline"}, {12, "Description"}, {33, "Value"}, {46, "%Complete"}, {58, "Value"}}));
    store.WriteLine(LineOf(
        {{2, Dashes(8)}, {12, Dashes(20)}, {33, Dashes(12)}, {43, Dashes(9)}, {56, Dashes(12)}}));
    // Without the project's name lines the stops set at the top are still in force, so there is
    // nothing to put back.
    if (!allProjects) {
        return;
    }
    store.WriteColumnStops({1, 14});
    store.WriteLine(
        LineOf({{5, "Project:"}, {14, TrimBlanks(Shared().SubprojectTable[subproject].Name), 20}}));
    store.WriteLine(LineOf({{14, Dashes(20)}}));
    store.WriteLine(" ");
    // Puts back the stops for the task lines, whose descriptions go to the second one, column 12.
    store.WriteColumnStops({1, 12, 33, 46, 56});
}

std::string OutlineDashLine() {
    return LineOf({{34, Dashes(12)}, {44, Dashes(9)}, {56, Dashes(12)}});
}

}  // namespace

void BuildEarnedValueReport() {
    SharedState& shared = Shared();
    ReportLineStore& store = ReportGenerator().Store;
    const bool allProjects = Ticked(F_ReportGenerator().Check5(1));
    EarnedSums project;
    store.BeginReport();
    ForEachReportedSubproject(ListedSubprojects(allProjects), [&](int16_t subproject) {
        NormalizeCellPositions();
        WriteEarnedValueHeading(store, subproject, allProjects);
        EarnedSums sums;
        const std::vector<int16_t> byId = TasksById(shared.TaskCount);
        for (int16_t id = 1; id <= shared.TaskCount; ++id) {
            const int16_t task = byId[id];
            // Skipped before AddTask, so a task that is not shown adds nothing to either sum.
            if (PassesTaskFilter(task) == 0) {
                continue;
            }
            const EarnedSums own = AddTask(task, {&sums, &project});
            // The task's own recorded percentage is shown, not one worked back from the amounts; a
            // task without cost therefore still shows its progress.
            const int16_t percent =
                CountsOfAssignments(Work().current.resources.file(), task).percentComplete;
            store.WriteLine(ValueColumns(LineOf({{2, GetOutlineNumber(task), 8}}), own.Cost(),
                                         percent, own.earned));
            store.WriteCodedLine(TrimBlanks(Work().current.tasks.Read(task).Description), 2);
        }
        store.WriteLine(OutlineDashLine());
        // The percentage is weighted by cost: 100.00 at 50 percent and 300.00 at 0 percent have
        // earned 50.00 of 400.00, which is 12.5 and prints as 12.
        store.WriteLine(
            ValueColumns(LineOf({{12, "Totals ="}}), sums.Cost(), sums.Percent(), sums.earned));
        store.WriteLine(" " + Dashes(57));
    });
    if (allProjects) {
        store.WriteLine(OutlineDashLine());
        store.WriteLine(ValueColumns(LineOf({{12, "Project Totals ="}}), project.Cost(),
                                     project.Percent(), project.earned));
    }
    NormalizeCellPositions();
    store.FinishReport();
}

void BuildProjectListEarnedValueReport() {
    SharedState& shared = Shared();
    ReportLineStore& store = ReportGenerator().Store;
    const bool allProjects = Ticked(F_ReportGenerator().Check5(1));
    EarnedSums project;
    store.BeginReport();
    store.WriteColumnStops({1, 2, 33, 58, 70});
    store.WriteLine(LineOf({{58, "Earned"}}));
    store.WriteLine(LineOf({{2, "Project"}, {33, "Value"}, {58, "Value"}}));
    store.WriteColumnStops({1, 2, 12, 33, 56, 70});
    store.WriteLine(LineOf({{2, Dashes(10)}, {33, Dashes(12)}, {56, Dashes(12)}}));
    // The project filter is the only one asked in this walk; all tasks of a subproject that passes
    // are counted.
    ForEachReportedSubproject(ListedSubprojects(allProjects), [&](int16_t subproject) {
        if (PassesProjectFilter(subproject) == 0) {
            return;
        }
        NormalizeCellPositions();
        EarnedSums sums;
        const std::vector<int16_t> byId = TasksById(shared.TaskCount);
        for (int16_t id = 1; id <= shared.TaskCount; ++id) {
            store.WriteColumnStops({1, 33, 46, 56, 70});
            // Called for its effect on the two sums; the task's own figures are not needed, as
            // this report has no task lines.
            AddTask(byId[id], {&sums, &project});
        }
        store.WriteColumnStops({1, 34, 56, 70});
        store.WriteColumnStops({1, 2, 33, 56, 70});
        store.WriteLine(LineOf({{33, CentsMoneyText(sums.Cost(), kEarnedValueMoneyWidth)},
                                {56, CentsMoneyText(sums.earned, kEarnedValueMoneyWidth)}}));
        // Written after the amounts, at the second stop, column 2, under the Project caption.
        store.WriteCodedLine(TrimBlanks(shared.SummaryRecords[subproject].Title), 2);
    });
    if (allProjects) {
        store.WriteColumnStops({1, 2, 34, 56, 70});
        store.WriteLine(LineOf({{34, Dashes(12)}, {56, Dashes(12)}}));
        store.WriteColumnStops({1, 2, 12, 33, 56, 70});
        store.WriteLine(LineOf({{12, "Project Totals ="},
                                {33, CentsMoneyText(project.Cost(), kEarnedValueMoneyWidth)},
                                {56, CentsMoneyText(project.earned, kEarnedValueMoneyWidth)}}));
    }
    // Done once more after the walk, when the subproject that was current before is loaded again.
    NormalizeCellPositions();
    store.FinishReport();
}

}  // namespace kv
