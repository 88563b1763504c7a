/*
 * Writes the cost-by-task report as fixed-column text into the report window's line store. A
 * single writer object reads the check boxes once, opens the store and walks the subprojects; for
 * each one that takes part it writes a heading and then, in ID order, a block for each task that
 * passes the task filter. The headcount and expenditure blocks return the task's cost for its own
 * total and also add it to two project sums. The project totals print those sums, so they must
 * come after the walk. Column stops go into the same store as the text, ahead of the lines they
 * lay out.
 */
#include "ui/report_generator/cost_by_task_report.h"

#include <string>
#include <vector>

#include "app/report_date.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "forms/f_report_generator.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "records/assignments_view.h"
#include "ui/report_generator/project_schedule_report.h"
#include "ui/report_generator/report_builders.h"
#include "ui/report_generator/report_fields.h"
#include "ui/report_generator/report_filters.h"
#include "ui/report_generator/report_line_text.h"
#include "ui/report_generator/report_state.h"
#include "ui/report_generator/two_decimals.h"
#include "ui/reports/report_text.h"
#include "ui/reports/reported_subprojects.h"

namespace kv {

namespace {

// The width given to a note line: starting at column 5 it reaches column 59.
constexpr size_t kNoteLineShown = 55;

struct CostByTaskBoxes {
    bool allProjects, headcount, notes, expenditures, showHours, fullNames;
};

// Made for one report and then dropped: the project sums start at 0 and nothing sets them back, so
// a second Build on the same object would add to the first one's figures.
class CostByTaskWriter {
  public:
    CostByTaskWriter() : store_(ReportGenerator().Store) {
        F_ReportGeneratorForm& window = F_ReportGenerator();
        // The values go in by position, so their order here has to match the order of the fields
        // in CostByTaskBoxes.
        boxes_ = {Ticked(window.Check5(1)), Ticked(window.Check1(0)), Ticked(window.Check1(1)),
                  Ticked(window.Check1(3)), Ticked(window.Check1(5)), Ticked(window.Check6)};
    }

    void Build() {
        store_.BeginReport();
        store_.WriteLine(" ");
        {
            // The inner block ends this object's life before the totals are written; those need
            // only the two sums, not a loaded subproject.
            const KeptSubproject kept;
            // Every subproject is loaded, those left out of the report too.
            kept.ForEach(ListedSubprojects(true), [&](int16_t subproject) {
                // Without the all-projects box the walk still visits the others, but only the
                // subproject that was current is written.
                if (boxes_.allProjects || subproject == kept.Number()) {
                    WriteSubproject(subproject);
                }
            });
        }
        if (boxes_.allProjects) {
            WriteProjectTotals();
        }
        store_.FinishReport();
    }

  private:
    // Expects the subproject to be loaded already: the task count, the ID order, the filter and
    // the task records are all read from the shared state, and the number itself serves only the
    // heading.
    void WriteSubproject(int16_t subproject) {
        const SharedState& shared = Shared();
        WriteHeading(subproject);
        const std::vector<int16_t> byId = TasksById(shared.TaskCount);
        // IDs count from 1 and byId turns an ID into a task number. With byId[1] to byId[3]
        // holding 2, 3 and 1, the tasks are written in the order 2, 3, 1. A 0 means no task has
        // that ID, and it is skipped before the filter would be asked about it.
        for (int16_t id = 1; id <= shared.TaskCount; ++id) {
            const int16_t task = byId[id];
            if (task == 0 || PassesTaskFilter(task) == 0) {
                continue;
            }
            WriteTask(task);
        }
    }

    void WriteHeading(int16_t subproject) {
        store_.WriteColumnStops({1, 2, 10, 35, 44, 57});
        store_.WriteLine(LineOf({{2, "Outline"},
                                 {10, "Description"},
                                 {35, DefaultTimeUnitIsHours() ? "Dur(h)" : "Dur(d)"},
                                 {44, "Start"},
                                 {57, "End"}}));
        // The captions Start and End stand a little to the right of their columns, so the dashes
        // get stops of their own. Columns 42 and 53 are also where WriteTask puts the dates and
        // times.
        store_.WriteColumnStops({1, 2, 10, 35, 42, 53});
        store_.WriteLine(LineOf({{2, Dashes(7)},
                                 {10, Dashes(24)},
                                 {35, Dashes(6)},
                                 {42, Dashes(10)},
                                 {53, Dashes(10)}}));
        // The name is needed only when several subprojects can follow one another; it is held to
        // 20 characters, the length of the dashes under it.
        if (boxes_.allProjects) {
            store_.WriteColumnStops({1, 5, 14});
            store_.WriteLine(
                LineOf({{5, "Project:"},
                        {14, TrimBlanks(Shared().SubprojectTable[subproject].Name), 20}}));
            store_.WriteLine(LineOf({{14, Dashes(20)}}));
            store_.WriteLine(" ");
        }
    }

    // Writes the schedule line first, then whatever the boxes ask for, in a fixed order: times,
    // note, headcount, expenditures, task total.
    void WriteTask(int16_t number) {
        const WorkFileSet& current = Work().current;
        const TaskRecord task = current.tasks.Read(number);
        const int16_t zero = ZeroDurationFlag(task);
        store_.WriteColumnStops({1, 2, 8, 10, 35, 42, 53});
        store_.WriteLine(
            LineOf({{2, GetOutlineNumber(number), 8},
                    {35, RightAlignText(FormatDuration(task.Duration, task.DurationUnits), 5)},
                    {42, FormatReportDate(task.Start), 8},
                    {53, FormatReportDate(ShownEndDate(task)), 8}}));
        // Only the first wrapped line is used, so a description takes one report line. The 4 is
        // the place of column 10, the Description column, among the stops set above.
        store_.WriteCodedLine(WrapTextLines(TrimBlanks(task.Description), 20, boxes_.fullNames)[0],
                              4);
        if (boxes_.showHours) {
            // Right-aligned to 8 characters in columns 42 and 53, so each time ends under the 8
            // characters of its date.
            store_.WriteLine(LineOf(
                {{42, RightAlignText(
                          FormatTimeUnit(Calendar(), task.StartUnit, task.Start, 0, zero), 8)},
                 {53, RightAlignText(FormatTimeUnit(Calendar(), task.EndUnit, task.End, -1, zero),
                                     8)}}));
        }
        if (boxes_.notes) {
            WriteNote(current.notes.Read(number).NoteText);
        }
        const AssignmentsView items(current.resources.file(), number);
        // Both stay 0 when the box is off or the task has no such items, so the sum below needs no
        // further test.
        double headcountCost = 0;
        double expenseCost = 0;
        if (boxes_.headcount && items.Resources() != 0) {
            headcountCost = WriteHeadcount(task, items);
        }
        // Set here because WriteExpenditures writes its first caption line before it sets stops of
        // its own, and the headcount block leaves different ones behind.
        store_.WriteColumnStops({1, 5, 11, 32, 53});
        if (boxes_.expenditures && items.Expenditures() != 0) {
            expenseCost = WriteExpenditures(items);
        }
        // With only one box ticked, that block's own total is already the task's cost, so this
        // line is left out. With both, a headcount of 120.00 and expenses of 30.50 give 150.50.
        if (boxes_.headcount && boxes_.expenditures &&
            (items.Resources() > 0 || items.Expenditures() > 0)) {
            store_.WriteLine(LineOf({{26, "Total Task Costs ="},
                                     {49, CentsMoneyText(headcountCost + expenseCost, 13)}}));
            store_.WriteLine(" ");
        }
    }

    // A note of nothing but spaces writes no caption either.
    void WriteNote(std::string_view note) {
        if (TrimTrailingSpaces(note).empty()) {
            return;
        }
        store_.WriteLine("     Notes/Comments");
        store_.WriteLine("     --------------");
        for (const std::string& line : NoteLines(note)) {
            store_.WriteColumnStops({1, 5});
            store_.WriteLine(LineOf({{5, line, static_cast<int>(kNoteLineShown)}}));
        }
    }

    // The task's headcount cost.
    double WriteHeadcount(const TaskRecord& task, const AssignmentsView& items) {
        store_.WriteLine(" ");
        store_.WriteColumnStops({1, 5, 11, 21, 32, 43, 53});
        store_.WriteLine("    Qty   Headcount Resource   Cost/Hr    Hours     Cost");
        store_.WriteColumnStops({1, 5, 11, 32, 43, 49});
        store_.WriteLine("    ----- -------------------- ---------- ----- -------------");
        const double taskHours = TaskHours(task.Duration, task.DurationUnits);
        double total = 0;
        for (int16_t j = 1; j <= items.Resources(); ++j) {
            // The factor scales the task's whole duration in hours: 16 hours at a factor of 0.5
            // are 8 hours, and at a rate of 25.00 they cost 200.00.
            const float factor = CurrentUsageFactor(task, items, j);
            const CostItem item = items.Resource(j);
            const double rate = RateAmount(item.Rate);
            const double hours = taskHours * factor;
            const double cost = rate * hours;
            store_.WriteColumnStops({1, 5, 11, 32, 43, 49});
            store_.WriteLine(LineOf({{5, RightAlignText(FormatTwoDecimals(factor), 5)},
                                     {11, item.Name, 20},
                                     {32, CentsMoneyText(rate, 10)},
                                     {43, QuantityText(static_cast<float>(hours), 5)},
                                     {49, CentsMoneyText(cost, 13)}}));
            // Adds the unrounded cost, so the printed total can differ by a cent from the printed
            // lines added up.
            total += cost;
        }
        // Besides returning the total, the call adds it to the project's sum, so it must run just
        // once for a task.
        projectHeadcountCost_ += total;
        store_.WriteColumnStops({1, 23, 49});
        store_.WriteLine(LineOf({{49, Dashes(13)}}));
        store_.WriteLine(LineOf({{23, "Total Headcount Cost ="}, {49, CentsMoneyText(total, 13)}}));
        // With both boxes ticked the blank line comes after the task total in WriteTask instead.
        if (!boxes_.expenditures) {
            store_.WriteLine(" ");
        }
        return total;
    }

    // The task's expense cost.
    double WriteExpenditures(const AssignmentsView& items) {
        store_.WriteLine(" ");
        store_.WriteLine("    Qty   Expenditure          Cost Ea              Cost");
        store_.WriteColumnStops({1, 5, 11, 32, 49});
        store_.WriteLine("    ----- -------------------- ----------       -------------");
        double total = 0;
        for (int16_t k = 1; k <= items.Expenditures(); ++k) {
            const CostItem item = items.Expenditure(k);
            const double rate = RateAmount(item.Rate);
            // Quantity times unit price: 3 at 12.50 cost 37.50. The task's duration plays no part
            // here, unlike in the headcount block.
            const double cost = item.Amount * rate;
            store_.WriteLine(LineOf({{5, QuantityText(item.Amount, 5)},
                                     {11, item.Name, 20},
                                     {32, CentsMoneyText(rate, 10)},
                                     {49, CentsMoneyText(cost, 13)}}));
            total += cost;
        }
        projectExpenseCost_ += total;
        store_.WriteColumnStops({1, 26, 49});
        store_.WriteLine(LineOf({{49, Dashes(13)}}));
        store_.WriteLine(LineOf({{26, "Total Expenses Cost ="}, {49, CentsMoneyText(total, 13)}}));
        // The counterpart of the test in WriteHeadcount: the block that ends the task also writes
        // the blank line.
        if (!boxes_.headcount) {
            store_.WriteLine(" ");
        }
        return total;
    }

    // Prints whole amounts, where the task blocks print cents. Tasks left out by the filter are
    // not in these sums.
    void WriteProjectTotals() {
        store_.WriteColumnStops({1, 10});
        store_.WriteLine(LineOf({{10, Dashes(20)}}));
        store_.WriteLine(LineOf({{10, "Overall Project Costs"}}));
        if (boxes_.headcount) {
            store_.WriteColumnStops({1, 14, 46});
            store_.WriteLine(LineOf({{14, "Project Headcount Cost ="},
                                     {46, WholeMoneyText(projectHeadcountCost_, 10)}}));
        }
        if (boxes_.expenditures) {
            store_.WriteColumnStops({1, 19, 46});
            store_.WriteLine(LineOf(
                {{19, "Project Task Cost ="}, {46, WholeMoneyText(projectExpenseCost_, 10)}}));
            store_.WriteLine(LineOf({{46, Dashes(10)}}));
        }
        // A box that is off has left its sum at 0, so the same addition holds for one box or both.
        if (boxes_.headcount || boxes_.expenditures) {
            store_.WriteColumnStops({1, 24, 46});
            store_.WriteLine(
                LineOf({{24, "Project Cost ="},
                        {46, WholeMoneyText(projectHeadcountCost_ + projectExpenseCost_, 10)}}));
        }
    }

    ReportLineStore& store_;
    CostByTaskBoxes boxes_{};
    double projectHeadcountCost_ = 0;
    double projectExpenseCost_ = 0;
};

}  // namespace

void BuildCostByTaskReport() {
    CostByTaskWriter().Build();
}

}  // namespace kv
