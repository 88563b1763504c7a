#include "files/csv_import.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/csv_date_times.h"
#include "files/exported_task_fields.h"
#include "files/import_fields.h"
#include "files/import_lines.h"
#include "files/import_notice.h"
#include "files/imported_subproject.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/working_days.h"

namespace kv {

namespace {

// A spreadsheet file of the most tasks a subproject holds stays far below this.
constexpr uintmax_t kMaxCsvFileBytes = 16 * 1024 * 1024;

enum Column : size_t {
    kDescription,
    kStartDate,
    kStartTime,
    kEndDate,
    kEndTime,
    kDuration,
    kPredecessors,
    kLevel,
    kTaskNameAlt,
    kStartDateAlt,
    kFinishDate,
    kResourceNames,
    kColumns
};

constexpr const char* kColumnNames[kColumns] = {
    "Description",  "Start Date", "Start Time", "End Date",   "End Time",    "Duration",
    "Predecessors", "Level",      "Task_Name",  "Start_Date", "Finish_Date", "Resource_Names"};

using ColumnTable = std::array<int16_t, kColumns>;

ColumnTable FindColumns(std::string_view header) {
    ColumnTable columns{};
    for (size_t i = 0; i < kColumns; ++i) {
        columns[i] = FindCsvColumn(header, kColumnNames[i]);
    }
    const auto standIn = [&columns](Column own, Column other) {
        if (columns[own] == 0 && columns[other] != 0) {
            columns[own] = columns[other];
        }
    };
    standIn(kDescription, kTaskNameAlt);
    standIn(kStartDate, kStartDateAlt);
    standIn(kStartTime, kStartDateAlt);
    standIn(kEndDate, kFinishDate);
    standIn(kEndTime, kFinishDate);
    return columns;
}

std::string Terminated(int16_t n, std::string_view reason) {
    return "Import Terminated at Task #" + IntegerText(n) + "\r\n" + std::string(reason);
}

// The fields of a data line. A field left empty between two others reads as "x", so that it
// counts as a value; one of blanks only is a blank data item.
class DataLine {
  public:
    explicit DataLine(std::string_view line)
        : fields_(SplitCsvFields(line)), filled_(fields_.size(), false) {
        for (size_t i = 1; i + 1 < fields_.size(); ++i) {
            CsvField& field = fields_[i];
            if (!field.quoted && field.text.empty()) {
                field.text = "x";
                filled_[i] = true;
            }
        }
    }

    bool HasBlankField() const {
        for (size_t i = 1; i + 1 < fields_.size(); ++i) {
            const CsvField& field = fields_[i];
            if (!field.quoted && TrimBlanks(field.text).empty()) {
                return true;
            }
        }
        return false;
    }

    std::string Field(int16_t column) const {
        return column >= 1 && static_cast<size_t>(column) <= fields_.size()
                   ? fields_[static_cast<size_t>(column - 1)].text
                   : std::string{};
    }

    size_t FieldCount() const { return fields_.size(); }

    // The field as the file holds it, before an empty one was filled.
    std::string FileField(int16_t column) const {
        const bool filled = column >= 1 && static_cast<size_t>(column) <= filled_.size() &&
                            filled_[static_cast<size_t>(column - 1)];
        return filled ? std::string{} : Field(column);
    }

  private:
    std::vector<CsvField> fields_;
    std::vector<bool> filled_;
};

// A start or an end as the line gives it: its day, today's when the date field holds no date
// the import reads (which the notice names), and its time of day, from the time column when it
// is one of its own, else from after the date.
struct LineMoment {
    double day = 0;
    // The time as the file writes it; empty when the line gives none.
    std::string written;
    // Nothing when the line gives no time or one that is no time.
    std::optional<CsvClockTime> time;
    const char* what = "";
};

LineMoment ReadMoment(const DataLine& line, int16_t dateColumn, int16_t timeColumn,
                      const char* what, size_t lineNumber, ImportNotice& notice) {
    LineMoment moment;
    moment.what = what;
    const DateAndTimeTexts field = SplitDateAndTime(line.FileField(dateColumn));
    std::optional<double> date = ReadMpxDate(field.date);
    if (!date) {
        const std::string written = TrimBlanks(line.FileField(dateColumn));
        notice.AddLine(lineNumber, "",
                       (written.empty() ? "it has no " + std::string(what) + " date"
                                        : "the " + std::string(what) + " date '" + written +
                                              "' is not a date the import reads") +
                           "; today's date stands in its place");
        date = ParseMpxDate("");
    }
    moment.day = *date;
    const bool ownTimeColumn = timeColumn != 0 && timeColumn != dateColumn;
    const std::string timeField = TrimBlanks(line.FileField(timeColumn));
    // A time column may repeat the date before the time.
    moment.written = !ownTimeColumn             ? field.time
                     : Contains(timeField, "/") ? SplitDateAndTime(timeField).time
                                                : timeField;
    moment.time = ReadCsvClockTime(moment.written);
    return moment;
}

// A time the line gives that is no time, named with what stands in its place.
void NoteUnreadTime(const LineMoment& moment, size_t lineNumber, ImportNotice& notice) {
    if (!moment.written.empty() && !moment.time) {
        notice.AddLine(lineNumber, "",
                       "the " + std::string(moment.what) + " time '" + moment.written +
                           "' is not a time the import reads; the day's " + moment.what +
                           " stands in its place");
    }
}

// The moment as the notice shows it: "3/9/2024 08:00 AM", "3/11/2024 24:00".
std::string MomentText(const LineMoment& moment) {
    return ExportedDateText(moment.day) + (moment.time ? " " + moment.time->text : "");
}

// A start the calendar in use has no working time at moves to the next working time.
Status ReadStart(const LineMoment& start, int16_t n, TaskRecord& task, size_t lineNumber,
                 ImportNotice& notice) {
    NoteUnreadTime(start, lineNumber, notice);
    const std::optional<int16_t> quarter =
        start.time ? std::optional<int16_t>(start.time->quarter) : std::nullopt;
    const std::optional<ImportedStart> placed =
        PlaceImportedStartAt(Calendar(), quarter, start.day);
    if (!placed) {
        return Error{Terminated(n, "No working time follows the start " + MomentText(start) +
                                       NoWorkingTimeFollowsText(Calendar(), start.day))};
    }
    task.Start = placed->date;
    task.StartUnit = placed->unit;
    if (placed->moved) {
        notice.AddLine(
            lineNumber, "",
            OffWorkingTimeText(Calendar(), "starts", start.day, MomentText(start),
                               "it was placed at the next working time, " +
                                   WorkingTimeText(Calendar(), task.Start, task.StartUnit, false)));
    }
    return Status::Ok();
}

// A Duration column beside the end says the same as the start and the end, or the notice names
// it: the end is kept.
void NoteDisagreeingDuration(const DataLine& line, int16_t column, const TaskRecord& task,
                             size_t lineNumber, ImportNotice& notice) {
    const std::string given = TrimBlanks(line.FileField(column));
    if (given.empty()) {
        return;
    }
    const int16_t perDay = Calendar().UnitsPerStandardDay;
    const double days = task.Duration + static_cast<double>(task.DurationUnits) / perDay;
    const std::string_view number = given.back() == 'd' || given.back() == 'D'
                                        ? std::string_view(given).substr(0, given.size() - 1)
                                        : std::string_view(given);
    const std::optional<double> value = NumberFromText(number);
    if (value && RoundHalfEven(*value * perDay) == RoundHalfEven(days * perDay)) {
        return;
    }
    notice.AddLine(lineNumber, "",
                   "the duration '" + given +
                       (value ? "' does not agree with its start and end"
                              : "' is not a number of days the import reads") +
                       "; the end was kept, and the task lasts " +
                       NumberTextTrimmed(days, Precision::Double) + (days == 1 ? " day" : " days"));
}

// Whether the date has no working time before the clock quarter.
bool BeforeWorkingTime(double date, int16_t quarter) {
    for (int16_t q = 0; q < quarter; ++q) {
        if (IsWorkingUnit(Calendar(), date, q)) {
            return false;
        }
    }
    return true;
}

// The end read from its columns, and the duration from the start to it. An end on a day
// without working time moves to the next working day; one before the working time of its day
// ends where the working time before it ends.
Status ReadEnd(const DataLine& line, const ColumnTable& columns, const LineMoment& start, int16_t n,
               TaskRecord& task, size_t lineNumber, ImportNotice& notice) {
    const LineMoment end =
        ReadMoment(line, columns[kEndDate], columns[kEndTime], "end", lineNumber, notice);
    NoteUnreadTime(end, lineNumber, notice);
    // "12:00 AM" ends the day it stands on.
    const std::optional<int16_t> endQuarter =
        end.time ? std::optional<int16_t>(end.time->quarter == 0 ? int16_t{96} : end.time->quarter)
                 : std::nullopt;
    task.End = NextWorkingDate(Calendar(), end.day, 0);
    task.EndUnit = ImportedEndUnit(Calendar(), endQuarter, task.End);
    if (task.End == end.day && endQuarter && BeforeWorkingTime(end.day, *endQuarter)) {
        const double previous = PreviousWorkingDate(Calendar(), end.day);
        if (previous != end.day) {
            task.End = previous;
            task.EndUnit = static_cast<int16_t>(GetDayWorkUnits(Calendar(), previous) - 1);
        }
    }
    // The zero-duration form writes the end as the time its unit begins, the same as the start.
    const bool zeroForm =
        start.time && end.time && end.day == start.day && start.time->quarter == end.time->quarter;
    if (zeroForm) {
        task.End = task.Start;
        task.EndUnit = task.StartUnit;
    }
    if (end.day < start.day) {
        ShowMessage("Error  in taks # " + IntegerText(n) + "\r\nTask Name : " +
                        TrimBlanks(task.Description) + "\r\nCannot Set End before Start",
                    0, "Error");
        EndAtStart(task);
        return Status::Ok();
    }
    if (end.day == start.day && endQuarter.value_or(96) < (start.time ? start.time->quarter : 0)) {
        ShowMessage("Error - Cannot Set End before Start", 0, "Error");
        return Error{Terminated(n, "Cannot Set End before Start")};
    }
    if (task.End < task.Start || (task.End == task.Start && task.EndUnit < task.StartUnit)) {
        notice.AddLine(lineNumber, "",
                       "no working time lies between its start and its end " + MomentText(end) +
                           "; the task has no duration");
        EndAtStart(task);
        return Status::Ok();
    }
    if (!zeroForm && task.End != end.day) {
        notice.AddLine(
            lineNumber, "",
            OffWorkingTimeText(
                Calendar(), "ends", end.day, MomentText(end),
                (task.End > end.day ? "it ends on the next working day, "
                                    : "it ends where the working time before it ends, ") +
                    WorkingTimeText(Calendar(), task.End, task.EndUnit, true)));
    }
    const bool same = task.End == task.Start && task.EndUnit == task.StartUnit;
    const int16_t zeroFlag = zeroForm || (!end.time && same) ? int16_t{-1} : int16_t{0};
    int16_t units = 0;
    int16_t days = 0;
    ComputeWorkDuration(Calendar(), task.Start, task.StartUnit, task.End, task.EndUnit, zeroFlag,
                        units, days);
    task.Duration = days;
    task.DurationUnits = units;
    if (columns[kDuration] != 0) {
        NoteDisagreeingDuration(line, columns[kDuration], task, lineNumber, notice);
    }
    return Status::Ok();
}

Status ReadDuration(const DataLine& line, const ColumnTable& columns, int16_t n, TaskRecord& task) {
    std::string text = line.Field(columns[kDuration]);
    if (TrimBlanks(text).empty()) {
        text = "0";
    }
    const std::optional<double> value = NumberFromText(text);
    const std::optional<int16_t> rounded = value ? ToInt16(*value) : std::nullopt;
    if (!rounded || *rounded < 0) {
        return Error{Terminated(n, "Duration <0 is Unacceptable")};
    }
    if (*rounded > 500) {
        return Error{Terminated(n, "Duration >500 days is Unacceptable")};
    }
    // Whole days and the rest in units of the standard day, never a negative rest.
    const int16_t perDay = Calendar().UnitsPerStandardDay;
    const double kept = std::max(0.0, *value);
    auto days = static_cast<int16_t>(Int(kept));
    auto units = static_cast<int16_t>(RoundHalfEven((kept - days) * perDay));
    if (units >= perDay) {
        ++days;
        units = 0;
    }
    task.Duration = days;
    task.DurationUnits = units;
    task.End = 0;
    task.EndUnit = 0;
    return Status::Ok();
}

// The columns read that the line ends before, each named once, in the order of the line.
void NoteColumnsPastTheEnd(const DataLine& line, const ColumnTable& columns, size_t lineNumber,
                           ImportNotice& notice) {
    std::vector<Column> read = {kDescription, kStartDate, kStartTime,
                                kEndDate,     kEndTime,   kPredecessors};
    if (columns[kEndDate] == 0) {
        read.push_back(kDuration);
    }
    std::vector<Column> missing;
    for (Column column : read) {
        const bool named = std::ranges::any_of(
            missing, [&](Column other) { return columns[other] == columns[column]; });
        if (static_cast<size_t>(columns[column]) > line.FieldCount() && !named) {
            missing.push_back(column);
        }
    }
    if (missing.empty()) {
        return;
    }
    std::ranges::sort(missing, {}, [&columns](Column column) { return columns[column]; });
    std::vector<std::string> names;
    for (Column column : missing) {
        names.emplace_back(kColumnNames[column]);
    }
    notice.AddLine(lineNumber, "", FieldsPastTheEndText(names));
}

Result<ImportedTask> ReadTaskLine(const DataLine& line, const ColumnTable& columns, int16_t n,
                                  size_t lineNumber, ImportNotice& notice) {
    NoteColumnsPastTheEnd(line, columns, lineNumber, notice);
    ImportedTask imported;
    TaskRecord& task = imported.task;
    task.ID = 0;
    task.Description = notice.LineName(line.Field(columns[kDescription]), 75, lineNumber, "");
    task.Row = static_cast<int16_t>(n - 1);
    task.Col = 0;
    task.Asap = -1;
    const LineMoment start =
        ReadMoment(line, columns[kStartDate], columns[kStartTime], "start", lineNumber, notice);
    Status read = ReadStart(start, n, task, lineNumber, notice);
    if (read && columns[kEndDate] != 0) {
        read = ReadEnd(line, columns, start, n, task, lineNumber, notice);
    } else if (read && columns[kDuration] != 0) {
        read = ReadDuration(line, columns, n, task);
    } else if (read) {
        read = Error{
            Terminated(n, "Missing both End Date and Duration.\r\nAt least one is required.")};
    }
    if (!read) {
        return Error{read.error()};
    }
    // Without an end column the end is the schedule's to find.
    if (const std::optional<std::string> outside =
            DateOutsideProjectFile(task, columns[kEndDate] != 0)) {
        return Error{Terminated(n, *outside)};
    }
    if (columns[kPredecessors] != 0) {
        PredecessorSlots slots{};
        const std::string links = line.Field(columns[kPredecessors]);
        // A piece that is no number ends the list; the numbers before it stay.
        const std::optional<bool> dropped = ParsePredecessorList(links, slots);
        if (!dropped || *dropped) {
            notice.AddLine(lineNumber, "",
                           "its predecessors '" + links +
                               "' were kept only where they are task numbers up to 200, "
                               "and not past a piece that is no number");
        }
        std::copy(slots.begin(), slots.end(), imported.predecessors.Slots().begin());
    }
    return imported;
}

// A line's predecessors are the numbers of the file's tasks.
void LinkTaskLines(std::vector<ImportedTask>& tasks, const std::vector<size_t>& lineNumbers,
                   ImportNotice& notice) {
    const auto count = static_cast<int16_t>(tasks.size());
    const auto taskOfNumber = [count](int32_t number) {
        return number >= 1 && number <= count ? static_cast<int16_t>(number) : int16_t{0};
    };
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::span<const int16_t, PredecessorRecord::kSlots> slots =
            std::as_const(tasks[i].predecessors).Slots();
        ImportedLinkNumbers numbers{};
        std::copy(slots.begin(), slots.end(), numbers.begin());
        SetImportedLinks(tasks[i], static_cast<int16_t>(i + 1), numbers, lineNumbers[i], "",
                         taskOfNumber, notice);
    }
}

Result<std::vector<ImportedTask>> ReadTaskLines(const std::vector<std::string>& lines,
                                                ImportNotice& notice) {
    const ColumnTable columns = FindColumns(lines.empty() ? std::string_view{} : lines[0]);
    for (Column required : {kDescription, kStartDate}) {
        if (columns[required] == 0) {
            return Error{
                std::string("The file cannot be accepted.\r\nRequired Field '") +
                kColumnNames[required] +
                "' is missing in the first line.\r\nPlease see the Help file for details."};
        }
    }
    const WorkUnitTableKeeper keeper;
    std::vector<ImportedTask> tasks;
    std::vector<size_t> lineNumbers;
    // Blank lines are skipped, so the task number does not tell the user where to look.
    const auto refused = [](size_t index, const std::string& message) {
        return Error{message + "\r\nline " + std::to_string(index + 1)};
    };
    for (size_t i = 1; i < lines.size(); ++i) {
        // A line of nothing but blanks (a spreadsheet's trailing rows) holds no task.
        if (TrimBlanks(lines[i]).empty()) {
            continue;
        }
        const auto n = static_cast<int16_t>(std::min<size_t>(tasks.size() + 1, 32767));
        const DataLine line(lines[i]);
        if (line.HasBlankField()) {
            return refused(i, Terminated(n,
                                         "Invalid Line - Blank Data Item\r\nEach line must have "
                                         "non-blank entries for every\r\nfield declared in the "
                                         "first row."));
        }
        if (n > Shared().MaxTasks) {
            return refused(i, "Import Terminated.\r\nFile Has More Than The 200 Tasks Supported");
        }
        Result<ImportedTask> task = ReadTaskLine(line, columns, n, i + 1, notice);
        if (!task) {
            return refused(i, task.error());
        }
        tasks.push_back(std::move(*task));
        lineNumbers.push_back(i + 1);
    }
    LinkTaskLines(tasks, lineNumbers, notice);
    return tasks;
}

}  // namespace

Status ImportCsvFile(const std::filesystem::path& path, int16_t mode) {
    Result<std::vector<std::string>> lines =
        ReadImportLines(path, kMaxCsvFileBytes, kCannotOpenImportedFile);
    if (!lines) {
        return Error{lines.error()};
    }
    ImportNotice notice;
    Result<std::vector<ImportedTask>> tasks = ReadTaskLines(*lines, notice);
    if (!tasks) {
        return Error{tasks.error()};
    }
    if (const std::optional<std::string> cycles = ImportedLinkCycles(path, *tasks)) {
        return Error{*cycles};
    }
    if (mode != 0 && !RoomForAnotherSubproject()) {
        return Error{kNoRoomForSubproject};
    }
    if (mode == 0) {
        ClearProjectLists();
    }
    CommitImportedSubproject(mode, true, [&tasks] { WriteTasksOnOwnRows(*tasks); });
    notice.Show();
    return Status::Ok();
}

}  // namespace kv
