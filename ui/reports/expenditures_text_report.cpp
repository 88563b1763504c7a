/*
 * Lists expenditures or resource use with quantity, rate and cost, grouped by item name.
 * CollectRepeatedItemNames first fills the shared name list; WriteReport then prints a block with
 * totals for each listed name, and after that the assignments whose names are not listed. Both
 * passes go through ForEachAssignment, which loads the chosen subprojects in turn and calculates
 * quantity and cost. The same code serves both kinds of report, told apart by one flag.
 */
#include "ui/reports/expenditures_text_report.h"

#include <string>

#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_expenditures.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "ui/reports/report_names.h"
#include "ui/reports/report_output.h"
#include "ui/reports/report_text.h"
#include "ui/reports/reported_subprojects.h"

namespace kv {

namespace {

constexpr int kExpendituresWidth = 66;

// One assignment as its line shows it.
struct Assignment {
    int16_t task;
    // Points into the record that ForEachAssignment reuses for the next task, so it is valid only
    // during the visit and must not be kept.
    const CostItem* item;
    // The amount for an expenditure, the usage factor for a resource.
    double quantity;
    double net;
};

void WriteToExpenditures(const ReportLine& line) {
    WriteExpendituresLine(line.Text());
}

// Every subproject, or only the current one.
bool AllChosen() {
    return !F_Expenditures().Option2(0).Value();
}

// Also the filter for collecting the repeated names, so that these come from the same subprojects
// the walk reports. With a different choice, a name could get a block without any lines.
bool Chosen(int16_t subproject) {
    return AllChosen() || subproject == Shared().CurrentSubproject;
}

std::string QuantityText(double quantity, int width) {
    return RightAlignText(NumberText(quantity), width);
}

void WriteExpendituresHeader(bool expenditures) {
    const SharedState& shared = Shared();
    WriteExpendituresLine("");
    WriteExpendituresLine(std::string(25, ' ') + TrimBlanks(F_Expenditures().Text2.Text()));
    WriteExpendituresLine("");
    WriteToExpenditures(ReportLine(kExpendituresWidth)
                            .Put(1, 9, "Project :")
                            .Put(17, 27, PlainTextOf(shared.ProjectName))
                            .PutEndingAt(65, TodayReportDate()));
    WriteExpendituresLine("          ------------------------");
    WriteExpendituresLine("");
    WriteExpendituresLine("");
    WriteToExpenditures(ReportLine(kExpendituresWidth).Put(50, 65, "Cost       Net"));
    WriteToExpenditures(ReportLine(kExpendituresWidth)
                            .Put(2, 8, "Outline")
                            .Put(13, 23, "Description")
                            .Put(39, 41, "Qty")
                            .Put(50, 53, "Each")
                            .Put(61, 64, "Cost"));
    // The dashes end at column 9 for expenditures and at column 8 for resources.
    const int outlineDashes = expenditures ? 8 : 7;
    WriteToExpenditures(ReportLine(kExpendituresWidth)
                            .Put(2, 1 + outlineDashes, std::string(outlineDashes, '-'))
                            .Put(13, 37, std::string(25, '-'))
                            .Put(39, 42, std::string(4, '-'))
                            .Put(49, 54, std::string(6, '-'))
                            .Put(60, 65, std::string(6, '-')));
}

void WriteAssignment(int16_t subproject, const Assignment& assignment) {
    const SharedState& shared = Shared();
    // The added blanks make the first 15 characters a full field even for a short description, so
    // the "|" stands in column 28 on all lines. The subproject's name follows in columns 29 to 37,
    // which fills the 25 columns of the field.
    std::string description =
        TrimBlanks(Work().current.tasks.Read(assignment.task).Description) + std::string(15, ' ');
    if (shared.SubprojectCount > 1) {
        description = description.substr(0, 15) + "|" +
                      TrimBlanks(shared.SubprojectTable[subproject].Name).substr(0, 9);
    }
    ReportLine line(kExpendituresWidth);
    line.Put(2, 9, GetOutlineNumber(assignment.task)).Put(13, 37, description);
    line.Put(39, 42, QuantityText(assignment.quantity, 4));
    // The rate keeps its cents, while the cost beside it is in whole money; quantity times the
    // printed rate may therefore differ a little from the printed cost.
    line.Put(45, 54, CentsMoneyText(RateAmount(assignment.item->Rate), 10));
    WriteToExpenditures(line.Put(55, 64, WholeMoneyText(assignment.net, 10)));
}

// Calls visit for each assignment of the kind in the chosen subprojects, loaded in turn, tasks
// in record order and items in their order.
template <class Visit>
void ForEachAssignment(const KeptSubproject& kept, bool expenditures, Visit visit) {
    const SharedState& shared = Shared();
    TaskRecord task;
    TaskResourceRecord resources;
    kept.ForEach({.all = AllChosen()}, [&](int16_t subproject) {
        // Taken inside the callback, once the walk has made this subproject current.
        const WorkFileSet& current = Work().current;
        for (int16_t t = 1; t <= shared.SubprojectTable[subproject].NTasks; ++t) {
            current.tasks.ReadInto(t, task);
            resources = current.resources.Read(t);
            // Has to come before the loop, because the resource branch reads UsageFactor from this
            // record.
            RefreshUsageFactors(task, resources);
            const int16_t count = expenditures ? resources.NExpenditures : resources.NResources;
            // Items are counted from 1. The second test keeps a stored count that is too large
            // from reading past the arrays.
            for (int k = 1; k <= count && k < TaskResourceRecord::kSlots; ++k) {
                const CostItem& item =
                    expenditures ? resources.Expenditures[k] : resources.Resources[k];
                Assignment assignment{t, &item, 0, 0};
                if (expenditures) {
                    assignment.quantity = item.Amount;
                    // An amount of 3 at a rate of 25 gives 75.
                    assignment.net = assignment.quantity * RateAmount(item.Rate);
                } else {
                    assignment.quantity = resources.UsageFactor[k];
                    // Here the rate is per hour: a factor of 0.5 at 40 over 16 hours gives 0.5 *
                    // 40 * 16 = 320.
                    assignment.net = assignment.quantity * RateAmount(item.Rate) *
                                     TaskHours(task.Duration, task.DurationUnits);
                }
                visit(subproject, assignment);
            }
        }
    });
}

void WriteReport(bool expenditures) {
    SharedState& shared = Shared();
    const KeptSubproject kept;
    // Must run before both passes: the first goes through the list it fills, the second leaves out
    // the names found in it.
    CollectRepeatedItemNames(expenditures ? kExpenditureItems : 0);
    F_Expenditures().Text1.SetText("");
    DoEvents();
    double grandTotal = 0;
    if (shared.ReportOutputTarget != "screen") {
        WriteExpendituresHeader(expenditures);
    }
    for (int16_t n = 1; n <= shared.ReportNameCount; ++n) {
        const std::string name = shared.ReportNameList[n];
        double quantitySum = 0;
        double costSum = 0;
        WriteExpendituresLine(" " + name);
        // The whole walk is repeated for each name, which brings the lines of one name together
        // across tasks and subprojects. The time needed thus grows with names times subprojects.
        ForEachAssignment(kept, expenditures,
                          [&](int16_t subproject, const Assignment& assignment) {
                              // Blanks around the name are ignored, but upper and lower case count
                              // as different.
                              if (TrimBlanks(assignment.item->Name) == name) {
                                  WriteAssignment(subproject, assignment);
                                  quantitySum += assignment.quantity;
                                  costSum += assignment.net;
                              }
                          });
        WriteToExpenditures(ReportLine(kExpendituresWidth)
                                .Put(39, 42, std::string(4, '-'))
                                .Put(57, 64, std::string(8, '-')));
        WriteToExpenditures(ReportLine(kExpendituresWidth)
                                .Put(28, 34, "Total =")
                                .Put(36, 42, QuantityText(quantitySum, 7))
                                .Put(55, 64, WholeMoneyText(costSum, 10)));
        WriteExpendituresLine("");
        // Adds the unrounded sum, so rounding in the printed totals does not build up in the grand
        // total.
        grandTotal += costSum;
    }
    ForEachAssignment(kept, expenditures, [&](int16_t subproject, const Assignment& assignment) {
        const std::string name = TrimBlanks(assignment.item->Name);
        // The counterpart of the name comparison in the first pass. The two must agree: an
        // assignment accepted by both would be counted twice in the grand total, and one accepted
        // by neither would be lost.
        if (!IsNameInList(name)) {
            WriteExpendituresLine(" " + name);
            WriteAssignment(subproject, assignment);
            WriteExpendituresLine("");
            // A name that occurs once gets no total of its own, so its cost goes straight into the
            // grand total.
            grandTotal += assignment.net;
        }
    });
    WriteToExpenditures(ReportLine(kExpendituresWidth).Put(55, 64, std::string(10, '-')));
    WriteToExpenditures(ReportLine(kExpendituresWidth)
                            .Put(22, 34, "Grand Total =")
                            .Put(55, 64, WholeMoneyText(grandTotal, 10)));
    WriteExpendituresLine("");
}

}  // namespace

void ReportExpenditures() {
    // The first option button selects expenditures; with any other choice the resources are
    // reported.
    if (F_Expenditures().Option1(0).Value()) {
        WriteReport(true);
    } else {
        ReportHeadcount();
    }
}

void ReportHeadcount() {
    WriteReport(false);
}

void CollectRepeatedItemNames(int16_t mode) {
    CollectRepeatedNames(mode, Chosen);
}

}  // namespace kv
