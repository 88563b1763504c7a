#include "ui/reports/project_cost_report.h"

#include <string>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_project_cost.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "ui/reports/report_output.h"
#include "ui/reports/report_text.h"

namespace kv {

namespace {

constexpr int kWidth = 62;
constexpr int kMoneyWidth = 9;

struct Costs {
    double labour = 0;
    double expenses = 0;
};

void Write(const ReportLine& line) {
    WriteProjectCostLine(line.Text());
}

void WriteHeader(int16_t subproject) {
    const SharedState& shared = Shared();
    WriteProjectCostLine("");
    WriteProjectCostLine(std::string(27, ' ') + TrimBlanks(F_ProjectCost().Text2.Text()));
    WriteProjectCostLine("");
    ReportLine project(kWidth);
    project.Put(1, 9, "Project :");
    project.Put(
        11, 50,
        TrimBlanks(shared.ProjectName) + "/" + TrimBlanks(shared.SubprojectTable[subproject].Name));
    Write(project.PutEndingAt(61, TodayReportDate()));
    WriteProjectCostLine("          ------------------------");
    WriteProjectCostLine("");
    WriteProjectCostLine("");
    Write(ReportLine(kWidth).Put(56, 60, "Total"));
    Write(ReportLine(kWidth)
              .Put(1, 7, "Outline")
              .Put(10, 20, "Description")
              .Put(34, 40, "Labor  ")
              .Put(44, 51, "Expenses")
              .Put(56, 59, "Cost"));
    Write(ReportLine(kWidth)
              .Put(1, 8, std::string(8, '-'))
              .Put(10, 32, std::string(23, '-'))
              .Put(34, 42, std::string(9, '-'))
              .Put(44, 52, std::string(9, '-'))
              .Put(54, 62, std::string(9, '-')));
}

void WriteCosts(ReportLine line, const Costs& costs) {
    line.Put(33, 41, WholeMoneyText(costs.labour, kMoneyWidth));
    line.Put(43, 51, WholeMoneyText(costs.expenses, kMoneyWidth));
    Write(line.Put(53, 61, WholeMoneyText(costs.labour + costs.expenses, kMoneyWidth)));
}

void WriteTotals(std::string_view caption, int last, const Costs& costs) {
    Write(ReportLine(kWidth)
              .Put(34, 42, std::string(9, '-'))
              .Put(44, 52, std::string(9, '-'))
              .Put(54, 62, std::string(9, '-')));
    WriteCosts(ReportLine(kWidth).Put(12, last, caption), costs);
    WriteProjectCostLine("");
}

}  // namespace

void ReportProjectCost() {
    F_ProjectCostForm& dialog = F_ProjectCost();
    SharedState& shared = Shared();
    dialog.Text1.SetText("");
    const int16_t current = shared.CurrentSubproject;
    Costs project;
    StoreSubproject(current);
    const bool all = dialog.Option1(1).Value();
    const bool screen = shared.ReportOutputTarget == "screen";
    const int16_t count = shared.SubprojectCount;
    for (int16_t subproject = 1; subproject <= count; ++subproject) {
        if (!all && subproject != current) {
            continue;
        }
        Costs costs;
        LoadSubproject(subproject);
        if (!screen) {
            WriteHeader(subproject);
        } else if (all) {
            WriteProjectCostLine("SubProject : " + shared.SubprojectTable[subproject].Name);
            WriteProjectCostLine("");
        }
        for (const int16_t task : TasksInIdOrder(shared.TaskCount)) {
            const Costs taskCosts{ComputeTaskLaborCost(task), ComputeTaskExpenseCost(task)};
            costs.labour += taskCosts.labour;
            costs.expenses += taskCosts.expenses;
            const std::string description = TrimBlanks(Work().current.tasks.Read(task).Description);
            WriteCosts(
                ReportLine(kWidth).Put(1, 8, GetOutlineNumber(task)).Put(10, 32, description),
                taskCosts);
        }
        project.labour += costs.labour;
        project.expenses += costs.expenses;
        WriteTotals("Totals =", 19, costs);
    }
    if (all) {
        WriteTotals("Project Totals =", 27, project);
    }
    shared.CurrentSubproject = current;
    LoadSubproject(current);
}

}  // namespace kv
