/*
 * Writes each reported subproject as a block of fixed-column lines. ReportOutline resets the texts
 * kept in Reports() and calls ReportSubproject for each chosen subproject, which reads the current
 * work files task by task and writes a task line followed by the details whose boxes are ticked.
 * Predecessors are looked up in the all-subproject files instead, since they may lie outside the
 * current subproject. A ProjectDataRun travels through the whole walk, so predecessor lines and
 * rate texts that recur are built once.
 */
#include "ui/reports/project_data_report.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/report_date.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_report_generator.h"
#include "forms/f_reports1.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/planning/outline_numbers.h"
#include "model/tasks/store_queries.h"
#include "model/tasks/task_costs.h"
#include "model/tasks/work_files.h"
#include "records/assignments_view.h"
#include "ui/reports/report_output.h"
#include "ui/reports/report_text.h"
#include "ui/reports/reported_subprojects.h"
#include "ui/reports/reports_state.h"

namespace kv {

namespace {

constexpr int kProjectDataWidth = 60;
constexpr int kNoteWidth = 70;

// The values are the indexes of the dialog's Check1 boxes, so they must follow the form's
// numbering and cannot be reordered on their own.
enum ProjectDataInclude {
    DataHeadcount = 0,
    DataNotes = 1,
    DataPredecessors = 2,
    DataExpenditures = 3,
    DataSummaryLine = 4,
    DataShowHours = 5
};

bool ProjectDataTicked(ProjectDataInclude include) {
    return F_Reports1().Check1(include).Value() == CheckState::Checked;
}

// The boxes as a subproject's walk finds them, read once rather than for every task.
struct ProjectDataBoxes {
    bool headcount = ProjectDataTicked(DataHeadcount);
    bool notes = ProjectDataTicked(DataNotes);
    bool predecessors = ProjectDataTicked(DataPredecessors);
    bool expenditures = ProjectDataTicked(DataExpenditures);
    bool summaryLine = ProjectDataTicked(DataSummaryLine);
    bool showHours = ProjectDataTicked(DataShowHours);
    bool headingEachRow = F_Reports1().Check3.Value() == CheckState::Checked;
};

// What a run works out once and writes many times: the all-subproject files and the dialogs'
// boxes do not change while the report runs.
struct ProjectDataRun {
    // The lines that name a task as a predecessor, by its record: a task precedes several.
    std::unordered_map<int32_t, std::vector<std::string>> predecessorLines;
    // An expenditure's rate with its cents, by the rate.
    std::unordered_map<int64_t, std::string> rateTexts;
};

void WriteToProjectData(const ReportLine& line) {
    WriteProjectDataLine(line.Text());
}

// Text from column 12, the way most detail lines begin.
void WriteDetail(std::string_view text, int width = kProjectDataWidth) {
    WriteToProjectData(ReportLine(width).Put(12, width, text));
}

void WritePageHeading() {
    const SharedState& shared = Shared();
    WriteProjectDataLine(" ");
    WriteProjectDataLine(" " + TrimBlanks(F_Reports1().Text2.Text()).substr(0, 40));
    ReportLine project(kProjectDataWidth);
    // The template fills the line first, then the name goes into columns 11 to 30 and the date
    // into the columns from 43. The order matters, because the template's blanks cover those
    // columns too. The dashes written next stand under the same two places.
    project.Put(1, kProjectDataWidth,
                " Project:                           Date:                   ");
    WriteToProjectData(project.Put(11, 30, PlainTextOf(shared.ProjectName))
                           .Put(43, kProjectDataWidth, TodayReportDate()));
    WriteProjectDataLine("          --------------------            ----------------  ");
    WriteProjectDataLine(" ");
    WriteProjectDataLine(std::string(58, '-'));
    WriteProjectDataLine(" ");
}

void WriteProjectDataSubprojectHeading(int16_t subproject) {
    const std::string name = TrimBlanks(Shared().SubprojectTable[subproject].Name);
    WriteToProjectData(ReportLine(kProjectDataWidth).Put(1, 12, " Subproject:").Put(14, 33, name));
    WriteProjectDataLine("             --------------------                           ");
    WriteProjectDataLine(" ");
}

void WriteEntryStart(const ProjectDataBoxes& boxes, int16_t task, int16_t row) {
    // Row 1 needs no headings of its own, because ReportSubproject writes a pair of heading lines
    // before the first task.
    if (boxes.headingEachRow && row >= 2) {
        WriteProjectDataLine(" Level     Description             Dur(d) Start    End     ");
    }
    WriteProjectDataLine(" ---------------------------------------------------------");
    if (boxes.summaryLine) {
        // The label is stored by row, while the outline number beside it is found from the task
        // that opens the row.
        const LabelRecord label = Work().current.labels.Read(row);
        WriteToProjectData(ReportLine(kProjectDataWidth)
                               .Put(2, 9, GetTaskRowOutlineNumber(task))
                               .Put(12, 31, TrimmedBlanks(label.label)));
    }
}

// The durations are in days (the caller selects them).
void WriteTaskLine(const std::string& outlineNumber, const TaskRecord& record) {
    ReportLine line(kProjectDataWidth);
    // Critical holds -1 for true; any other value, 1 included, leaves the column blank.
    line.Put(1, 1, record.Critical == -1 ? "*" : " ");
    line.Put(2, 9, outlineNumber).Put(12, 31, TrimmedBlanks(record.Description));
    line.PutRight(35, 40, FormatDuration(record.Duration, record.DurationUnits));
    ReportDateTexts& dates = Reports().Dates;
    line.PutRight(42, 50, dates.Format(record.Start));
    WriteToProjectData(line.PutRight(51, 59, dates.Format(record.End)));
}

// Writes the start and end times under the dates of the task line, in the same columns 42 to 50
// and 51 to 59. The flag zero is -1 when duration and units add up to nothing: 0 and 0 give -1,
// while 0 and 4 give 0.
void WriteHoursLine(const TaskRecord& record) {
    const int16_t zero = record.Duration + record.DurationUnits <= 0 ? -1 : 0;
    ReportLine line(kProjectDataWidth);
    line.PutRight(42, 50, FormatTimeUnit(Calendar(), record.StartUnit, record.Start, 0, zero));
    WriteToProjectData(
        line.PutRight(51, 59, FormatTimeUnit(Calendar(), record.EndUnit, record.End, -1, zero)));
}

// Finds the outline number for a record of the all-subproject files. Records 1 to kSlotRecords
// belong to subproject 1 and the next one starts subproject 2; taking 1 off before dividing keeps
// the last record of a slot in its own subproject. The numbers of a whole subproject are worked
// out at its first lookup and kept for the later ones.
const std::string& SlotOutlineNumber(int32_t slot) {
    const auto subproject = static_cast<int16_t>((slot - 1) / kSlotRecords + 1);
    auto [found, added] = Reports().SubprojectOutlineNumbers.try_emplace(subproject);
    if (added) {
        found->second = GetSubprojectOutlineNumbers(subproject);
    }
    const auto task = static_cast<size_t>(slot - SlotRecordNumber(subproject, 0));
    if (task >= found->second.size()) {
        // A task beyond its subproject's count is numbered on its own.
        found->second.resize(task + 1);
        found->second[task] = GetSlotTaskOutlineNumber(slot);
    }
    return found->second[task];
}

// Returns the finished lines for one predecessor, built the first time its record is asked for.
// The reference stays valid while other records are added, because an unordered_map does not move
// its elements when it grows.
const std::vector<std::string>& PredecessorLines(ProjectDataRun& run, int32_t record) {
    auto [found, added] = run.predecessorLines.try_emplace(record);
    if (!added) {
        return found->second;
    }
    // This box is on the report generator's form, not on this report's own dialog, and is passed
    // on to the wrapping of the description at 20 characters.
    const bool fullNames = F_ReportGenerator().Check6.Value() == CheckState::Checked;
    TaskRecord predecessor;
    Work().all.tasks.ReadInto(record, predecessor);
    const WrappedLines wrapped =
        WrapTextLines(TrimmedBlanks(predecessor.Description), 20, fullNames);
    ReportLine line(kProjectDataWidth);
    // The first wrapped line shares its row with the outline number, duration and dates; the
    // remaining ones follow alone in the description columns, and empty ones are left out.
    line.Put(3, 10, SlotOutlineNumber(record)).Put(12, 31, wrapped[0]);
    line.Put(36, 40, NumberText(predecessor.Duration));
    line.Put(42, 49, Reports().Dates.Format(predecessor.Start));
    found->second.emplace_back(line.Put(51, 58, Reports().Dates.Format(predecessor.End)).Text());
    for (size_t i = 1; i < wrapped.size(); ++i) {
        if (!wrapped[i].empty()) {
            found->second.emplace_back(
                ReportLine(kProjectDataWidth).Put(12, 31, wrapped[i]).Text());
        }
    }
    return found->second;
}

// Writes the predecessors of one task. A slot value up to kSlotRecords is a task of the same
// subproject, and a larger one points into another subproject. Slots holding zero or less are
// passed over.
void WritePredecessors(ProjectDataRun& run, int16_t subproject,
                       const PredecessorRecord& predecessors) {
    const SharedState& shared = Shared();
    bool any = false;
    for (int slot = 1; slot <= PredecessorRecord::kSlots; ++slot) {
        const int16_t value = predecessors.words[slot];
        if (value <= 0) {
            continue;
        }
        int32_t record = SlotRecordNumber(subproject, value);
        std::string suffix;
        if (value > kSlotRecords) {
            // The value counts one slot further than the record number. With kSlotRecords + 5,
            // other becomes 1 and record becomes 5, which is task 5 of subproject 1. Taking 1 off
            // first keeps twice kSlotRecords in subproject 1 as well.
            const int16_t other = static_cast<int16_t>((value - 1) / kSlotRecords);
            record = value - kSlotRecords;
            suffix = " [subproject " + TrimBlanks(shared.SubprojectTable[other].Name) + "]";
        }
        // The heading waits for the first used slot, so that a task without predecessors gets the
        // single line ending in "None" instead.
        if (!any) {
            WriteDetail("Predecessors :");
            any = true;
        }
        for (const std::string& line : PredecessorLines(run, record)) {
            WriteProjectDataLine(line);
        }
        // The suffix is written apart from the kept lines, because the same record may also be
        // named from within its own subproject, where no suffix belongs.
        if (!suffix.empty()) {
            WriteToProjectData(ReportLine(kProjectDataWidth).Put(14, 53, suffix));
        }
    }
    if (!any) {
        WriteDetail("Predecessors : None");
    }
}

// The usage factor depends on the task as well as the assignment, which is why the task's record
// is passed along. Items are counted from 1.
void WritePersonnel(const TaskRecord& record, const AssignmentsView& assignments) {
    WriteDetail("Personnel :");
    const int16_t count = assignments.Resources();
    for (int j = 1; j <= count; ++j) {
        ReportLine line(kProjectDataWidth);
        line.Put(12, 16, NumberTextTrimmed(CurrentUsageFactor(record, assignments, j)));
        WriteToProjectData(line.Put(18, 45, assignments.Resource(j).Name));
    }
}

const std::string& ExpenditureRateText(ProjectDataRun& run, const Money& rate) {
    // The whole part and the cents are packed into one key: 12 and 50 give 12 * 65536 + 50 =
    // 786482. The 64-bit type leaves room for the product, and the unsigned cast keeps negative
    // cents from lowering the whole part.
    const int64_t key = int64_t{rate.Whole} * 65536 + static_cast<uint16_t>(rate.Cents);
    auto [found, added] = run.rateTexts.try_emplace(key);
    if (added) {
        found->second = CentsMoneyText(RateAmount(rate), 10);
    }
    return found->second;
}

void WriteExpenditures(ProjectDataRun& run, const AssignmentsView& assignments) {
    WriteDetail("Expenditures :");
    const int16_t count = assignments.Expenditures();
    for (int k = 1; k <= count; ++k) {
        const CostItem item = assignments.Expenditure(k);
        ReportLine line(kProjectDataWidth);
        line.Put(12, 16, NumberText(item.Amount)).Put(18, 37, item.Name).Put(39, 39, "@");
        WriteToProjectData(
            line.Put(40, 49, ExpenditureRateText(run, item.Rate)).Put(51, 54, "each"));
    }
}

// The note as stored: a record past the end is an empty view, and reads as a blank note.
void WriteNotes(std::string_view note) {
    NoteLineReader lines(note);
    std::optional<std::string_view> line = lines.Next();
    // Without a first line the heading is left out too, so a task with no note adds nothing to the
    // report.
    if (!line) {
        return;
    }
    WriteDetail("Notes/Comments :", kNoteWidth);
    for (; line; line = lines.Next()) {
        WriteToProjectData(ReportLine(kNoteWidth).Put(12, 69, *line));
    }
}

// Writes one subproject, whose files must already be the current ones. The page heading is for
// printer and file only; the subproject's name appears on every target, but only when all
// subprojects are reported.
void ReportSubproject(ProjectDataRun& run, int16_t subproject, bool allSubprojects, bool screen) {
    // Lower than any entry row counted from 1, so the first task opens an entry.
    int16_t lastEntryRow = -1;
    if (!screen) {
        WritePageHeading();
    }
    if (allSubprojects) {
        WriteProjectDataSubprojectHeading(subproject);
    }
    WriteProjectDataLine("           Activity /                                       ");
    WriteProjectDataLine(" Level     Description             Dur(d) Start   End       ");
    const ProjectDataBoxes boxes;
    const bool details = boxes.headcount || boxes.notes || boxes.predecessors || boxes.expenditures;
    const WorkFileSet& current = Work().current;
    const std::vector<std::string> outlineNumbers = GetCurrentOutlineNumbers();
    // Only the task lines write durations: the days stay selected for the whole subproject
    // rather than being selected and put back for each task.
    const DaysWhileReporting days;
    TaskRecord record;
    for (const int16_t task : TasksInIdOrder(Shared().SubprojectTable[subproject].NTasks)) {
        current.tasks.ReadInto(task, record);
        const AssignmentsView assignments(current.resources.file(), task);
        // Rows are stored from 0 and used from 1 here, which is also how WriteEntryStart reads the
        // label.
        const int16_t row = static_cast<int16_t>(record.Row + 1);
        // Tasks come in ID order, not row order, and only a row beyond the highest so far opens a
        // new entry. With rows 1, 1, 3, 2 the first and third tasks open one; the others follow
        // under the entry already open, set apart by a short rule when details are shown.
        if (row > lastEntryRow) {
            lastEntryRow = row;
            WriteEntryStart(boxes, task, row);
        } else if (details) {
            WriteProjectDataLine("        --------------------------------------------------");
        }
        WriteTaskLine(OutlineNumberOf(outlineNumbers, task), record);
        if (boxes.showHours) {
            WriteHoursLine(record);
        }
        if (boxes.predecessors) {
            WritePredecessors(run, subproject, current.predecessors.Read(task));
        }
        // The count is tested first because WritePersonnel writes its heading unconditionally; the
        // expenditures below are guarded for the same reason.
        if (boxes.headcount && assignments.Resources() > 0) {
            WritePersonnel(record, assignments);
        }
        if (boxes.expenditures && assignments.Expenditures() > 0) {
            WriteExpenditures(run, assignments);
        }
        if (boxes.notes) {
            WriteNotes(current.notes.ViewBytes(task));
        }
    }
}

}  // namespace

void ReportOutline() {
    F_Reports1Form& dialog = F_Reports1();
    dialog.Text1.SetText("");
    // These numbers outlive a run, so they are dropped first; otherwise a report made after the
    // outline changed would still show the old ones for predecessors.
    Reports().SubprojectOutlineNumbers.clear();
    Reports().Dates = ReportDateTexts{};
    const bool all = dialog.Option1(1).Value();
    const bool screen = Shared().ReportOutputTarget == "screen";
    ProjectDataRun run;
    ForEachReportedSubproject(
        {.all = all}, [&](int16_t subproject) { ReportSubproject(run, subproject, all, screen); });
}

}  // namespace kv
