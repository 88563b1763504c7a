/*
 * Writes the schedule of the current subproject, or of each listed one, as fixed-column lines. For
 * each subproject the builder writes a heading, indexes the loaded tasks by ID, and hands those
 * that pass the filter to a ScheduleWriter, which adds the details the ticked boxes ask for. The
 * writer reads labels, links, assignments and notes from the current work files, so it must run
 * while that subproject is loaded; predecessors are read from the file of all tasks, since a link
 * may lead to another subproject. The boxes and the filter are read once, before the walk, and
 * hold for the whole report.
 */
#include "ui/report_generator/project_schedule_report.h"

#include <algorithm>

#include "app/report_date.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/packed.h"
#include "forms/f_report_generator.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/costs/money_text.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "records/assignments_view.h"
#include "ui/report_generator/report_builders.h"
#include "ui/report_generator/report_filters.h"
#include "ui/report_generator/report_line_text.h"
#include "ui/report_generator/report_state.h"
#include "ui/report_generator/two_decimals.h"
#include "ui/reports/reported_subprojects.h"

namespace kv {

namespace {

constexpr size_t kNotePieceShown = 58;
// This is the count from which a blank may end a piece, not a maximum: a piece runs on past 40
// until a blank or a line feed comes.
constexpr size_t kNoteWrapCount = 40;

// The "Data To Include" boxes this report reads.
struct ScheduleDetails {
    bool headcount, notes, predecessors, expenditures, summaryLine, showHours, allProjects;
};

ScheduleDetails DetailsOfWindow() {
    F_ReportGeneratorForm& window = F_ReportGenerator();
    const auto ticked = [&window](int index) {
        return window.Check1(index).Value() == CheckState::Checked;
    };
    // The values fill ScheduleDetails by position, so this order must match the order of its
    // fields; they are all bool, and the compiler would not notice a swap.
    return {ticked(0),
            ticked(1),
            ticked(2),
            ticked(3),
            ticked(4),
            ticked(5),
            window.Check5(1).Value() == CheckState::Checked};
}

// Composes the lines of one report in a single reused buffer. It keeps references to the store and
// the details, so both must outlive it.
class ScheduleWriter {
  public:
    ScheduleWriter(ReportLineStore& store, const ScheduleDetails& details)
        : store_(store), details_(details) {}

    void WriteSubprojectHeading(int16_t subproject) {
        store_.WriteColumnStops({1, 12, 36, 43, 51});
        // The separating blank line depends on the subproject's number, not on its place in the
        // report, so a report on subproject 3 alone also starts with one.
        if (subproject > 1) {
            store_.WriteLine(" ");
        }
        store_.WriteLine("           Activity /                                       ");
        const char* unit = DefaultTimeUnitIsHours() ? "Dur(h)" : "Dur(d)";
        store_.WriteLine(std::string(" Level  ID    Description          ") + unit +
                         " Start     End                          ");
        store_.WriteLine(" ---------------------------------------------------------  ");
        if (!details_.allProjects) {
            return;
        }
        store_.WriteColumnStops({1, 2});
        std::string& name = Blank();
        PlaceField(name, 1, " Project:");
        PlaceField(name, 11, TrimBlanks(Shared().SubprojectTable[subproject].Name), 25);
        store_.WriteLine(name);
        store_.WriteColumnStops({1, 11});
        store_.WriteLine("          -----------------------                           ");
        store_.WriteLine(" ");
    }

    void WriteTask(int16_t subproject, int16_t task, const TaskRecord& record,
                   int16_t& lastLabelRow) {
        const WorkFileSet& current = Work().current;
        // A label is written only when a task reaches a higher row than any task before it. With
        // rows 0, 0, 2, 1 in ID order, labels 1 and 3 are written: the second task repeats row 0,
        // and the last one's label 2 is below 3. The caller resets the mark to -1 for each
        // subproject.
        if (record.Row + 1 > lastLabelRow) {
            lastLabelRow = static_cast<int16_t>(record.Row + 1);
            if (details_.summaryLine) {
                WriteLabelLine(task, current.labels.Read(lastLabelRow));
            }
        }
        WriteTaskLines(task, record);
        if (details_.predecessors) {
            WritePredecessors(subproject, current.predecessors.Read(task));
        }
        if (details_.headcount || details_.expenditures) {
            // One view serves both lists, and it is built only if at least one of them is wanted.
            const AssignmentsView assignments(current.resources.file(), task);
            if (details_.headcount && assignments.Count(kResourceCountOffset) > 0) {
                WritePersonnel(record, assignments);
            }
            if (details_.expenditures && assignments.Count(kExpenditureCountOffset) > 0) {
                WriteExpenditures(assignments);
            }
        }
        if (details_.notes) {
            // Read in place; a note past the file's end reads as the record it decodes to.
            std::string_view note = current.notes.ViewBytes(task);
            // This string is declared outside the branch because note may point into it until
            // WriteNote returns.
            std::string decoded;
            if (note.size() != NoteRecord::kSize) {
                decoded = current.notes.Read(task).NoteText;
                note = decoded;
            }
            WriteNote(note);
        }
        // The outline label box is left out of this test: with only that box ticked, tasks follow
        // each other without a blank line.
        if (details_.headcount || details_.notes || details_.predecessors ||
            details_.expenditures || details_.showHours) {
            store_.WriteLine(" ");
        }
    }

  private:
    // The line being composed; each is written before the next is begun.
    std::string& Blank(size_t length = 60) {
        line_.assign(length, ' ');
        return line_;
    }

    void WriteLabelLine(int16_t task, const LabelRecord& label) {
        store_.WriteColumnStops({1, 2, 12, 36, 43, 52});
        std::string& line = Blank();
        PlaceField(line, 2, GetTaskRowOutlineNumber(task), 8);
        PlaceField(line, 12, TrimBlanks(label.label), 20);
        store_.WriteLine(line);
    }

    void WriteTaskLines(int16_t task, const TaskRecord& record) {
        // The flag is -1 for a task with no length and 0 otherwise: a Duration of 0 with
        // DurationUnits of 4 gives 0, while 0 and 0 give -1.
        const int16_t zero = record.Duration + record.DurationUnits < 1 ? -1 : 0;
        double end = record.End;
        // An end that reads as midnight is shown under the following day's date, so an End of 100
        // is printed as the date of 101. Only the printed date moves; the time below is still
        // formed from record.End. The test compares text, so it depends on the exact form
        // FormatTimeUnit returns.
        if (zero == 0 &&
            FormatTimeUnit(Calendar(), record.EndUnit, record.End, -1, zero) == "12:00 AM") {
            end += 1;
        }
        store_.WriteColumnStops({1, 2, 35, 42, 51});
        std::string& line = Blank();
        // The critical mark comes first: a task that is critical and also has Asap 0 gets the
        // star, not the arrow.
        PlaceField(line, 1, record.Critical == -1 ? "*" : record.Asap == 0 ? ">" : " ");
        PlaceField(line, 2, GetOutlineNumber(task), 8);
        PlaceField(line, 35,
                   RightAlignText(FormatDuration(record.Duration, record.DurationUnits), 6));
        PlaceField(line, 42, RightAlignText(dates_.Format(record.Start), 9));
        PlaceField(line, 51, RightAlignText(dates_.Format(end), 9));
        store_.WriteLine(line);
        // Column 12 takes the place of column 2 as the second stop before the description goes out
        // with stop number 2.
        store_.WriteColumnStops({1, 12, 35, 42, 51});
        store_.WriteCodedLine(TrimBlanks(record.Description), 2);
        if (details_.showHours) {
            std::string& times = Blank();
            PlaceField(times, 42,
                       RightAlignText(
                           FormatTimeUnit(Calendar(), record.StartUnit, record.Start, 0, zero), 9));
            PlaceField(times, 51,
                       RightAlignText(
                           FormatTimeUnit(Calendar(), record.EndUnit, record.End, -1, zero), 9));
            store_.WriteLine(times);
        }
    }

    void WritePredecessors(int16_t subproject, const PredecessorRecord& links) {
        bool any = false;
        for (int16_t link : links.Slots()) {
            // An empty slot is skipped rather than taken as the end, so links after a gap are
            // still written.
            if (link <= 0) {
                continue;
            }
            if (!any) {
                store_.WriteColumnStops({1, 3});
                std::string& title = Blank();
                PlaceField(title, 3, "Predecessors :");
                store_.WriteLine(title);
                any = true;
            }
            WritePredecessor(subproject, link);
        }
        // Unlike the other details, an empty predecessor list is stated; the title above is
        // written only once a link has been found.
        if (!any) {
            store_.WriteColumnStops({1, 12});
            std::string& none = Blank();
            PlaceField(none, 12, "Predecessors : None");
            store_.WriteLine(none);
        }
    }

    void WritePredecessor(int16_t subproject, int16_t link) {
        // A link up to kSlotRecords is a slot within this subproject and must be converted to a
        // record number in the file of all tasks. A larger link already holds that record number,
        // raised by kSlotRecords.
        const bool interlock = link > kSlotRecords;
        const int32_t slot = interlock ? link - kSlotRecords : SlotRecordNumber(subproject, link);
        const TaskRecord predecessor = Work().all.tasks.Read(slot);
        store_.WriteColumnStops({1, 3, 36, 42, 51});
        std::string& line = Blank();
        PlaceField(line, 3,
                   Shared().Options.TaskNumberingStyle == 1 ? std::to_string(predecessor.ID)
                                                            : GetSlotTaskOutlineNumber(slot),
                   8);
        PlaceField(line, 36, NumberText(predecessor.Duration), 5);
        PlaceField(line, 42, dates_.Format(predecessor.Start), 9);
        PlaceField(line, 51, dates_.Format(predecessor.End), 9);
        store_.WriteLine(line);
        store_.WriteColumnStops({1, 12, 36});
        store_.WriteCodedLine(TrimBlanks(predecessor.Description), 2);
        if (interlock) {
            // Taking 1 off first keeps a subproject's last slot with its own subproject. Links
            // kSlotRecords + 1 and 2 * kSlotRecords, for records 1 and kSlotRecords, both give 1;
            // without it the second would give 2.
            const int32_t other = (link - 1) / kSlotRecords;
            store_.WriteColumnStops({1, 14});
            std::string& named = Blank();
            PlaceField(named, 14,
                       " [subproject " + TrimBlanks(Shared().SubprojectTable[other].Name) + "]",
                       40);
            store_.WriteLine(named);
        }
    }

    void WriteTitle(const char* title) {
        store_.WriteColumnStops({1, 3, 60});
        std::string& line = Blank();
        PlaceField(line, 3, title);
        store_.WriteLine(line);
    }

    void WritePersonnel(const TaskRecord& record, const AssignmentsView& assignments) {
        WriteTitle("Personnel:");
        store_.WriteColumnStops({1, 12, 18, 60});
        const int16_t count = assignments.Count(kResourceCountOffset);
        // Slots are counted from 1, and the second bound stops at kSlots - 1 even if the stored
        // count is larger.
        for (int16_t k = 1; k <= count && k < TaskResourceRecord::kSlots; ++k) {
            std::string& line = Blank();
            PlaceField(line, 12,
                       TrimBlanks(FormatTwoDecimals(CurrentUsageFactor(record, assignments, k))),
                       5);
            PlaceField(line, 18, assignments.Item(TaskResourceRecord::kResourcesOffset, k).Name,
                       28);
            store_.WriteLine(line);
        }
    }

    void WriteExpenditures(const AssignmentsView& assignments) {
        WriteTitle("Expenditures :");
        store_.WriteColumnStops({1, 12, 18, 39, 51});
        const int16_t count = assignments.Count(kExpenditureCountOffset);
        for (int16_t k = 1; k <= count && k < TaskResourceRecord::kSlots; ++k) {
            const CostItem item = assignments.Item(TaskResourceRecord::kExpendituresOffset, k);
            // Dividing by 100.0 keeps the fraction: a Whole of 12 with Cents of 50 gives 12.5.
            const double rate = item.Rate.Whole + item.Rate.Cents / 100.0;
            std::string& line = Blank();
            PlaceField(line, 12, NumberText(item.Amount), 5);
            PlaceField(line, 18, item.Name, 20);
            PlaceField(line, 39, "@");
            PlaceField(
                line, 40,
                RightAlignText(FormatCurrencyAmount(rate, -1, Shared().Options.Currency), 10));
            PlaceField(line, 51, "each");
            store_.WriteLine(line);
        }
    }

    void WriteNote(std::string_view note) {
        bool first = true;
        // Trailing blanks are cut first. For a note of blanks alone find_last_not_of returns npos,
        // and adding 1 wraps it to 0, so the text is empty and not even the title is written.
        for (const std::string& piece :
             SplitNoteIntoPieces(note.substr(0, note.find_last_not_of(' ') + 1))) {
            store_.WriteColumnStops({1, 3});
            if (first) {
                std::string& title = Blank();
                PlaceField(title, 3, "Notes/Comments :");
                store_.WriteLine(title);
                first = false;
            }
            store_.WriteColumnStops({1, 12});
            // A piece starts at column 12 and may show 58 characters, which reaches column 69, so
            // the usual 60 would be too short. Whatever a piece holds beyond 58 characters is not
            // printed.
            std::string& line = Blank(70);
            PlaceField(line, 12, piece, static_cast<int>(kNotePieceShown));
            store_.WriteLine(line);
        }
    }

    ReportLineStore& store_;
    const ScheduleDetails& details_;
    ReportDateTexts dates_;
    std::string line_;
};

}  // namespace

std::vector<std::string> SplitNoteIntoPieces(std::string_view note) {
    std::vector<std::string> pieces;
    std::string piece;
    // The count is kept apart from the piece's length because carriage returns raise it without
    // being stored: 38 letters, a carriage return and a blank reach 40 and end a piece of 39
    // characters.
    size_t counted = 0;
    const auto end = [&] {
        pieces.push_back(piece);
        piece.clear();
        counted = 0;
    };
    for (char character : note) {
        if (character == '\n') {
            end();
        } else if (character == '\r') {
            ++counted;
        } else {
            piece += character;
            ++counted;
            // The blank has already been added and counted, so it stays at the end of its piece,
            // and a blank that is itself the 40th character ends it.
            if (character == ' ' && counted >= kNoteWrapCount) {
                end();
            }
        }
    }
    // The rest is written only if something was counted since the last cut, so a final line feed
    // adds no extra piece: "a\nb\n" gives two.
    if (counted > 0) {
        end();
    }
    return pieces;
}

std::vector<int16_t> TasksById(int16_t taskCount) {
    // The extra entry lets an ID serve directly as the index. A count of zero or less leaves just
    // entry 0, and the loop below does not run.
    std::vector<int16_t> byId(static_cast<size_t>(std::max<int16_t>(taskCount, 0)) + 1, 0);
    const RecordFile& tasks = Work().current.tasks.file();
    for (int16_t task = 1; task <= taskCount; ++task) {
        const int16_t id = tasks.Word(task, 0);
        // The range test guards the index, so a task whose ID lies outside 1 to the count is left
        // out. The test for 0 lets the first bearer win: if tasks 3 and 7 both have ID 2, entry 2
        // stays 3.
        if (id >= 1 && id <= taskCount && byId[id] == 0) {
            byId[id] = task;
        }
    }
    return byId;
}

void BuildProjectScheduleReport() {
    SharedState& shared = Shared();
    ReportLineStore& store = ReportGenerator().Store;
    const ScheduleDetails details = DetailsOfWindow();
    store.BeginReport();
    ScheduleWriter writer(store, details);
    const ReportFilterBoxes filter = FilterBoxesOfWindow();
    ForEachReportedSubproject(ListedSubprojects(details.allProjects), [&](int16_t subproject) {
        int16_t lastLabelRow = -1;
        writer.WriteSubprojectHeading(subproject);
        const WorkFileSet& current = Work().current;
        // The index is built inside the visit because the task file and TaskCount belong to the
        // subproject just loaded.
        const std::vector<int16_t> byId = TasksById(shared.TaskCount);
        // One record is reused for all tasks of the subproject and overwritten at each read, so
        // nothing may hold on to it past its own turn.
        TaskRecord record;
        for (int16_t id = 1; id <= shared.TaskCount; ++id) {
            const int16_t task = byId[id];
            if (task == 0 || task > current.tasks.RecordCount()) {
                continue;
            }
            current.tasks.ReadInto(task, record);
            if (!TaskPasses(filter, record, CountsOfAssignments(current.resources.file(), task))) {
                continue;
            }
            writer.WriteTask(subproject, task, record, lastLabelRow);
        }
    });
    store.FinishReport();
}

}  // namespace kv
