/*
 * Lists expenditures by name, for the outline window by task and for the summary window by
 * subproject. First the shared list of names is collected. Items whose name is on it are gathered
 * over all subprojects into groups, each printed with its lines and a total; a second walk then
 * prints the remaining items one by one. Both passes add to one grand total, so an item must fall
 * into exactly one of them. One flag, fixed at construction, chooses columns, filters and walking
 * order.
 */
#include "ui/report_generator/expenditures_generator_report.h"

#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_report_generator.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/work_files.h"
#include "platform/platform.h"
#include "records/assignments_view.h"
#include "ui/report_generator/grouped_entries.h"
#include "ui/report_generator/report_fields.h"
#include "ui/report_generator/report_filters.h"
#include "ui/report_generator/report_line_text.h"
#include "ui/report_generator/report_state.h"
#include "ui/report_generator/shared_item_names.h"
#include "ui/reports/report_names.h"
#include "ui/reports/report_text.h"
#include "ui/reports/reported_subprojects.h"

namespace kv {

namespace {

class ExpendituresWriter {
  public:
    explicit ExpendituresWriter(bool summary)
        : summary_(summary),
          oneProject_(Ticked(F_ReportGenerator().Check5(0))),
          store_(ReportGenerator().Store) {}

    void Build() {
        {
            // The walks need this object, the closing lines do not; it goes out of scope before
            // the grand total is written.
            const KeptSubproject kept;
            store_.BeginReport();
            // Has to come before both passes: the groups are printed from this list, and the
            // single entries are the items whose names are not on it.
            CollectResourceNames(kExpenditureItems);
            DoEvents();
            WriteHeader();
            WriteNamedGroups(kept);
            WriteSingleEntries(kept);
        }
        store_.WriteLine(summary_ ? ColumnStopLine({1, 22, 55, 71}) : ColumnStopLine({1, 22, 55}));
        store_.WriteLine(LineOf({{55, Dashes(13)}}));
        store_.WriteLine(LineOf({{22, "Grand Total ="}, {55, CentsMoneyText(grandTotal_, 13)}}));
        store_.WriteLine("");
        store_.FinishReport();
    }

  private:
    // One expenditure's figures: 4 pieces at 2.50 each make a cost of 10.00.
    struct Entry {
        float quantity;
        double each;
        double cost;
    };

    void WriteHeader() {
        if (summary_) {
            store_.WriteColumnStops({1, 2, 50, 60, 71});
            store_.WriteLine(LineOf({{2, "Expenditures"}, {50, "Cost"}, {61, "Net"}}));
            store_.WriteColumnStops({1, 4, 39, 50, 60, 71});
            store_.WriteLine(LineOf({{4, "/Project"}, {39, "Qty"}, {50, "Each"}, {61, "Cost"}}));
            store_.WriteColumnStops({1, 2, 39, 49, 57, 71});
            store_.WriteLine(
                LineOf({{2, Dashes(11)}, {39, Dashes(4)}, {49, Dashes(6)}, {57, Dashes(12)}}));
            return;
        }
        store_.WriteColumnStops({1, 45, 56});
        store_.WriteLine(LineOf({{45, "Cost"}, {56, "Net"}}));
        store_.WriteColumnStops({1, 2, 13, 39, 45, 56});
        store_.WriteLine(
            LineOf({{2, "Outline"}, {13, "Description"}, {39, "Qty"}, {45, "Each"}, {56, "Cost"}}));
        store_.WriteColumnStops({1, 2, 13, 39, 45, 53});
        store_.WriteLine(LineOf({{2, Dashes(8)},
                                 {13, Dashes(25)},
                                 {39, Dashes(4)},
                                 {45, Dashes(6)},
                                 {53, Dashes(12)}}));
    }

    // False when the summary's project filter leaves the loaded subproject out.
    bool TakesPart(int16_t subproject) const {
        // The project filter counts only in the summary and the task filter only in the outline
        // report; TaskTakesPart is the other half of this pair.
        return !summary_ || PassesProjectFilter(subproject) != 0;
    }

    bool TaskTakesPart(int16_t task) const { return summary_ || PassesTaskFilter(task) != 0; }

    // The expenditures of the loaded subproject's reported tasks, in task and item order.
    template <class Each>
    void ForEachExpenditure(int16_t subproject, const Each& each) {
        // Reads the loaded subproject's records, so it may run only inside a walk; the subproject
        // number is merely handed on to the callback.
        const WorkFileSet& current = Work().current;
        for (int16_t task = 1; task <= Shared().TaskCount; ++task) {
            if (!TaskTakesPart(task)) {
                continue;
            }
            const AssignmentsView items(current.resources.file(), task);
            const int16_t count = items.Expenditures();
            for (int16_t k = 1; k <= count; ++k) {
                each(subproject, task, items.Expenditure(k));
            }
        }
    }

    // Collects the lines instead of writing them, since a group's lines have to wait until all
    // subprojects have been visited. Column stops are held along with the text, so the layout is
    // still right when the lines are written later.
    void AddEntryLines(std::vector<HeldReportLine>& lines, int16_t subproject, int16_t task,
                       const Entry& entry) {
        const int quantityWidth = summary_ ? 4 : 5;
        const std::string figures = LineOf({{39, QuantityText(entry.quantity, quantityWidth)},
                                            {45, CentsMoneyText(entry.each, 10)},
                                            {55, CentsMoneyText(entry.cost, 13)}});
        if (summary_) {
            lines.push_back({ColumnStopLine({1, 39, 45, 55, 71})});
            lines.push_back({figures});
            lines.push_back({ColumnStopLine({1, 4, 71})});
            // The title follows the figures as a coded line, 2 being the place of column 4 among
            // the stops just before it.
            lines.push_back({TrimBlanks(Shared().SummaryRecords[subproject].Title), 2});
            lines.push_back({ColumnStopLine({1, 39, 45, 55, 71})});
            return;
        }
        std::string line = figures;
        // In the outline report the number shares the line with the figures, while the description
        // follows at the third stop, column 13.
        PlaceField(line, 2, GetOutlineNumber(task), 8);
        lines.push_back({ColumnStopLine({1, 2, 13, 39, 45, 55})});
        lines.push_back({line});
        lines.push_back({TrimBlanks(Work().current.tasks.Read(task).Description) +
                             SubprojectTag(subproject, "[", "]"),
                         3});
    }

    static Entry EntryOf(const CostItem& item) {
        // The cost is left unrounded here; rounding happens only in the text, not in the sums.
        const double each = RateAmount(item.Rate);
        return {item.Amount, each, item.Amount * each};
    }

    // The named groups walk the subprojects by number in the outline window, in summary
    // order in the summary window, and leave the current one as it is.
    SubprojectWalk NamedGroupWalk() const {
        return {.all = !oneProject_,
                .order = summary_ ? SubprojectOrder::AsListed : SubprojectOrder::ByNumber};
    }

    // The single entries walk the subprojects in summary order, and the outline window's make
    // each current.
    SubprojectWalk SingleEntryWalk() const {
        return {.all = !oneProject_, .order = SubprojectOrder::AsListed, .makesCurrent = !summary_};
    }

    void WriteNamedGroups(const KeptSubproject& kept) {
        NameGroups groups;
        const SharedState& shared = Shared();
        // With no names collected there can be no groups, so the whole walk is saved.
        if (shared.ReportNameCount > 0) {
            kept.ForEach(NamedGroupWalk(), [&](int16_t subproject) {
                if (!TakesPart(subproject)) {
                    return;
                }
                ForEachExpenditure(subproject, [&](int16_t s, int16_t task, const CostItem& item) {
                    NameGroup* group = groups.Find(TrimBlanks(item.Name));
                    // A name without a group is not lost: WriteSingleEntries picks it up. This
                    // holds as long as Find and IsNameInList agree on which names are listed;
                    // otherwise an item would be counted twice or not at all.
                    if (group == nullptr) {
                        return;
                    }
                    const Entry entry = EntryOf(item);
                    AddEntryLines(group->lines, s, task, entry);
                    group->amountTotal += entry.quantity;
                    group->costTotal += entry.cost;
                });
            });
        }
        // Groups and names are both numbered from 1 in the same order, so group i belongs to name
        // i. Each name gets its heading and total, even when the filters have left its group
        // without lines.
        for (int16_t i = 1; i <= shared.ReportNameCount; ++i) {
            const NameGroup& group = groups.Group(i);
            if (!summary_) {
                store_.WriteColumnStops({1, 2});
            }
            store_.WriteLine(" " + shared.ReportNameList[i]);
            WriteHeldLines(store_, group.lines);
            store_.WriteLine(summary_ ? ColumnStopLine({1, 39, 57, 71})
                                      : ColumnStopLine({1, 39, 57}));
            store_.WriteLine(LineOf({{39, Dashes(4)}, {57, Dashes(11)}}));
            store_.WriteLine(summary_ ? ColumnStopLine({1, 28, 36, 55, 71})
                                      : ColumnStopLine({1, 28, 36, 55}));
            store_.WriteLine(LineOf({{28, "Total ="},
                                     {36, QuantityText(group.amountTotal, 7)},
                                     {55, CentsMoneyText(group.costTotal, 13)}}));
            store_.WriteLine("");
            // Adds the group's total rather than its entries, which were already summed during the
            // walk.
            grandTotal_ += group.costTotal;
        }
    }

    void WriteSingleEntries(const KeptSubproject& kept) {
        std::vector<HeldReportLine> lines;
        kept.ForEach(SingleEntryWalk(), [&](int16_t subproject) {
            if (!TakesPart(subproject)) {
                return;
            }
            ForEachExpenditure(subproject, [&](int16_t s, int16_t task, const CostItem& item) {
                if (!summary_) {
                    store_.WriteColumnStops({1, 2});
                }
                const std::string name = TrimBlanks(item.Name);
                // Already printed and counted in its group.
                if (IsNameInList(name)) {
                    return;
                }
                store_.WriteLine(" " + name);
                const Entry entry = EntryOf(item);
                // The vector is reused for each item, so without this the earlier items' lines
                // would be written again.
                lines.clear();
                AddEntryLines(lines, s, task, entry);
                WriteHeldLines(store_, lines);
                store_.WriteLine("");
                // Single entries have no total line of their own and go straight into the grand
                // total.
                grandTotal_ += entry.cost;
            });
        });
    }

    bool summary_;
    bool oneProject_;
    ReportLineStore& store_;
    double grandTotal_ = 0;
};

}  // namespace

void BuildExpendituresReport() {
    ExpendituresWriter(false).Build();
}

void BuildProjectListExpendituresReport() {
    ExpendituresWriter(true).Build();
}

}  // namespace kv
