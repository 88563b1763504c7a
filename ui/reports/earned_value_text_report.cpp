/*
 * Prints a fixed-column table of what the tasks cost and how much of that cost is earned by their
 * percent complete. The walk over the reported subprojects makes one current at a time, and the
 * task records, outline numbers and costs are then read from it. Task amounts add up to subproject
 * totals, and these to the project's. Percentages are not added up but worked out again from the
 * summed amounts.
 */
#include "ui/reports/earned_value_text_report.h"

#include <string>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_earned_value.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "ui/reports/report_output.h"
#include "ui/reports/report_text.h"
#include "ui/reports/reported_subprojects.h"

namespace kv {

namespace {

constexpr int kEarnedValueWidth = 62;
constexpr int kEarnedValueMoneyWidth = 9;

// Used alike for one task, a subproject and the project.
struct Values {
    double cost = 0;
    double earned = 0;
};

void WriteToEarnedValue(const ReportLine& line) {
    WriteEarnedValueLine(line.Text());
}

std::string PercentText(double percent) {
    return RightAlignText(NumberText(percent), 6);
}

// 0 without cost, else the earned share of the cost in whole percent, a half to even.
double TotalsPercent(const Values& values) {
    // Weighted by cost: tasks of 200 at 50% and 600 at 0% give 100 * 100 / 800 = 12.5, shown as
    // 12, not the average of 25. The test for 0 avoids a division by zero.
    return values.cost == 0 ? 0 : RoundHalfEven(100 * values.earned / values.cost);
}

void WriteEarnedValueHeader(int16_t subproject) {
    WriteCostReportHeading(WriteEarnedValueLine, 25, F_EarnedValue().Text2.Text(),
                           Shared().ProjectName, subproject, kEarnedValueWidth);
    WriteToEarnedValue(ReportLine(kEarnedValueWidth).Put(53, 58, "Earned"));
    WriteToEarnedValue(ReportLine(kEarnedValueWidth)
                           .Put(2, 9, "Outline")
                           .Put(12, 22, "Description")
                           .Put(33, 37, "Value")
                           .Put(43, 51, "%Complete")
                           .Put(53, 57, "Value"));
    WriteToEarnedValue(ReportLine(kEarnedValueWidth)
                           .Put(2, 9, std::string(8, '-'))
                           .Put(12, 31, std::string(20, '-'))
                           .Put(33, 41, std::string(9, '-'))
                           .Put(43, 51, std::string(9, '-'))
                           .Put(53, 61, std::string(9, '-')));
}

// The line is a copy that already holds the caller's left columns. The percent is passed in
// because a task shows its stored figure, while a total shows a calculated one.
void WriteValues(ReportLine line, const Values& values, double percent) {
    line.Put(33, 41, WholeMoneyText(values.cost, kEarnedValueMoneyWidth))
        .Put(43, 48, PercentText(percent));
    WriteToEarnedValue(line.Put(53, 61, WholeMoneyText(values.earned, kEarnedValueMoneyWidth)));
}

// last is the column where the caption ends, counted from 12: "Totals =" has 8 characters and ends
// at 19, "Project Totals =" has 16 and ends at 27.
void WriteEarnedValueTotals(std::string_view caption, int last, const Values& values) {
    WriteToEarnedValue(ReportLine(kEarnedValueWidth)
                           .Put(34, 42, std::string(9, '-'))
                           .Put(44, 52, std::string(9, '-'))
                           .Put(54, 62, std::string(9, '-')));
    WriteValues(ReportLine(kEarnedValueWidth).Put(12, last, caption), values,
                TotalsPercent(values));
}

}  // namespace

void ReportEarnedValue() {
    F_EarnedValueForm& dialog = F_EarnedValue();
    const SharedState& shared = Shared();
    dialog.Text1.SetText("");
    Values project;
    const bool all = dialog.Option1(1).Value();
    const bool screen = shared.ReportOutputTarget == "screen";
    ForEachReportedSubproject({.all = all}, [&](int16_t subproject) {
        Values values;
        // The screen gets no heading; there a name line separates the subprojects, needed only
        // when all are listed.
        if (!screen) {
            WriteEarnedValueHeader(subproject);
        } else if (all) {
            WriteEarnedValueLine("SubProject : " + shared.SubprojectTable[subproject].Name);
            WriteEarnedValueLine("");
        }
        for (const int16_t task : TasksInIdOrder(shared.TaskCount)) {
            const int16_t percent = Work().current.resources.Read(task).PercentComplete;
            Values taskValues;
            taskValues.cost = ComputeTaskLaborCost(task) + ComputeTaskExpenseCost(task);
            // The cost is a double, so nothing is cut off by the division: 250 at 30 percent gives
            // 75. The sums take these full amounts while the rows print whole money, so printed
            // rows can differ slightly from their total.
            taskValues.earned = taskValues.cost * percent / 100;
            values.cost += taskValues.cost;
            values.earned += taskValues.earned;
            const std::string description = TrimBlanks(Work().current.tasks.Read(task).Description);
            WriteValues(ReportLine(kEarnedValueWidth)
                            .Put(2, 9, GetOutlineNumber(task))
                            .Put(12, 31, description),
                        taskValues, percent);
        }
        project.cost += values.cost;
        project.earned += values.earned;
        WriteEarnedValueTotals("Totals =", 19, values);
    });
    // For a single subproject its own totals already say the same.
    if (all) {
        WriteEarnedValueTotals("Project Totals =", 27, project);
    }
}

}  // namespace kv
