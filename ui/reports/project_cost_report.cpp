/*
 * Builds the cost table by walking the chosen subprojects and writing one row for each task:
 * labour, expenses and their sum. Rows are laid out in a ReportLine and passed to
 * WriteProjectCostLine, which sends them to the current report target. Two sums run together: one
 * starts at zero for each subproject and is printed below its tasks, the other gathers those sums
 * for the closing project line.
 */
#include "ui/reports/project_cost_report.h"

#include <string>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_project_cost.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "ui/reports/report_output.h"
#include "ui/reports/report_text.h"
#include "ui/reports/reported_subprojects.h"

namespace kv {

namespace {

constexpr int kProjectCostWidth = 62;
constexpr int kProjectCostMoneyWidth = 9;

struct Costs {
    double labour = 0;
    double expenses = 0;
};

void WriteToProjectCost(const ReportLine& line) {
    WriteProjectCostLine(line.Text());
}

void WriteProjectCostHeader(int16_t subproject) {
    WriteCostReportHeading(WriteProjectCostLine, 27, F_ProjectCost().Text2.Text(),
                           TrimBlanks(Shared().ProjectName), subproject, kProjectCostWidth);
    WriteToProjectCost(ReportLine(kProjectCostWidth).Put(56, 60, "Total"));
    WriteToProjectCost(ReportLine(kProjectCostWidth)
                           .Put(1, 7, "Outline")
                           .Put(10, 20, "Description")
                           .Put(34, 40, "Labor  ")
                           .Put(44, 51, "Expenses")
                           .Put(56, 59, "Cost"));
    WriteToProjectCost(ReportLine(kProjectCostWidth)
                           .Put(1, 8, std::string(8, '-'))
                           .Put(10, 32, std::string(23, '-'))
                           .Put(34, 42, std::string(9, '-'))
                           .Put(44, 52, std::string(9, '-'))
                           .Put(54, 62, std::string(9, '-')));
}

// Takes the line by value, so the caller fills in the left-hand columns first and the three
// amounts are added to that copy. The total is worked out here and is not stored in Costs.
void WriteCosts(ReportLine line, const Costs& costs) {
    line.Put(33, 41, WholeMoneyText(costs.labour, kProjectCostMoneyWidth));
    line.Put(43, 51, WholeMoneyText(costs.expenses, kProjectCostMoneyWidth));
    WriteToProjectCost(
        line.Put(53, 61, WholeMoneyText(costs.labour + costs.expenses, kProjectCostMoneyWidth)));
}

// The caption starts at column 12 and last is the column it ends in, so the two must agree:
// "Totals =" has 8 characters and ends at 19, "Project Totals =" has 16 and ends at 27.
void WriteProjectCostTotals(std::string_view caption, int last, const Costs& costs) {
    WriteToProjectCost(ReportLine(kProjectCostWidth)
                           .Put(34, 42, std::string(9, '-'))
                           .Put(44, 52, std::string(9, '-'))
                           .Put(54, 62, std::string(9, '-')));
    WriteCosts(ReportLine(kProjectCostWidth).Put(12, last, caption), costs);
    WriteProjectCostLine("");
}

}  // namespace

void ReportProjectCost() {
    F_ProjectCostForm& dialog = F_ProjectCost();
    const SharedState& shared = Shared();
    dialog.Text1.SetText("");
    Costs project;
    const bool all = dialog.Option1(1).Value();
    const bool screen = shared.ReportOutputTarget == "screen";
    ForEachReportedSubproject({.all = all}, [&](int16_t subproject) {
        Costs costs;
        // A printed or saved report repeats the full heading for each subproject. On the screen a
        // subproject is only named, and only when all are shown.
        if (!screen) {
            WriteProjectCostHeader(subproject);
        } else if (all) {
            WriteProjectCostLine("SubProject : " + shared.SubprojectTable[subproject].Name);
            WriteProjectCostLine("");
        }
        // The task count and the current work files are read inside the callback, so they must
        // belong to the subproject being reported at that moment.
        for (const int16_t task : TasksInIdOrder(shared.TaskCount)) {
            const Costs taskCosts{ComputeTaskLaborCost(task), ComputeTaskExpenseCost(task)};
            costs.labour += taskCosts.labour;
            costs.expenses += taskCosts.expenses;
            const std::string description = TrimBlanks(Work().current.tasks.Read(task).Description);
            WriteCosts(ReportLine(kProjectCostWidth)
                           .Put(1, 8, GetOutlineNumber(task))
                           .Put(10, 32, description),
                       taskCosts);
        }
        project.labour += costs.labour;
        project.expenses += costs.expenses;
        WriteProjectCostTotals("Totals =", 19, costs);
    });
    // For a single subproject this line would only repeat the totals just written.
    if (all) {
        WriteProjectCostTotals("Project Totals =", 27, project);
    }
}

}  // namespace kv
