/*
 * Builds two cost reports that share their column layout: one line for each task in the outline
 * report, one for each subproject in the summary report. Both open the store, walk the reported
 * subprojects, normalize each one before reading its tasks, and keep two levels of sums: one made
 * anew for each subproject and one that lives across the walk. The project sum is always gathered
 * but printed only with the all-projects box. The store is finished last, after the totals.
 */
#include "ui/report_generator/cost_summary_report.h"

#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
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

// Fields of 12 starting at columns 34, 47 and 60 end at 45, 58 and 71, which leaves one blank
// between neighbours; a greater width would run into the next field.
constexpr int kCostSummaryMoneyWidth = 12;

struct CostSums {
    double labor = 0;
    double expenses = 0;

    void Add(double laborCost, double expenseCost) {
        labor += laborCost;
        expenses += expenseCost;
    }
};

std::string CostColumns(std::string line, const CostSums& sums) {
    PlaceField(line, 34, CentsMoneyText(sums.labor, kCostSummaryMoneyWidth));
    PlaceField(line, 47, CentsMoneyText(sums.expenses, kCostSummaryMoneyWidth));
    PlaceField(line, 60, CentsMoneyText(sums.labor + sums.expenses, kCostSummaryMoneyWidth));
    return line;
}

std::string DashLine() {
    return LineOf({{34, Dashes(12)}, {47, Dashes(12)}, {60, Dashes(12)}});
}

void WriteProjectTotals(ReportLineStore& store, const CostSums& project) {
    store.WriteLine(DashLine());
    store.WriteLine(CostColumns(LineOf({{12, "Project Totals ="}}), project));
    store.WriteLine("");
}

void WriteCostSummaryHeading(ReportLineStore& store, int16_t subproject, bool allProjects) {
    store.WriteColumnStops({1, 10, 34, 47, 60});
    store.WriteLine(LineOf({{60, "Total"}}));
    store.WriteLine(LineOf(
        {{1, "Outline"}, {10, "Description"}, {34, "Labor"}, {47, "Expenses"}, {60, "Cost"}}));
    store.WriteLine(LineOf(
        {{1, Dashes(8)}, {10, Dashes(23)}, {34, Dashes(12)}, {47, Dashes(12)}, {60, Dashes(12)}}));
    if (allProjects) {
        store.WriteColumnStops({1, 14});
        store.WriteLine(LineOf({{1, "    Project:"},
                                {14, TrimBlanks(Shared().SubprojectTable[subproject].Name), 20}}));
        store.WriteLine(LineOf({{14, Dashes(20)}}));
        store.WriteLine(" ");
    }
    // The project's name lines have changed the stops; the task lines need these again, since each
    // description is written at the second stop, column 10.
    store.WriteColumnStops({1, 10, 34, 47, 60});
}

}  // namespace

void BuildCostSummaryReport() {
    SharedState& shared = Shared();
    ReportLineStore& store = ReportGenerator().Store;
    const bool allProjects = Ticked(F_ReportGenerator().Check5(1));
    store.BeginReport();
    CostSums project;
    ForEachReportedSubproject(ListedSubprojects(allProjects), [&](int16_t subproject) {
        // Comes before TasksById, so the order of the tasks is read from the normalized state.
        NormalizeCellPositions();
        WriteCostSummaryHeading(store, subproject, allProjects);
        CostSums sums;
        const std::vector<int16_t> byId = TasksById(shared.TaskCount);
        for (int16_t id = 1; id <= shared.TaskCount; ++id) {
            const int16_t task = byId[id];
            // A task the filter leaves out is missing from the subproject's and the project's
            // totals too, not just from the lines.
            if (PassesTaskFilter(task) == 0) {
                continue;
            }
            const double labor = ComputeTaskLaborCost(task);
            const double expenses = ComputeTaskExpenseCost(task);
            CostSums own;
            own.Add(labor, expenses);
            sums.Add(labor, expenses);
            project.Add(labor, expenses);
            // The amounts and outline number go out first, and the description follows as a coded
            // line of its own.
            store.WriteLine(CostColumns(LineOf({{1, GetOutlineNumber(task), 8}}), own));
            store.WriteCodedLine(TrimBlanks(Work().current.tasks.Read(task).Description), 2);
        }
        store.WriteLine(DashLine());
        store.WriteLine(CostColumns(LineOf({{12, "Totals ="}}), sums));
        store.WriteLine("");
        store.WriteLine(Dashes(70));
    });
    if (allProjects) {
        WriteProjectTotals(store, project);
    }
    NormalizeCellPositions();
    store.FinishReport();
}

void BuildProjectListCostReport() {
    SharedState& shared = Shared();
    ReportLineStore& store = ReportGenerator().Store;
    const bool allProjects = Ticked(F_ReportGenerator().Check5(1));
    store.BeginReport();
    NormalizeCellPositions();
    CostSums project;
    store.WriteColumnStops({1, 60, 70});
    store.WriteLine(LineOf({{60, "Total"}}));
    store.WriteColumnStops({1, 10, 34, 47, 60, 75});
    store.WriteLine(LineOf({{1, "Project"}, {34, "Labor"}, {47, "Expenses"}, {60, "Cost"}}));
    store.WriteLine(LineOf(
        {{1, Dashes(9)}, {10, Dashes(23)}, {34, Dashes(12)}, {47, Dashes(12)}, {60, Dashes(12)}}));
    ForEachReportedSubproject(ListedSubprojects(allProjects), [&](int16_t subproject) {
        // Leaves only this subproject out, with its costs; the walk goes on to the next.
        if (PassesProjectFilter(subproject) == 0) {
            return;
        }
        NormalizeCellPositions();
        CostSums sums;
        const std::vector<int16_t> byId = TasksById(shared.TaskCount);
        // No task filter is asked here, so a subproject's figures cover all its tasks and can
        // exceed the totals of the outline report.
        for (int16_t id = 1; id <= shared.TaskCount; ++id) {
            const double labor = ComputeTaskLaborCost(byId[id]);
            const double expenses = ComputeTaskExpenseCost(byId[id]);
            sums.Add(labor, expenses);
            project.Add(labor, expenses);
        }
        // Nothing stands at the left of this line, because the title follows as a coded line at
        // the first stop.
        store.WriteLine(CostColumns("", sums));
        store.WriteCodedLine(TrimBlanks(shared.SummaryRecords[subproject].Title), 1);
    });
    store.WriteColumnStops({1, 10, 34, 47, 60, 75});
    if (allProjects) {
        WriteProjectTotals(store, project);
    }
    NormalizeCellPositions();
    store.FinishReport();
}

}  // namespace kv
