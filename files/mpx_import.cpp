#include "files/mpx_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/import_fields.h"
#include "files/import_lines.h"
#include "files/import_notice.h"
#include "files/imported_subproject.h"
#include "files/mpx_settings.h"
#include "files/mpx_task_fields.h"
#include "files/mpx_week.h"
#include "files/project_file_parser.h"
#include "model/calendar/calendar_file.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/working_days.h"
#include "model/calendar/working_time.h"
#include "model/costs/cost_arithmetic.h"
#include "model/costs/usage_units.h"
#include "model/schedule/task_dates.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/platform.h"

namespace kv {

namespace {

// Twenty thousand task records with their assignments stay far below this.
constexpr uintmax_t kMaxMpxFileBytes = 64 * 1024 * 1024;

constexpr const char* kNothingToRead = "Nothing To read!";
constexpr const char* kInvalidFormatLine = "Can't Read File - Found Invalid Format Line.";

// One field the import knows: its name in a name model, its number in a number model, the
// column a model gave it and its text in the record being read.
struct MpxFieldEntry {
    std::string Name;
    int16_t Column = 0;
    int16_t Number = 0;
    std::string Value;
};

enum TaskField : size_t { kTaskId, kTaskName, kTaskStart, kTaskFinish, kTaskDuration, kTaskLinks };
enum ResourceField : size_t { kResId, kResName, kResRate, kResPerUse, kResMax };

using FieldTable = std::vector<MpxFieldEntry>;

FieldTable TaskFields() {
    return {{"id", 0, 90, {}},     {"name", 0, 1, {}},      {"start", 0, 50, {}},
            {"finish", 0, 51, {}}, {"duration", 0, 40, {}}, {"predecessors", 0, 70, {}}};
}

FieldTable ResourceFields() {
    return {{"id", 0, 40, {}},
            {"name", 0, 1, {}},
            {"standard rate", 0, 42, {}},
            {"cost per use", 0, 44, {}},
            {"max units", 0, 41, {}}};
}

// Everything the reading may change before the import is known to succeed, put back unless the
// import commits.
class ImportRollback {
  public:
    ImportRollback()
        : resources_(Shared().ProjectResources),
          expenditures_(Shared().CommonExpenditures),
          resourceCount_(Shared().ResourceCount),
          expenditureCount_(Shared().CommonExpenditureCount),
          unitsPerDay_(Shared().UnitsPerStandardDay),
          week_(Calendar().WeekdayTable),
          standardDayTimes_(Calendar().StandardDayTimes),
          standardDaySaved_(Calendar().StandardDaySaved) {}
    ~ImportRollback() {
        if (kept_) {
            return;
        }
        SharedState& shared = Shared();
        shared.ProjectResources = std::move(resources_);
        shared.CommonExpenditures = std::move(expenditures_);
        shared.ResourceCount = resourceCount_;
        shared.CommonExpenditureCount = expenditureCount_;
        shared.UnitsPerStandardDay = unitsPerDay_;
        CalendarState& calendar = Calendar();
        calendar.WeekdayTable = week_;
        calendar.StandardDayTimes = standardDayTimes_;
        calendar.StandardDaySaved = standardDaySaved_;
    }
    ImportRollback(const ImportRollback&) = delete;
    ImportRollback& operator=(const ImportRollback&) = delete;
    void Keep() { kept_ = true; }

  private:
    std::vector<CostItem> resources_;
    std::vector<CostItem> expenditures_;
    int16_t resourceCount_;
    int16_t expenditureCount_;
    int16_t unitsPerDay_;
    // Of the calendar a file's week changes only these; holidays and custom days stay.
    std::array<WeekdayEntry, 8> week_;
    ScheduleCopy standardDayTimes_;
    ScheduleCopy standardDaySaved_;
    bool kept_ = false;
};

struct ReadTask {
    ImportedTask imported;
    // The ID the file gives the task, which its links name even where the record cannot hold it.
    int16_t fileId = 0;
    // The file's IDs of the predecessors by slot, 0 where none; turned into records at the end.
    std::array<int32_t, 5> linkIds{};
    // The line of the file that holds the task.
    size_t line = 0;
};

// A field as a number, rounded; nothing when it is none or does not fit.
std::optional<int16_t> WholeField(const std::string& text, const MpxSettings& settings) {
    const std::optional<double> value = ReadMpxNumber(text, settings);
    return value ? ToInt16(*value) : std::nullopt;
}

// The kind of record a line holds, as the user is told where a file fails.
std::string RecordKindName(std::string_view line) {
    const std::string_view kind = line.substr(0, 3);
    if (kind == "60," || kind == "61,") {
        return "task model record";
    }
    if (kind == "40," || kind == "41,") {
        return "resource model record";
    }
    if (kind == "70,") {
        return "task record";
    }
    if (kind == "50,") {
        return "resource record";
    }
    if (kind == "75,") {
        return "assignment record";
    }
    return "calendar hours record";
}

class MpxReader {
  public:
    MpxReader(bool replaceLists, bool calendarAsked)
        : resourceBase_(replaceLists ? int16_t{0} : Shared().ResourceCount),
          expenditureBase_(replaceLists ? int16_t{0} : Shared().CommonExpenditureCount),
          calendarAnswer_(calendarAsked ? Answer::NotAsked : Answer::No) {}

    // Reads the lines in order; the error is the text for the user.
    Status Read(const std::vector<std::string>& lines) {
        if (!lines.empty()) {
            settings_.separator = MpxSeparatorOf(lines[0]);
        }
        for (const std::string& raw : lines) {
            const std::string line = TrimBlanks(raw);
            const auto isKind = [&line, this](std::string_view number) {
                return line.size() > 2 && line.starts_with(number) &&
                       line[2] == settings_.separator;
            };
            numberModels_.tasks = numberModels_.tasks || isKind("61");
            numberModels_.resources = numberModels_.resources || isKind("41");
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string line = CommaSeparatedLine(TrimBlanks(lines[i]), settings_.separator);
            // The file's calendars and its project header come before its tasks, which are read
            // in the calendar they choose.
            if (line.starts_with("70,")) {
                if (Status applied = ApplyProjectCalendar(); !applied) {
                    return applied;
                }
            }
            problem_.clear();
            lineNumber_ = i + 1;
            if (Status handled = Handle(line); !handled) {
                return Error{handled.error() + "\r\nline " + std::to_string(i + 1) + ", " +
                             RecordKindName(line) + (problem_.empty() ? "" : ": " + problem_)};
            }
        }
        if (Status applied = ApplyProjectCalendar(); !applied) {
            return applied;
        }
        if (tasks_.empty()) {
            return Error{kNothingToRead};
        }
        if (calendarAnswer_ == Answer::Yes) {
            if (const auto unapplied = calendars_.UnappliedHours(weekApplied_)) {
                notice_.AddLines(unapplied->first, "calendar hours records", unapplied->second);
            }
        }
        LinkTasks();
        return Status::Ok();
    }

    // Moved out: a task's record of its resources is large, and the reader is done with it.
    std::vector<ImportedTask> TakeTasks() {
        std::vector<ImportedTask> tasks;
        tasks.reserve(tasks_.size());
        for (ReadTask& read : tasks_) {
            tasks.push_back(std::move(read.imported));
        }
        tasks_.clear();
        return tasks;
    }
    bool WeekApplied() const { return weekApplied_; }
    // What the file gave that the import took in part or changed.
    ImportNotice TakeNotice() {
        if (!renamed_.empty()) {
            notice_.AddPart(RenamedImportsText(renamed_));
        }
        if (!droppedLinks_.empty()) {
            std::string text =
                "These links were kept as finish-to-start links without their lag or type:";
            for (const std::string& link : droppedLinks_) {
                text += "\r\n" + link;
            }
            notice_.AddPart(std::move(text));
        }
        return std::move(notice_);
    }

  private:
    enum class Answer { NotAsked, Yes, No };

    Status Handle(const std::string& line) {
        const std::string_view kind = std::string_view(line).substr(0, 3);
        if (kind == "10,") {
            ReadCurrencySettings(line, settings_);
        } else if (kind == "12,") {
            ReadDateSettings(line, settings_);
        } else if (kind == "20,") {
            calendars_.Begin(TrimBlanks(GetCsvField(line, 2)));
        } else if (kind == "30,") {
            calendars_.NameProjectCalendar(TrimBlanks(GetCsvField(line, 5)));
        } else if (kind == "60," || kind == "40,") {
            return ReadModel(line, kind == "60," ? taskFields_ : resourceFields_, true);
        } else if (kind == "61," || kind == "41,") {
            return ReadModel(line, kind == "61," ? taskFields_ : resourceFields_, false);
        } else if (kind == "70,") {
            return ReadTaskRecord(line);
        } else if (kind == "50,") {
            return ReadResourceRecord(line);
        } else if (kind == "75,") {
            return ReadAssignment(line);
        } else if (kind == "25,") {
            return ReadCalendarHours(line);
        }
        return Status::Ok();
    }

    // A model names its fields, or gives their numbers, from its second field on; the record's
    // own number is no column. A field it leaves out reads empty, but without an ID and a Name
    // no record can be told apart. Where the file has a number model, its name models (in the
    // language of the program that wrote them) change nothing.
    Status ReadModel(const std::string& line, FieldTable& table, bool byName) {
        if (byName && (&table == &taskFields_ ? numberModels_.tasks : numberModels_.resources)) {
            return Status::Ok();
        }
        std::vector<std::string> fields;
        for (const CsvField& field : SplitCsvFields(line)) {
            fields.push_back(ToLowerAscii(TrimBlanks(field.text)));
        }
        fields.erase(fields.begin());
        for (MpxFieldEntry& entry : table) {
            const std::string wanted = byName ? entry.Name : std::to_string(entry.Number);
            const auto at = std::find(fields.begin(), fields.end(), wanted);
            entry.Column =
                at == fields.end() ? int16_t{0} : static_cast<int16_t>(2 + (at - fields.begin()));
        }
        for (auto [needed, shown] : {std::pair{&table[0], "ID"}, std::pair{&table[1], "Name"}}) {
            if (needed->Column == 0) {
                return Refuse(kInvalidFormatLine,
                              std::string("it lists no ") + shown + " field" +
                                  (byName ? "" : " (" + std::to_string(needed->Number) + ")"));
            }
        }
        return Status::Ok();
    }

    // The line is split once for all the fields it gives; the number of its fields.
    static size_t TakeValues(const std::string& line, FieldTable& table) {
        std::vector<CsvField> fields = SplitCsvFields(line);
        for (MpxFieldEntry& entry : table) {
            const auto column = static_cast<size_t>(entry.Column);
            entry.Value =
                column >= 1 && column <= fields.size() ? fields[column - 1].text : std::string{};
        }
        return fields.size();
    }

    // The fields of the model that a line ends before, which read as empty.
    void NoteFieldsPastTheEnd(const std::string& line, const FieldTable& table, size_t count) {
        std::vector<const MpxFieldEntry*> missing;
        for (const MpxFieldEntry& entry : table) {
            if (static_cast<size_t>(entry.Column) > count) {
                missing.push_back(&entry);
            }
        }
        if (missing.empty()) {
            return;
        }
        std::sort(
            missing.begin(), missing.end(),
            [](const MpxFieldEntry* a, const MpxFieldEntry* b) { return a->Column < b->Column; });
        std::vector<std::string> names;
        for (const MpxFieldEntry* entry : missing) {
            names.push_back(entry->Name);
        }
        notice_.AddLine(lineNumber_, RecordKindName(line), FieldsPastTheEndText(names));
    }

    Status ReadTaskRecord(const std::string& line) {
        const size_t fieldCount = TakeValues(line, taskFields_);
        const auto failed = [this](int16_t n, const char* problem, std::string detail) {
            return Refuse("Error Importing Task " + IntegerText(n) + "\r\nProblem : " + problem,
                          std::move(detail));
        };
        const auto quoted = [](const std::string& value) { return "'" + TrimBlanks(value) + "'"; };
        const std::string idText = TrimBlanks(taskFields_[kTaskId].Value);
        const std::optional<double> idValue = NumberFromText(idText);
        // -1 for an ID that is no whole number a task can have.
        const int16_t id = idValue ? ToInt16(*idValue).value_or(int16_t{-1}) : int16_t{-1};
        const auto n = static_cast<int16_t>(tasks_.size() + 1);
        if (id < 0) {
            return failed(n, "Invalid Task ID",
                          taskFields_[kTaskId].Column == 0
                              ? "no task model record comes before it"
                              : "the ID " + quoted(idText) + " is not a number");
        }
        lastTaskSkipped_ = id == 0 || static_cast<int16_t>(tasks_.size()) >= Shared().MaxTasks;
        if (lastTaskSkipped_) {
            return Status::Ok();
        }
        NoteFieldsPastTheEnd(line, taskFields_, fieldCount);
        ReadTask read;
        read.fileId = id;
        read.line = lineNumber_;
        TaskRecord& task = read.imported.task;
        // Beyond the tasks a subproject holds the file's ID would name no task of it.
        task.ID = id <= Shared().MaxTasks ? id : n;
        task.Description = notice_.LineName(TrimBlanks(taskFields_[kTaskName].Value), 75,
                                            lineNumber_, RecordKindName(line));
        task.Row = static_cast<int16_t>(n - 1);
        task.Col = 0;
        task.Asap = -1;

        std::optional<std::pair<double, double>> duration;
        if (!TrimBlanks(taskFields_[kTaskDuration].Value).empty()) {
            duration = ReadDuration(taskFields_[kTaskDuration].Value, settings_);
            if (!duration) {
                const std::string& text = taskFields_[kTaskDuration].Value;
                const std::optional<std::string> unit = UnknownDurationUnit(text, settings_);
                return failed(
                    n, "Invalid Duration",
                    "the duration " + quoted(text) +
                        (unit ? " has the unit '" + *unit +
                                    "', which is none of the units read: " + DurationUnitsRead()
                              : " is not a duration"));
            }
            if (duration->first > 500 || duration->second > 16000) {
                return Refuse(
                    " Error in task entry [ " + std::to_string(n) +
                        " ]\r\nIndividual Task Duration must be\r\nless than 500 days "
                        "or 4000 hours.",
                    "the duration " + quoted(taskFields_[kTaskDuration].Value) + " is too long");
            }
            // Quarters past a standard day are whole days of it, as a project file holds them.
            const int perDay = std::max<int>(1, Shared().UnitsPerStandardDay);
            const auto quarters = static_cast<int>(duration->second);
            task.Duration =
                static_cast<int16_t>(static_cast<int>(duration->first) + quarters / perDay);
            task.DurationUnits = static_cast<int16_t>(quarters % perDay);
        }
        const std::optional<std::string> start = ReadDateTime(taskFields_[kTaskStart].Value);
        if (!start) {
            return failed(n, "Invalid Start",
                          "the start " + quoted(taskFields_[kTaskStart].Value) +
                              " is not a date in the file's date form");
        }
        const std::optional<std::string> finish = ReadDateTime(taskFields_[kTaskFinish].Value);
        if (!finish) {
            return failed(n, "Invalid Finish",
                          "the finish " + quoted(taskFields_[kTaskFinish].Value) +
                              " is not a date in the file's date form");
        }
        if (const std::optional<std::string> unplaced =
                PlaceTask(*start, *finish, TrimBlanks(taskFields_[kTaskDuration].Value),
                          duration.has_value(), line, task)) {
            return failed(n, "Invalid Start", *unplaced);
        }
        if (const std::optional<std::string> outside = DateOutsideProjectFile(task, true)) {
            return failed(n, ProjectFileHoldsDate(task.Start) ? "Invalid Finish" : "Invalid Start",
                          *outside);
        }
        if (const std::optional<std::string> bad =
                UnreadableLink(taskFields_[kTaskLinks].Value, read)) {
            return failed(n, "Invalid Predecessors",
                          "the predecessor " + quoted(*bad) + " is not a task ID");
        }
        tasks_.push_back(std::move(read));
        return Status::Ok();
    }

    // Start, finish and duration from what the record gives: a start where the calendar in use
    // has no working time moves to the next working time; a finish left out follows from the
    // start and the duration, and so does one the duration contradicts; a start left out from
    // the finish, a duration left out from both; a record with neither date starts on the first
    // working day from today. A finish before the start leaves the task no duration. The notice
    // names each change; the problem when no working time follows the start.
    std::optional<std::string> PlaceTask(const std::string& start, const std::string& finish,
                                         const std::string& durationText, bool hasDuration,
                                         const std::string& line, TaskRecord& task) {
        std::optional<ImportedStart> placed;
        if (!start.empty()) {
            placed = PlaceImportedStart(start, ParseMpxDate(start));
            if (!placed) {
                return "no working time follows its start '" + start + "' in the calendar in use";
            }
            task.Start = placed->date;
            task.StartUnit = placed->unit;
        }
        bool finishOffDay = false;
        if (!finish.empty()) {
            // A finish on a day without working time is the end of the working day before it.
            const double finishDay = ParseMpxDate(finish);
            finishOffDay = GetDayWorkUnits(finishDay) <= 0;
            task.End = finishOffDay ? PreviousWorkingDate(finishDay) : finishDay;
            task.EndUnit = ParseMpxEndTime(finishOffDay ? "" : finish, task.End);
        }
        const WorkingQuarter fileEnd{task.End, task.EndUnit};
        const auto note = [this, &line](const std::string& what) {
            notice_.AddLine(lineNumber_, RecordKindName(line), what);
        };
        if (!start.empty() && !finish.empty() && FinishBeforeStart(start, finish)) {
            EndAtStart(task);
            note("the finish '" + finish +
                 "' comes before the start; the task ends where it starts, with no duration");
            return std::nullopt;
        }
        if (start.empty() && !finish.empty()) {
            const std::optional<WorkingQuarter> first =
                SubtractWorkingSpan(task.End, task.EndUnit, task.Duration, task.DurationUnits);
            task.Start = first ? first->Date : task.End;
            task.StartUnit = first ? first->Unit : int16_t{0};
        } else if (finish.empty() || hasDuration) {
            if (start.empty()) {
                task.Start = NextWorkingDate(Platform().clock->Today(), 0);
                task.StartUnit = 0;
            }
            const std::optional<WorkingQuarter> last =
                AddWorkingSpan(task.Start, task.StartUnit, task.Duration, task.DurationUnits);
            task.End = last ? last->Date : task.Start;
            task.EndUnit = last ? last->Unit : task.StartUnit;
        } else if (task.End < task.Start ||
                   (task.End == task.Start && task.EndUnit < task.StartUnit)) {
            // The start, moved to the next working time, passed the finish.
            EndAtStart(task);
        } else {
            const int16_t zero =
                task.End == task.Start && task.EndUnit == task.StartUnit ? int16_t{-1} : int16_t{0};
            ComputeWorkDuration(task.Start, task.StartUnit, task.End, task.EndUnit, zero,
                                task.DurationUnits, task.Duration);
        }
        // A task without duration ends at the moment it starts.
        const bool noDuration = task.Duration == 0 && task.DurationUnits == 0;
        const bool finishReplaced =
            hasDuration && !start.empty() && !finish.empty() &&
            (noDuration ? ParseMpxDate(finish) != ParseMpxDate(start) ||
                              MpxClockQuarter(finish, 0) != MpxClockQuarter(start, 0)
                        : fileEnd.Date != task.End || fileEnd.Unit != task.EndUnit);
        if (placed && placed->moved) {
            note(OffWorkingTimeText("starts", ParseMpxDate(start), start,
                                    "it was placed at the next working time, " +
                                        WorkingTimeText(task.Start, task.StartUnit, false) +
                                        (hasDuration ? ", its duration kept"
                                         : noDuration && !finish.empty()
                                             ? ", with no duration, as no working time lies "
                                               "before its finish"
                                             : "")));
        } else if (finishReplaced) {
            note("the finish '" + finish + "' does not agree with the duration '" + durationText +
                 "'; the task ends where the duration from its start ends, " +
                 WorkingTimeText(task.End, task.EndUnit, true));
        } else if (finishOffDay) {
            note(OffWorkingTimeText("ends", ParseMpxDate(finish), finish,
                                    "it ends at the working time before, " +
                                        WorkingTimeText(task.End, task.EndUnit, true)));
        }
        return std::nullopt;
    }

    // Compared as the file gives them, before either is placed in the calendar in use.
    static bool FinishBeforeStart(const std::string& start, const std::string& finish) {
        const double startDay = ParseMpxDate(start);
        const double finishDay = ParseMpxDate(finish);
        return finishDay < startDay ||
               (finishDay == startDay &&
                MpxClockQuarter(finish, 3).value_or(96) < MpxClockQuarter(start, 0).value_or(0));
    }

    // An empty field keeps the readers' default (today, the day's first or last unit).
    std::optional<std::string> ReadDateTime(const std::string& value) const {
        const std::string text = TrimBlanks(value);
        if (text.empty()) {
            return text;
        }
        return CanonicalMpxDateTime(text, settings_, currentYear_);
    }

    // Reads the links into the task; the piece that is no link when one is not.
    std::optional<std::string> UnreadableLink(const std::string& value, ReadTask& read) {
        std::string text = TrimBlanks(value);
        // A list may also be split by the file's separator.
        std::replace(text.begin(), text.end(), settings_.separator, ',');
        if (!text.empty() && text.back() == ',') {
            text.pop_back();
        }
        if (text.empty()) {
            return std::nullopt;
        }
        size_t slot = 0;
        size_t start = 0;
        while (slot < read.linkIds.size()) {
            const size_t comma = text.find(',', start);
            const std::string_view piece = std::string_view(text).substr(
                start, comma == std::string::npos ? std::string::npos : comma - start);
            const std::optional<LinkPiece> link = ReadLinkPiece(piece, settings_);
            if (!link) {
                return std::string(piece);
            }
            read.linkIds[slot++] = link->id;
            if (link->dropped) {
                droppedLinks_.push_back(TrimBlanks(read.imported.task.Description) + ": " +
                                        TrimBlanks(piece));
            }
            if (comma == std::string::npos) {
                return std::nullopt;
            }
            start = comma + 1;
        }
        notice_.AddLine(read.line, "task record",
                        "of its predecessors '" + text +
                            "' only the first five were kept, as many as a task holds");
        return std::nullopt;
    }

    // The file's IDs become the records of the tasks that bear them in the file; an ID no task
    // bears (a task skipped, or none) and a task's own are dropped and noted.
    void LinkTasks() {
        std::map<int32_t, int16_t> recordOfId;
        for (size_t i = 0; i < tasks_.size(); ++i) {
            recordOfId.emplace(tasks_[i].fileId, static_cast<int16_t>(i + 1));
        }
        for (size_t i = 0; i < tasks_.size(); ++i) {
            ReadTask& read = tasks_[i];
            auto slots = read.imported.predecessors.Slots();
            for (size_t s = 0; s < read.linkIds.size(); ++s) {
                const int32_t id = read.linkIds[s];
                const auto found = recordOfId.find(id);
                const bool own =
                    found != recordOfId.end() && static_cast<size_t>(found->second) == i + 1;
                slots[s] =
                    id != 0 && found != recordOfId.end() && !own ? found->second : int16_t{0};
                if (id != 0 && (found == recordOfId.end() || own)) {
                    notice_.AddLine(
                        read.line, "task record",
                        "its predecessor " + std::to_string(id) +
                            (own ? " is the task itself" : " is no task the import took") +
                            "; the link was dropped");
                }
            }
            std::stable_partition(slots.begin(), slots.end(),
                                  [](int16_t slot) { return slot != 0; });
            TaskRecord& task = read.imported.task;
            TaskResourceRecord& resources = read.imported.resources;
            for (int j = 1; j <= UsableItemCount(resources.NResources); ++j) {
                const auto at = static_cast<size_t>(j);
                resources.UsageFactor[at] = UsageFactorFor(
                    resources.UsageUnit[at], resources.UsageValue[at], resources.UsageFactor[at],
                    task.Duration, task.DurationUnits, Shared().UnitsPerStandardDay);
            }
        }
    }

    Status ReadResourceRecord(const std::string& line) {
        SharedState& shared = Shared();
        ++resourcesRead_;
        const auto failed = [this](const char* field, const std::string& value) {
            return Refuse("Error Importing Resource" + IntegerText(resourcesRead_) +
                              "\r\nProblem : Invalid Resource Entry",
                          std::string("the ") + field + " '" + TrimBlanks(value) +
                              "' is not a number this program can hold");
        };
        TakeValues(line, resourceFields_);
        const auto beforeSlash = [](const std::string& text) {
            return text.substr(0, text.find('/'));
        };
        const std::optional<double> rate =
            ReadMpxNumber(beforeSlash(resourceFields_[kResRate].Value), settings_);
        const std::optional<double> perUse =
            ReadMpxNumber(beforeSlash(resourceFields_[kResPerUse].Value), settings_);
        const std::optional<int16_t> number = WholeField(resourceFields_[kResId].Value, settings_);
        const std::optional<double> max = ReadMpxNumber(resourceFields_[kResMax].Value, settings_);
        if (resourceFields_[kResId].Column == 0) {
            return Refuse(failed("ID", "").error(), "no resource model record comes before it");
        }
        if (!number) {
            return failed("ID", resourceFields_[kResId].Value);
        }
        if (!rate || *rate < 0 || *rate > 2e9) {
            return failed("standard rate", resourceFields_[kResRate].Value);
        }
        if (!perUse || *perUse < 0 || *perUse > 2e9) {
            return failed("cost per use", resourceFields_[kResPerUse].Value);
        }
        if (!max || std::abs(*max) > 1e9) {
            return failed("max units", resourceFields_[kResMax].Value);
        }
        const bool expenditure = *rate == 0 && *rate + *perUse != 0;
        int16_t& count = expenditure ? shared.CommonExpenditureCount : shared.ResourceCount;
        const int16_t limit = expenditure ? shared.MaxCommonExpenditures : shared.MaxResources;
        if (count >= limit) {
            return Status::Ok();
        }
        CostItem item;
        item.ImportNumber = *number;
        const std::string name = TrimBlanks(notice_.LineName(
            TrimBlanks(resourceFields_[kResName].Value), 30, lineNumber_, RecordKindName(line)));
        const std::string unique = UniqueImportedName(name, !expenditure);
        if (unique != name) {
            renamed_.push_back({name, unique, !expenditure});
        }
        item.Name = FixedText(unique, 30);
        item.Amount = static_cast<float>(*max);
        item.Rate = MoneyOf(expenditure ? *perUse : *rate);
        ++count;
        (expenditure ? shared.CommonExpenditures
                     : shared.ProjectResources)[static_cast<size_t>(count)] = item;
        return Status::Ok();
    }

    static Money MoneyOf(double amount) {
        const double cents = std::floor(amount * 100 + 0.5);
        Money money;
        money.Whole = static_cast<int32_t>(std::floor(cents / 100));
        money.Cents = static_cast<int16_t>(cents - 100.0 * money.Whole);
        return money;
    }

    Status ReadAssignment(const std::string& line) {
        const auto n = static_cast<int16_t>(tasks_.size());
        const auto failed = [this, n](std::string detail) {
            return Refuse("Error Importing Resource Data for Task " + IntegerText(n),
                          std::move(detail));
        };
        if (lastTaskSkipped_) {
            return Status::Ok();
        }
        if (n == 0) {
            return failed("no task record comes before it");
        }
        const std::optional<int16_t> number = WholeField(GetCsvField(line, 2), settings_);
        if (!number) {
            return failed("the resource ID '" + TrimBlanks(GetCsvField(line, 2)) +
                          "' is not a number");
        }
        const std::optional<double> units = ReadMpxNumber(GetCsvField(line, 3), settings_);
        if (!units || std::abs(*units) > 1e6) {
            return failed("the units '" + TrimBlanks(GetCsvField(line, 3)) +
                          "' are not a number this program can hold");
        }
        const SharedState& shared = Shared();
        const int16_t index = FindImportedCostItem(*number, resourceBase_, expenditureBase_);
        if (index == 0) {
            return Status::Ok();
        }
        TaskResourceRecord& record = tasks_.back().imported.resources;
        record.PercentComplete = 0;
        if (index <= shared.MaxResources) {
            if (record.NResources >= TaskResourceRecord::kSlots - 1) {
                return failed("the task already holds the most resources it can");
            }
            const auto m = static_cast<size_t>(++record.NResources);
            record.Resources[m] = shared.ProjectResources[static_cast<size_t>(index)];
            record.UsageValue[m] = static_cast<float>(*units);
            record.UsageFactor[m] = static_cast<float>(*units);
            record.UsageUnit[m] = kUsageFullTime;
            return Status::Ok();
        }
        if (record.NExpenditures >= TaskResourceRecord::kSlots - 1) {
            return failed("the task already holds the most expenditures it can");
        }
        const CostItem& listed =
            shared.CommonExpenditures[static_cast<size_t>(index - shared.MaxResources)];
        const auto m = static_cast<size_t>(++record.NExpenditures);
        record.Expenditures[m] = listed;
        record.Expenditures[m].Amount = static_cast<float>(*units);
        return Status::Ok();
    }

    Status ReadCalendarHours(const std::string& line) {
        if (calendarAnswer_ == Answer::NotAsked) {
            calendarAnswer_ = ShowMessage(
                                  "The imported file includes a calendar.\r\nUse it to replace "
                                  "existing calendar?",
                                  buttons::kYesNo, "Note") == answer::kYes
                                  ? Answer::Yes
                                  : Answer::No;
        }
        if (calendarAnswer_ == Answer::No) {
            return Status::Ok();
        }
        const std::optional<std::string> canonical = CanonicalHoursLine(line);
        if (!canonical) {
            return Refuse(kInvalidFormatLine, problem_);
        }
        const std::optional<MpxDayHours> hours = ParseCalendarHours(*canonical);
        if (!hours || hours->Day == 0) {
            return Refuse(kInvalidFormatLine, "the day '" + TrimBlanks(GetCsvField(line, 2)) +
                                                  "' is not a weekday from 1 to 7");
        }
        calendars_.TakeHours(*hours, lineNumber_);
        return Status::Ok();
    }

    // Once, when agreed to: the project's calendar, checked before it replaces the working
    // calendar.
    Status ApplyProjectCalendar() {
        if (calendarDecided_ || calendarAnswer_ != Answer::Yes) {
            return Status::Ok();
        }
        calendarDecided_ = true;
        const MpxWeek* week = calendars_.ProjectWeek();
        if (week == nullptr) {
            return Status::Ok();
        }
        if (const std::optional<std::string> problem = UnusableWeekProblem(*week)) {
            return CalendarRefused(*problem);
        }
        ApplyMpxWeek(*week);
        // The tasks are read in the week's working time, as a new run reads them from the
        // calendar file, not in the table of the calendar it replaces.
        BuildWorkUnitTable(Shared().WorkUnitTableBase);
        weekApplied_ = true;
        return Status::Ok();
    }

    Error CalendarRefused(const std::string& problem) const {
        const std::string name = calendars_.ProjectCalendarName();
        return Error{"The file's calendar cannot be used; the calendar in use stays.\r\n" +
                     (name.empty() ? "" : "calendar '" + name + "': ") + problem};
    }

    // The record with its times in the 12-hour form the hours reader takes; nothing, and the
    // problem noted, when a time is none.
    std::optional<std::string> CanonicalHoursLine(const std::string& line) {
        std::string canonical = "25," + TrimBlanks(GetCsvField(line, 2));
        for (int16_t field = 3; field <= 8; ++field) {
            const std::string time = TrimBlanks(GetCsvField(line, field));
            std::optional<std::string> text = time;
            if (!time.empty()) {
                text = CanonicalMpxTime(time, settings_);
                if (!text) {
                    problem_ = "the time '" + time + "' is not a time of day";
                    return std::nullopt;
                }
            }
            canonical += "," + *text;
        }
        return canonical;
    }

    // The failure's text for the user; what was wrong with the record goes below it.
    Status Refuse(std::string message, std::string problem) {
        problem_ = std::move(problem);
        return Error{std::move(message)};
    }

    MpxSettings settings_;
    std::string problem_;
    size_t lineNumber_ = 0;
    ImportNotice notice_;
    int currentYear_ = CivilDateOfDateValue(Platform().clock->Today()).year;
    FieldTable taskFields_ = TaskFields();
    FieldTable resourceFields_ = ResourceFields();
    std::vector<ReadTask> tasks_;
    bool lastTaskSkipped_ = false;
    int16_t resourceBase_;
    int16_t expenditureBase_;
    int16_t resourcesRead_ = 0;
    Answer calendarAnswer_;
    MpxCalendars calendars_;
    bool calendarDecided_ = false;
    bool weekApplied_ = false;
    std::vector<std::string> droppedLinks_;
    std::vector<RenamedImport> renamed_;
    struct {
        bool tasks = false;
        bool resources = false;
    } numberModels_;
};

bool ListsQuestionAsked() {
    const SharedState& shared = Shared();
    return (shared.ResourceCount != 0 || shared.CommonExpenditureCount != 0) &&
           shared.SubprojectCount <= 1 && shared.TaskCount <= 1;
}

bool ReplaceListsAnswered() {
    return ShowMessage(
               "Replace Resources/Expenditures Lists?\r\n\r\nThere are existing defined "
               "Resources and/or Expenditures\r\n\r\nClick 'Yes' to Replace the existing "
               "list.\r\n\r\nClick 'No' to add imported resources to the existing List.\r\n",
               buttons::kYesNo, "Please Choose") == answer::kYes;
}

}  // namespace

Status ImportMpxFile(const std::filesystem::path& path, int16_t mode) {
    SharedState& shared = Shared();
    if (mode != 0 && !RoomForAnotherSubproject()) {
        return Error{kNoRoomForSubproject};
    }
    ImportRollback rollback;
    // An opened file starts from its own lists; only adding into a project may keep them.
    const bool replaceLists = mode == 0 || (ListsQuestionAsked() && ReplaceListsAnswered());
    if (replaceLists) {
        ClearProjectLists();
    }
    Result<std::vector<std::string>> lines =
        ReadImportLines(path, kMaxMpxFileBytes, kNothingToRead);
    if (!lines) {
        return Error{lines.error()};
    }
    MpxReader reader(replaceLists, true);
    {
        const WorkUnitTableKeeper keeper;
        if (Status read = reader.Read(*lines); !read) {
            return read;
        }
    }
    const std::vector<ImportedTask> tasks = reader.TakeTasks();
    if (const std::optional<std::string> cycles = ImportedLinkCycles(path, tasks)) {
        return Error{*cycles};
    }
    if (reader.WeekApplied()) {
        if (Status written = WriteCalendarFile(CalendarFilePath(shared.ProgramFolder)); !written) {
            return written;
        }
        BuildWorkUnitTable(shared.WorkUnitTableBase);
    }
    rollback.Keep();
    CommitImportedSubproject(mode, true, [&tasks] { WriteTasksOnOwnRows(tasks); });
    reader.TakeNotice().Show();
    return Status::Ok();
}

}  // namespace kv
