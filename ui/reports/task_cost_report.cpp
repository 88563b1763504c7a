/*
 * Writes the customized expense report: for each reported subproject its headings, then for each
 * task its dates, note, headcount and expenses as far as they are ticked in the dialog. Lines are
 * laid out in a ReportLine and go out through WriteTaskCostLine, so the same code serves paper,
 * screen and file. Each task's costs are added to one pair of sums that lasts for the whole walk
 * and feeds the closing totals. The output must be open before ReportTaskCosts is called, and it
 * is closed when the call returns.
 */
#include "ui/reports/task_cost_report.h"

#include <optional>
#include <string>

#include "app/report_date.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/numbers.h"
#include "forms/f_reports2.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "ui/reports/report_output.h"
#include "ui/reports/report_text.h"
#include "ui/reports/reported_subprojects.h"

namespace kv {

namespace {

constexpr int kTaskCostWidth = 60;
// The heading's date ends in column 61, so a line of 60 would cut its last character.
constexpr int kHeaderWidth = 62;

// The values are the indexes of the dialog's Check1 boxes, so they have to change together with
// the form.
enum TaskCostInclude { CostNotes = 0, CostHeadcount = 1, CostExpenses = 2, CostShowHours = 3 };

bool TaskCostTicked(TaskCostInclude include) {
    return F_Reports2().Check1(include).Value() == CheckState::Checked;
}

void WriteToTaskCost(const ReportLine& line) {
    WriteTaskCostLine(line.Text());
}

// A line of the width with a caption in columns first to last and an amount in 46 to 55.
void WriteAmountLine(int first, int last, std::string_view caption, double amount) {
    WriteToTaskCost(ReportLine(kTaskCostWidth)
                        .Put(first, last, caption)
                        .Put(46, 55, WholeMoneyText(amount, 10)));
}

void WriteAmountRule() {
    WriteToTaskCost(ReportLine(kTaskCostWidth).Put(46, 55, "----------"));
}

// Costs of one task, or of all tasks so far. A kind that is not ticked stays 0.
struct Sums {
    double headcount = 0;
    double expenses = 0;
};

void WriteTaskCostHeader(int16_t subproject) {
    WriteCostReportHeading(WriteTaskCostLine, 25, F_Reports2().Text2.Text(), Shared().ProjectName,
                           subproject, kHeaderWidth);
}

void WriteTaskCostSubprojectHeading(int16_t subproject) {
    const std::string name = TrimBlanks(Shared().SubprojectTable[subproject].Name);
    WriteToTaskCost(ReportLine(kTaskCostWidth).Put(1, 12, " Subproject:").Put(14, 33, name));
    // 13 + 20 + 27 = 60 characters, with the dashes under columns 14 to 33, where the name stands.
    WriteTaskCostLine(std::string(13, ' ') + std::string(20, '-') + std::string(27, ' '));
    WriteTaskCostLine(" ");
}

void WriteTaskRows(int16_t task, const TaskRecord& record) {
    // Has to be made before FormatDuration runs below; the user's choice returns when this
    // function ends, so it is switched for each task anew.
    const DaysWhileReporting days;
    ReportLine row(kTaskCostWidth);
    row.Put(2, 9, GetOutlineNumber(task)).Put(10, 29, TrimBlanks(record.Description));
    row.Put(35, 39, RightAlignText(FormatDuration(record.Duration, record.DurationUnits), 5));
    row.Put(42, 49, FormatReportDate(record.Start));
    WriteToTaskCost(row.Put(53, 60, FormatReportDate(record.End)));
    if (TaskCostTicked(CostShowHours)) {
        // Tells the time formatter that the task has no length: 0 days and 0 units give -1, while
        // 0 days and 2 units give 0.
        const int16_t zero = record.Duration + record.DurationUnits <= 0 ? -1 : 0;
        ReportLine times(kTaskCostWidth);
        // The times stand on a second line, right under the start and end dates.
        times.Put(
            42, 49,
            RightAlignText(FormatTimeUnit(Calendar(), record.StartUnit, record.Start, 0, zero), 8));
        WriteToTaskCost(times.Put(
            53, 60,
            RightAlignText(FormatTimeUnit(Calendar(), record.EndUnit, record.End, -1, zero), 8)));
    }
}

void WriteNote(const NoteRecord& note) {
    NoteLineReader lines(note.NoteText);
    // The first line is fetched ahead of the caption, so a note with nothing but blanks writes no
    // caption either.
    std::optional<std::string_view> line = lines.Next();
    if (!line) {
        return;
    }
    WriteTaskCostLine("     Notes/Comments");
    WriteTaskCostLine("     --------------");
    // The loop tests whether there is a line, not whether it has text, so empty lines inside a
    // note are kept.
    for (; line; line = lines.Next()) {
        // The field holds 55 characters; a long stretch without a blank is cut there.
        WriteToTaskCost(ReportLine(kTaskCostWidth).Put(5, 59, *line));
    }
}

// Writes one line per resource and returns their total cost. Hours are the task's hours times the
// usage factor: 16 hours at a factor of 0.5 and a rate of 25.50 give 8 hours and a cost of 204.
// The factors must have been refreshed before.
double WriteHeadcount(const TaskRecord& record, const TaskResourceRecord& resources) {
    WriteTaskCostLine("    Qty   Headcount Resource   Cost/Hr Hours   Cost       ");
    WriteTaskCostLine("    ----- -------------------- ------- ----- ----------   ");
    double sum = 0;
    // Entries start at slot 1, and the second test keeps a count that is too large from reading
    // past the array.
    for (int j = 1; j <= resources.NResources && j < TaskResourceRecord::kSlots; ++j) {
        const CostItem& item = resources.Resources[j];
        const double hours = TaskHours(record.Duration, record.DurationUnits) *
                             static_cast<double>(resources.UsageFactor[j]);
        const double cost = RateAmount(item.Rate) * hours;
        // The unrounded cost is added, so the total can differ from the lines as printed: two
        // costs of 10.40 show as 10 each but add up to 21.
        sum += cost;
        ReportLine line(kTaskCostWidth);
        line.Put(5, 9, RightAlignText(NumberTextTrimmed(resources.UsageFactor[j]), 5));
        line.Put(11, 30, item.Name).Put(32, 38, RateText(item.Rate, 7));
        line.Put(40, 44, RightAlignText(RegionalNumberText(hours), 5));
        WriteToTaskCost(line.Put(46, 55, WholeMoneyText(cost, 10)));
    }
    WriteAmountRule();
    WriteAmountLine(20, 41, "Total Headcount Cost =", sum);
    return sum;
}

double WriteExpenses(const TaskResourceRecord& resources) {
    WriteTaskCostLine("    Qty   Description          Cost Ea         Cost          ");
    WriteTaskCostLine("    ----- -------------------- ----------    ----------      ");
    double sum = 0;
    for (int k = 1; k <= resources.NExpenditures && k < TaskResourceRecord::kSlots; ++k) {
        const CostItem& item = resources.Expenditures[k];
        // The amount is a count of pieces: 3 at 12.50 cost 37.50. The task's duration plays no
        // part here.
        const double cost = static_cast<double>(item.Amount) * RateAmount(item.Rate);
        sum += cost;
        ReportLine line(kTaskCostWidth);
        line.Put(5, 9, RightAlignText(NumberTextTrimmed(item.Amount), 5));
        line.Put(11, 30, item.Name).Put(32, 38, RateText(item.Rate, 7));
        WriteToTaskCost(line.Put(46, 55, WholeMoneyText(cost, 10)));
    }
    WriteAmountRule();
    WriteAmountLine(20, 40, "Total Expenses Cost =", sum);
    return sum;
}

// Writes everything about one task and adds its costs to the project's sums. It reads from the
// current work files, so the task's subproject must be loaded, as the walk in ReportTaskCosts sees
// to.
void WriteTaskBlock(int16_t task, Sums& project) {
    const WorkFileSet& current = Work().current;
    const TaskRecord record = current.tasks.Read(task);
    TaskResourceRecord resources = current.resources.Read(task);
    // Works on the local copy of the record and must come before WriteHeadcount, which multiplies
    // by these factors. Nothing is written back here.
    RefreshUsageFactors(record, resources);
    WriteTaskRows(task, record);
    if (TaskCostTicked(CostNotes)) {
        WriteNote(current.notes.Read(task));
    }
    Sums sums;
    // Without the tick or without entries the sum stays 0, so the totals cover just what the
    // report lists.
    if (TaskCostTicked(CostHeadcount) && resources.NResources > 0) {
        sums.headcount = WriteHeadcount(record, resources);
    }
    if (TaskCostTicked(CostExpenses) && resources.NExpenditures > 0) {
        sums.expenses = WriteExpenses(resources);
    }
    project.headcount += sums.headcount;
    project.expenses += sums.expenses;
    if ((TaskCostTicked(CostHeadcount) || TaskCostTicked(CostExpenses)) &&
        (resources.NResources > 0 || resources.NExpenditures > 0)) {
        WriteAmountLine(20, 37, "Total Task Costs =", sums.headcount + sums.expenses);
        WriteTaskCostLine("    " + std::string(51, '-'));
    }
    if (F_Reports2().Check3.Value() == CheckState::Checked) {
        // The marker goes out like any other line; the output step recognises it by its exact
        // text.
        WriteTaskCostLine(kPageBreakMarker);
    }
}

// Closes a report over all subprojects. The sums hold ticked kinds alone, so the last line agrees
// with the lines above it.
void WriteOverallCosts(const Sums& project) {
    WriteToTaskCost(ReportLine(kTaskCostWidth).Put(10, 29, std::string(20, '-')));
    WriteToTaskCost(ReportLine(kTaskCostWidth).Put(10, 30, "Overall Project Costs"));
    if (TaskCostTicked(CostHeadcount)) {
        WriteToTaskCost(ReportLine(kTaskCostWidth)
                            .Put(14, 37, "Project Headcount Cost =")
                            .Put(46, 55, WholeMoneyText(project.headcount, 10)));
    }
    if (TaskCostTicked(CostExpenses)) {
        WriteAmountLine(19, 37, "Project Task Cost =", project.expenses);
        WriteAmountRule();
    }
    if (TaskCostTicked(CostHeadcount) || TaskCostTicked(CostExpenses)) {
        WriteAmountLine(24, 37, "Project Cost =", project.headcount + project.expenses);
    }
}

}  // namespace

// Runs the whole report and returns the status of its close step. The target is read once at the
// start, and the sums live outside the walk so that they run on from one subproject to the next.
Status ReportTaskCosts() {
    SharedState& shared = Shared();
    F_Reports2Form& dialog = F_Reports2();
    Sums project;
    const bool all = dialog.Option1(1).Value();
    const bool screen = shared.ReportOutputTarget == "screen";
    ForEachReportedSubproject({.all = all}, [&](int16_t subproject) {
        // The screen gets no title or project heading; on paper and in a file it is repeated for
        // each subproject.
        if (!screen) {
            WriteTaskCostHeader(subproject);
        }
        if (all) {
            WriteTaskCostSubprojectHeading(subproject);
        }
        WriteTaskCostLine(" Outline Description              Dur(d)   Start        End    ");
        WriteTaskCostLine(" ------- ------------------------ ------ ---------- ---------- ");
        for (const int16_t task : TasksInIdOrder(shared.SubprojectTable[subproject].NTasks)) {
            WriteTaskBlock(task, project);
        }
    });
    if (all) {
        WriteOverallCosts(project);
    }
    // The close step still needs the real target, so the target changes only afterwards. With
    // "file" set and no file open, the dialog's own close step that follows has nothing to
    // deliver.
    Status closed = CloseTaskCostOutput();
    shared.ReportOutputTarget = "file";
    return closed;
}

}  // namespace kv
