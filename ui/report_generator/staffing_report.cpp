/*
 * Writes the staffing report in three kinds: assignments with dates, assignments with costs, and
 * the summary's costs by project. Build collects the repeated names first, then walks the
 * assignments twice. The first walk gathers the entries of repeated names into groups, which are
 * written once it ends; the second writes each remaining assignment directly. Both add to one
 * grand total, so that line comes last. The kind decides the columns, the task order, the filters
 * and how subprojects are loaded.
 */
#include "ui/report_generator/staffing_report.h"

#include <string>
#include <vector>

#include "app/report_date.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_report_generator.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/planning/outline_numbers.h"
#include "model/planning/task_slots.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "records/assignments_view.h"
#include "ui/report_generator/grouped_entries.h"
#include "ui/report_generator/project_schedule_report.h"
#include "ui/report_generator/report_fields.h"
#include "ui/report_generator/report_filters.h"
#include "ui/report_generator/report_line_text.h"
#include "ui/report_generator/report_state.h"
#include "ui/report_generator/shared_item_names.h"
#include "ui/report_generator/two_decimals.h"
#include "ui/reports/report_names.h"
#include "ui/reports/report_text.h"
#include "ui/reports/reported_subprojects.h"

namespace kv {

namespace {

// Assignments and Costs belong to the outline window, ProjectList to the summary window. Summary()
// tests for the last, and the differences in walking and filtering hang on it.
enum class StaffingKind { Assignments, Costs, ProjectList };

// One assignment of a resource to a task of the loaded subproject.
struct Assignment {
    int16_t subproject;
    int16_t task;
    // Refers to the one record that the walk reads each task into. The next read overwrites it, so
    // an Assignment must not be kept after the callback returns.
    const TaskRecord& record;
    // Counts the tasks a walk reads: the assignments of one reading share it.
    uint64_t reading;
    float factor;
    double rate;

    // A factor of 0.5 at a rate of 40 for a task of 16 hours costs 0.5 * 40 * 16 = 320.
    double LaborCost() const {
        return factor * rate * TaskHours(record.Duration, record.DurationUnits);
    }
};

struct TaskTimeTexts {
    // 0 means nothing is held yet; readings are counted from 1, so the first task never matches
    // it.
    uint64_t reading = 0;
    std::string start, end, startTime, endTime;
};

// One object builds one report: the totals start at 0 and are not reset. The project and hours
// boxes are read once in the constructor, so events that run during the build do not change these
// two choices halfway.
class StaffingWriter {
  public:
    explicit StaffingWriter(StaffingKind kind)
        : kind_(kind),
          oneProject_(Ticked(F_ReportGenerator().Check5(0))),
          showHours_(Ticked(F_ReportGenerator().Check1(5))),
          store_(ReportGenerator().Store) {}

    void Build() {
        SharedState& shared = Shared();
        store_.BeginReport();
        // The names have to be known before the walks, because the list decides which of the two
        // writes an assignment. Kind 0 asks for resources.
        CollectResourceNames(0);
        F_ReportGenerator().Text1.SetText("");
        DoEvents();
        WriteHeader();
        // Taken before the walks, which make or load other subprojects; InScope needs the one that
        // was current when the report was asked for.
        remembered_ = shared.CurrentSubproject;
        WriteNamedGroups();
        WriteSingleEntries();
        if (kind_ != StaffingKind::Assignments) {
            WriteGrandTotal();
        }
        store_.FinishReport();
    }

  private:
    bool Summary() const { return kind_ == StaffingKind::ProjectList; }

    // Column stops go out before the text line they serve. A field that moves needs its stop moved
    // with it, as with 50 and 61 for "Cost" and "Net" in the first heading.
    void WriteHeader() {
        switch (kind_) {
            case StaffingKind::Costs:
                store_.WriteColumnStops({1, 50, 61});
                store_.WriteLine(LineOf({{1, " Headcount/"}, {50, "Cost"}, {61, "Net"}}));
                store_.WriteColumnStops({1, 2, 13, 39, 50, 61});
                store_.WriteLine(LineOf({{2, "Outline"},
                                         {13, "Description"},
                                         {39, "Qty"},
                                         {50, "Each"},
                                         {61, "Cost"}}));
                store_.WriteColumnStops({1, 2, 13, 39, 49, 60});
                store_.WriteLine(LineOf({{2, Dashes(7)},
                                         {13, Dashes(25)},
                                         {39, Dashes(4)},
                                         {49, Dashes(6)},
                                         {60, Dashes(9)}}));
                break;
            case StaffingKind::Assignments:
                store_.WriteColumnStops({1, 70});
                store_.WriteLine(LineOf({{1, " Assignments/"}}));
                store_.WriteColumnStops({1, 2, 13, 39, 48, 59});
                store_.WriteLine(LineOf({{2, "Outline"},
                                         {13, "Description"},
                                         {39, DefaultTimeUnitIsHours() ? "Dur(h)" : "Dur(d)"},
                                         {48, "Start"},
                                         {59, "End"}}));
                store_.WriteColumnStops({1, 2, 13, 39, 47, 58});
                store_.WriteLine(LineOf({{2, Dashes(7)},
                                         {13, Dashes(25)},
                                         {39, Dashes(7)},
                                         {47, Dashes(10)},
                                         {58, Dashes(10)}}));
                break;
            case StaffingKind::ProjectList:
                store_.WriteColumnStops({1, 2, 50, 63, 74});
                store_.WriteLine(LineOf({{2, "Staffing"}, {50, "Cost"}, {63, "Net"}}));
                store_.WriteColumnStops({1, 4, 39, 50, 63, 74});
                store_.WriteLine(
                    LineOf({{7, "/Project"}, {39, "Qty"}, {50, "Each"}, {63, "Cost"}}));
                store_.WriteColumnStops({1, 2, 39, 49, 60, 74});
                store_.WriteLine(
                    LineOf({{2, Dashes(11)}, {39, Dashes(4)}, {49, Dashes(6)}, {60, Dashes(9)}}));
                break;
        }
    }

    // Used by the second walk, which goes through all subprojects. The first one limits itself
    // through the argument it gives to Walk.
    bool InScope(int16_t subproject) const { return !oneProject_ || subproject == remembered_; }

    // The summary's walks leave the current subproject's slot as it is; the outline window's
    // store it first.
    KeptSubproject::Storing Storing() const {
        return Summary() ? KeptSubproject::Storing::AlreadyStored : KeptSubproject::Storing::Store;
    }

    // The outline window's walks make each subproject current, the summary's only load it.
    SubprojectWalk Walk(bool all, SubprojectOrder order) const {
        return {.all = all, .order = order, .makesCurrent = !Summary()};
    }

    // Readies the loaded subproject: the outline window's walks normalize it, the summary's
    // ask the project filter whether it takes part.
    bool TakesPart(int16_t subproject) const {
        if (Summary()) {
            return PassesProjectFilter(subproject) != 0;
        }
        NormalizeCellPositions();
        return true;
    }

    // The outline window's walks end with the current subproject normalized again.
    void AfterWalk() const {
        if (!Summary()) {
            NormalizeCellPositions();
        }
    }

    // The assignments of the loaded subproject's reported tasks: in display order through the
    // task filter in the outline window, in record order and all of them in the summary's.
    template <class Each>
    void ForEachAssignment(int16_t subproject, const Each& each) {
        const SharedState& shared = Shared();
        const WorkFileSet& current = Work().current;
        // Positions count from 1 in this list as well. The summary needs no list, because there
        // the position is itself the record number.
        const std::vector<int16_t> byId =
            Summary() ? std::vector<int16_t>{} : TasksById(shared.TaskCount);
        const ReportFilterBoxes filter = FilterBoxesOfWindow();
        TaskRecord record;
        for (int16_t position = 1; position <= shared.TaskCount; ++position) {
            const int16_t task = Summary() ? position : byId[position];
            current.tasks.ReadInto(task, record);
            // Counted before the filter, so skipped tasks use up numbers too, which does no harm
            // as they need only differ. The count runs on through both walks and all subprojects;
            // task 3 of one subproject therefore cannot be taken for task 3 of another.
            ++readings_;
            if (!Summary() && !PassesTaskFilter(filter, task, record)) {
                continue;
            }
            const AssignmentsView items(current.resources.file(), task);
            const int16_t count = items.Resources();
            for (int16_t k = 1; k <= count; ++k) {
                const CostItem item = items.Resource(k);
                // The name is trimmed so that padding does not keep it from matching the collected
                // names, and so that it can be written as it is.
                each(TrimBlanks(item.Name),
                     Assignment{subproject, task, record, readings_,
                                CurrentUsageFactor(record, items, k), RateAmount(item.Rate)});
            }
        }
    }

    // Holds the lines instead of writing them, since the entries of one name come from different
    // tasks and have to stay together. Each change of columns is held as a stops line of its own,
    // so the order of the pushes is the order on the page.
    void AddEntryLines(std::vector<HeldReportLine>& lines, const Assignment& entry) {
        if (Summary()) {
            lines.push_back({ColumnStopLine({1, 39, 45, 55, 74})});
            lines.push_back({CostFigures(entry)});
            lines.push_back({ColumnStopLine({1, 2, 74})});
            lines.push_back({TrimBlanks(Shared().SummaryRecords[entry.subproject].Title), 2});
            // The project title has stops of its own; this puts those of the figures back after
            // it.
            lines.push_back({ColumnStopLine({1, 39, 45, 55, 74})});
            return;
        }
        const std::string description =
            TrimBlanks(entry.record.Description) + SubprojectTag(entry.subproject, "|", "");
        lines.push_back({ColumnStopLine({1, 2, 13, 39, 45, 55})});
        if (kind_ == StaffingKind::Costs) {
            std::string line = CostFigures(entry);
            // The figures begin at column 39, so the outline number, 8 wide from column 2, goes
            // into the blank front of the same line.
            PlaceField(line, 2, GetOutlineNumber(entry.task), 8);
            lines.push_back({line});
            lines.push_back({description, 3});
            return;
        }
        const TaskRecord& task = entry.record;
        // The effort is the duration scaled by the usage factor, with days and units rounded
        // separately and halves going to the even number: 5 days at 0.5 give 2.5 and so 2, while 7
        // days give 3.5 and so 4.
        const auto effortDays = static_cast<int16_t>(RoundHalfEven(task.Duration * entry.factor));
        const auto effortUnits =
            static_cast<int16_t>(RoundHalfEven(task.DurationUnits * entry.factor));
        const TaskTimeTexts& times = TimeTextsOf(entry);
        lines.push_back({ColumnStopLine({1, 2, 13, 39, 47, 58})});
        lines.push_back({LineOf({{2, GetOutlineNumber(entry.task), 8},
                                 {39, RightAlignText(FormatDuration(effortDays, effortUnits), 5)},
                                 {47, times.start},
                                 {58, times.end}})});
        lines.push_back({description, 3});
        // The clock times are made only under the same setting, so without it there is no text to
        // put on this line.
        if (showHours_) {
            lines.push_back({LineOf({{47, times.startTime}, {58, times.endTime}})});
        }
    }

    // The start and end of the assignment's task, made once for all its assignments.
    const TaskTimeTexts& TimeTextsOf(const Assignment& entry) {
        // A task with three resources comes here three times with the same reading, and its dates
        // are formatted once. The returned reference shows the next task's texts after the next
        // reading, so callers copy what they need.
        if (times_.reading == entry.reading) {
            return times_;
        }
        const TaskRecord& task = entry.record;
        times_.reading = entry.reading;
        times_.start = RightAlignText(dates_.Format(task.Start), 9);
        times_.end = RightAlignText(dates_.Format(ShownEndDate(task)), 9);
        if (showHours_) {
            // Flags a task without length, 0 days and 0 units for example, for the formatting of
            // both its start and its end time.
            const int16_t zero = task.Duration + task.DurationUnits <= 0 ? -1 : 0;
            times_.startTime =
                RightAlignText(FormatTimeUnit(Calendar(), task.StartUnit, task.Start, 0, zero), 9);
            times_.endTime =
                RightAlignText(FormatTimeUnit(Calendar(), task.EndUnit, task.End, -1, zero), 9);
        }
        return times_;
    }

    // Shared by both cost layouts. The fields cover columns 39 to 42, 45 to 54 and 55 to 67, so
    // the rate and the cost touch and neither has room to grow.
    static std::string CostFigures(const Assignment& entry) {
        return LineOf({{39, RightAlignText(FormatTwoDecimals(entry.factor), 4)},
                       {45, CentsMoneyText(entry.rate, 10)},
                       {55, CentsMoneyText(entry.LaborCost(), 13)}});
    }

    void WriteNamedGroups() {
        NameGroups groups;
        const SharedState& shared = Shared();
        {
            // The inner block ends the life of this object before AfterWalk normalizes the current
            // subproject; without the block that would happen while the walk's hold is still in
            // place.
            const KeptSubproject kept(Storing());
            // With no repeated names there is nothing to group, and the second walk writes all the
            // entries.
            if (shared.ReportNameCount > 0) {
                const SubprojectOrder order =
                    Summary() ? SubprojectOrder::AsListed : SubprojectOrder::ByNumber;
                kept.ForEach(Walk(!oneProject_, order), [&](int16_t subproject) {
                    if (!TakesPart(subproject)) {
                        return;
                    }
                    ForEachAssignment(subproject,
                                      [&](const std::string& name, const Assignment& entry) {
                                          NameGroup* group = groups.Find(name);
                                          // Not a repeated name, so it is left to
                                          // WriteSingleEntries.
                                          if (group == nullptr) {
                                              return;
                                          }
                                          AddEntryLines(group->lines, entry);
                                          // The quantity of a name is the sum of its usage
                                          // factors: entries of 0.5 and 1 give a total of 1.5.
                                          group->amountTotal += entry.factor;
                                          group->costTotal += entry.LaborCost();
                                      });
                });
            }
        }
        AfterWalk();
        // Groups and names share an index that starts at 1. A name whose tasks were all filtered
        // out still gets its heading, with no entries below it.
        for (int16_t i = 1; i <= shared.ReportNameCount; ++i) {
            const NameGroup& group = groups.Group(i);
            if (!Summary()) {
                store_.WriteColumnStops({1});
            }
            store_.WriteLine(" " + shared.ReportNameList[i]);
            WriteHeldLines(store_, group.lines);
            if (Summary()) {
                store_.WriteColumnStops({1, 39, 57, 74});
            } else {
                store_.WriteColumnStops({1, 2, 13, 39, 49, 57});
            }
            // The assignments report shows no money, so it has neither these totals nor the grand
            // total.
            if (kind_ != StaffingKind::Assignments) {
                store_.WriteLine(LineOf({{39, Dashes(4)}, {57, Dashes(11)}}));
                store_.WriteLine(Summary() ? ColumnStopLine({1, 28, 36, 55, 74})
                                           : ColumnStopLine({1, 2, 13, 28, 36, 55}));
                store_.WriteLine(LineOf({{28, "Total ="},
                                         {36, QuantityText(group.amountTotal, 7)},
                                         {55, CentsMoneyText(group.costTotal, 13)}}));
            }
            store_.WriteLine("");
            grandTotal_ += group.costTotal;
        }
    }

    void WriteSingleEntries() {
        std::vector<HeldReportLine> lines;
        {
            const KeptSubproject kept(Storing());
            // Every subproject is loaded, those out of scope too.
            kept.ForEach(Walk(true, SubprojectOrder::AsListed),
                         [&](int16_t subproject) { WriteSingleEntriesOf(subproject, lines); });
        }
        AfterWalk();
    }

    void WriteSingleEntriesOf(int16_t subproject, std::vector<HeldReportLine>& lines) {
        if (!TakesPart(subproject)) {
            return;
        }
        // Stands before the scope test, so in the summary each subproject that passes the project
        // filter adds this stops line, even if none of its entries is written.
        if (Summary()) {
            store_.WriteColumnStops({1, 74});
        }
        // Comes after TakesPart, so in the outline window a subproject out of scope is still
        // normalized before it is passed over.
        if (!InScope(subproject)) {
            return;
        }
        ForEachAssignment(subproject, [&](const std::string& name, const Assignment& entry) {
            // The groups have already written and totalled this name; without the test it would
            // appear twice and count twice in the grand total.
            if (IsNameInList(name)) {
                return;
            }
            if (!Summary()) {
                store_.WriteColumnStops({1});
            }
            store_.WriteLine(" " + name);
            // The list is reused for each entry, so without clearing it the lines of the entries
            // before would be written again.
            lines.clear();
            AddEntryLines(lines, entry);
            WriteHeldLines(store_, lines);
            store_.WriteLine("");
            if (kind_ != StaffingKind::Assignments) {
                grandTotal_ += entry.LaborCost();
            }
        });
    }

    // The amount takes columns 55 to 67, the same as the cost of each entry and group, so it
    // stands right below them.
    void WriteGrandTotal() {
        store_.WriteLine(Summary() ? ColumnStopLine({1, 22, 55, 74})
                                   : ColumnStopLine({1, 22, 39, 55}));
        store_.WriteLine(LineOf({{55, Dashes(13)}}));
        store_.WriteLine(LineOf({{22, "Grand Total ="}, {55, CentsMoneyText(grandTotal_, 13)}}));
        store_.WriteLine("");
    }

    StaffingKind kind_;
    bool oneProject_;
    bool showHours_;
    ReportLineStore& store_;
    // 0 until Build stores the current subproject here, so InScope has no meaning before that.
    int16_t remembered_ = 0;
    // Receives the total of each group and the cost of each single entry, so it is complete only
    // after both walks.
    double grandTotal_ = 0;
    ReportDateTexts dates_;
    uint64_t readings_ = 0;
    // The texts of the last task asked for; one set is enough because a task's assignments follow
    // one another.
    TaskTimeTexts times_;
};

}  // namespace

// Mode 0 gives the dates; any other value gives the costs.
void BuildStaffingReport(int16_t mode) {
    StaffingWriter(mode == 0 ? StaffingKind::Assignments : StaffingKind::Costs).Build();
}

void BuildProjectListStaffingReport() {
    StaffingWriter(StaffingKind::ProjectList).Build();
}

}  // namespace kv
