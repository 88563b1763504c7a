/*
 * Turns the lines of a file into a list of typed values, in file order, and stops at the first
 * line it cannot read, whose message becomes the last entry. A first look through the lines finds
 * number models; the main pass then rewrites each line with commas and hands it on by its leading
 * number. Model records set the columns of two field tables, which later task and resource records
 * are read through, so a model must come before the records it describes. Assignments belong to
 * the task record before them, which the task counter and the skip flag keep track of.
 */
#include "files/mpx_records.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/import_fields.h"
#include "platform/message_box.h"
#include "records/cost_records.h"

namespace kv {

namespace {

constexpr const char* kInvalidFormatLine = "Can't Read File - Found Invalid Format Line.";

// One field the import knows: its name in a name model, its number in a number model, the
// column a model gave it and its text in the record being read.
struct MpxFieldEntry {
    std::string Name;
    // Counted from 1 with the record's own number as column 1, so the first field of a model is
    // column 2. It is 0 while no model has listed the field.
    int16_t Column = 0;
    int16_t Number = 0;
    // Holds until the next record is read through the same table.
    std::string Value;
};

// These are positions in the tables built below, so the enumerators and the table rows must keep
// the same order. ReadModel also relies on ID and Name being the first two rows of both tables.
enum TaskField : size_t { kTaskId, kTaskName, kTaskStart, kTaskFinish, kTaskDuration, kTaskLinks };
enum ResourceField : size_t { kResId, kResName, kResRate, kResPerUse, kResMax };

using FieldTable = std::vector<MpxFieldEntry>;

// The names are in lower case because ReadModel lowers the file's names before it compares them.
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

// A field as a number, rounded; nothing when it is none or does not fit.
std::optional<int16_t> WholeField(const std::string& text, const MpxSettings& settings) {
    const std::optional<double> value = ReadMpxNumber(text, settings);
    return value ? ToInt16(*value) : std::nullopt;
}

constexpr std::string_view kResourceRecord = "resource record";

// The kind of record a line holds, as the user is told where a file fails.
std::string_view RecordKindName(std::string_view line) {
    // Expects the line in its comma form. The last return covers calendar hours, the one remaining
    // kind that Handle can refuse.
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
        return kResourceRecord;
    }
    if (kind == "75,") {
        return "assignment record";
    }
    return "calendar hours record";
}

// A record that cannot be read: the text for the user and what was wrong with it.
struct Refusal {
    std::string message;
    std::string problem;
};
using Refused = std::optional<Refusal>;

// Good for one file: Read moves the result out, and the counters and columns are not reset
// afterwards.
class MpxRecordReader {
  public:
    MpxRecords Read(const std::vector<std::string>& lines) {
        if (!lines.empty()) {
            // Has to come before the search for number models, which compares the third character
            // of a line with this separator.
            out_.settings.separator = MpxSeparatorOf(lines[0]);
        }
        // Looks through the whole file beforehand, because a number model may stand after the name
        // model it overrules.
        FindNumberModels(lines);
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string line =
                CommaSeparatedLine(TrimBlanks(lines[i]), out_.settings.separator);
            // The file's calendars and its project header come before its tasks, which are read
            // in the calendar they choose.
            if (line.starts_with("70,")) {
                ChooseCalendar();
            }
            lineNumber_ = i + 1;
            if (const Refused refused = Handle(line)) {
                // The failure is added behind the records already read, so whoever goes through
                // the list meets those first.
                out_.records.emplace_back(MpxReadFailure{MpxFailureText(
                    refused->message, lineNumber_, RecordKindName(line), refused->problem)});
                return std::move(out_);
            }
        }
        // Covers a file that has no task record, or one whose calendar was agreed to after its
        // last task.
        ChooseCalendar();
        return std::move(out_);
    }

  private:
    // Where the file has a number model, its name models (in the language of the program that
    // wrote them) change nothing.
    void FindNumberModels(const std::vector<std::string>& lines) {
        for (const std::string& raw : lines) {
            const std::string line = TrimBlanks(raw);
            const auto isKind = [&line, this](std::string_view number) {
                // These lines still have the file's own separator. The length test comes first
                // because line[2] is read after it.
                return line.size() > 2 && line.starts_with(number) &&
                       line[2] == out_.settings.separator;
            };
            numberModels_.tasks = numberModels_.tasks || isKind("61");
            numberModels_.resources = numberModels_.resources || isKind("41");
        }
    }

    // An empty result means the reading goes on, both for a record that was taken and for a kind
    // that is not listed here, such as "11,".
    Refused Handle(const std::string& line) {
        const std::string_view kind = std::string_view(line).substr(0, 3);
        if (kind == "10,") {
            ReadCurrencySettings(line, out_.settings);
        } else if (kind == "12,") {
            ReadDateSettings(line, out_.settings);
        } else if (kind == "20,") {
            // Opens a calendar by name before the hours records that follow it are taken.
            out_.calendars.Begin(TrimBlanks(GetCsvField(line, 2)));
        } else if (kind == "30,") {
            // The fifth field names the calendar the project uses: "Standard" in a line that
            // starts "30,Project1,,,Standard".
            out_.calendars.NameProjectCalendar(TrimBlanks(GetCsvField(line, 5)));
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
        return std::nullopt;
    }

    // A model names its fields, or gives their numbers, from its second field on; the record's
    // own number is no column. A field it leaves out reads empty, but without an ID and a Name
    // no record can be told apart.
    Refused ReadModel(const std::string& line, FieldTable& table, bool byName) const {
        // The address of the table tells which flag applies, so the argument has to be one of the
        // two member tables and not a copy.
        if (byName && (&table == &taskFields_ ? numberModels_.tasks : numberModels_.resources)) {
            return std::nullopt;
        }
        std::vector<std::string> fields;
        for (const CsvField& field : SplitCsvFields(line)) {
            fields.push_back(ToLowerAscii(TrimBlanks(field.text)));
        }
        fields.erase(fields.begin());
        for (MpxFieldEntry& entry : table) {
            const std::string wanted = byName ? entry.Name : std::to_string(entry.Number);
            const auto at = std::find(fields.begin(), fields.end(), wanted);
            // The record number was removed above, hence the 2: in "60,ID,Name,Duration", Name is
            // at index 1 and gets column 3. The first of two equal fields counts. A later model
            // overwrites the columns of an earlier one, and a field it omits goes back to 0.
            entry.Column =
                at == fields.end() ? int16_t{0} : static_cast<int16_t>(2 + (at - fields.begin()));
        }
        for (auto [needed, shown] : {std::pair{&table[0], "ID"}, std::pair{&table[1], "Name"}}) {
            if (needed->Column == 0) {
                return Refusal{kInvalidFormatLine,
                               std::string("it lists no ") + shown + " field" +
                                   (byName ? "" : " (" + std::to_string(needed->Number) + ")")};
            }
        }
        return std::nullopt;
    }

    // The line is split once for all the fields it gives; the number of its fields. A model
    // gives its entries different columns, so each field is taken once.
    static size_t TakeValues(const std::string& line, FieldTable& table) {
        std::vector<CsvField> fields = SplitCsvFields(line);
        for (MpxFieldEntry& entry : table) {
            const auto column = static_cast<size_t>(entry.Column);
            // A column of 0 or one past the end gives an empty text, which also clears what the
            // previous record left in the entry.
            entry.Value = column >= 1 && column <= fields.size()
                              ? std::move(fields[column - 1].text)
                              : std::string{};
        }
        return fields.size();
    }

    // The fields of the model that a line ends before, which read as empty.
    void NoteFieldsPastTheEnd(const std::string& line, const FieldTable& table, size_t count) {
        std::vector<const MpxFieldEntry*> missing;
        for (const MpxFieldEntry& entry : table) {
            // A field that no model lists has column 0 and is never noted here. With fields up to
            // column 7 and a line of 5 fields, those in columns 6 and 7 are.
            if (static_cast<size_t>(entry.Column) > count) {
                missing.push_back(&entry);
            }
        }
        if (missing.empty()) {
            return;
        }
        // The table's order is not that of the file, so the fields are sorted to be named as they
        // would stand on the line.
        std::sort(
            missing.begin(), missing.end(),
            [](const MpxFieldEntry* a, const MpxFieldEntry* b) { return a->Column < b->Column; });
        std::vector<std::string> names;
        for (const MpxFieldEntry* entry : missing) {
            names.push_back(entry->Name);
        }
        out_.notice.AddLine(lineNumber_, RecordKindName(line), FieldsPastTheEndText(names));
    }

    Refused ReadTaskRecord(const std::string& line) {
        const size_t fieldCount = TakeValues(line, taskFields_);
        const std::string idText = TrimBlanks(taskFields_[kTaskId].Value);
        const std::optional<double> idValue = NumberFromText(idText);
        // -1 for an ID that is no whole number a task can have.
        const int16_t id = idValue ? ToInt16(*idValue).value_or(int16_t{-1}) : int16_t{-1};
        // The number this task gets if it is taken; the error message uses it too.
        const auto n = static_cast<int16_t>(tasksTaken_ + 1);
        if (id < 0) {
            return Refusal{
                "Error Importing Task " + IntegerText(n) + "\r\nProblem : Invalid Task ID",
                taskFields_[kTaskId].Column == 0 ? "no task model record comes before it"
                                                 : "the ID '" + idText + "' is not a number"};
        }
        // A task with ID 0, or one beyond the limit, is passed over without a failure. The flag
        // makes ReadAssignment drop the assignments that follow, which would otherwise go to the
        // last task taken.
        lastTaskSkipped_ = id == 0 || tasksTaken_ >= Shared().MaxTasks;
        if (lastTaskSkipped_) {
            return std::nullopt;
        }
        NoteFieldsPastTheEnd(line, taskFields_, fieldCount);
        // Counted only after the skip test, so the numbers have no gaps: file IDs 0, 5 and 9 give
        // tasks 1 and 2 with file IDs 5 and 9.
        ++tasksTaken_;
        out_.records.emplace_back(
            MpxTaskLine{lineNumber_, n, id,
                        out_.notice.LineName(TrimBlanks(taskFields_[kTaskName].Value), 75,
                                             lineNumber_, RecordKindName(line)),
                        taskFields_[kTaskStart].Value, taskFields_[kTaskFinish].Value,
                        taskFields_[kTaskDuration].Value, taskFields_[kTaskLinks].Value});
        return std::nullopt;
    }

    Refused ReadResourceRecord(const std::string& line) {
        // Counts the resource records met, including those the lists have no room for, and serves
        // the error text. The two kept counters below are separate for that reason.
        ++resourcesRead_;
        const auto refused = [this](std::string problem) {
            return Refusal{"Error Importing Resource" + IntegerText(resourcesRead_) +
                               "\r\nProblem : Invalid Resource Entry",
                           std::move(problem)};
        };
        const auto failed = [&refused](const char* field, const std::string& value) {
            return refused(std::string("the ") + field + " '" + TrimBlanks(value) +
                           "' is not a number this program can hold");
        };
        TakeValues(line, resourceFields_);
        // Cuts the unit from a rate, so that "$20.00/h" is read as "$20.00". Without a slash the
        // whole text is taken. The view points into the field table and must not outlive the
        // entry's value.
        const auto beforeSlash = [](const std::string& text) {
            return std::string_view(text).substr(0, text.find('/'));
        };
        const MpxSettings& settings = out_.settings;
        const std::optional<double> rate =
            ReadMpxNumber(beforeSlash(resourceFields_[kResRate].Value), settings);
        const std::optional<double> perUse =
            ReadMpxNumber(beforeSlash(resourceFields_[kResPerUse].Value), settings);
        const std::optional<int16_t> number = WholeField(resourceFields_[kResId].Value, settings);
        const std::optional<double> max = ReadMpxNumber(resourceFields_[kResMax].Value, settings);
        // Tested before the numbers: without a model all the values are empty, and a complaint
        // about one of them would hide the real cause.
        if (resourceFields_[kResId].Column == 0) {
            return refused("no resource model record comes before it");
        }
        if (!number) {
            return failed("ID", resourceFields_[kResId].Value);
        }
        // Zero and the upper limit itself are accepted, here and for the cost per use.
        if (!rate || *rate < 0 || *rate > 2e9) {
            return failed("standard rate", resourceFields_[kResRate].Value);
        }
        if (!perUse || *perUse < 0 || *perUse > 2e9) {
            return failed("cost per use", resourceFields_[kResPerUse].Value);
        }
        // Unlike the two prices, max units may be negative, so the limit is on its size.
        if (!max || std::abs(*max) > 1e9) {
            return failed("max units", resourceFields_[kResMax].Value);
        }
        const std::string_view given = TrimmedBlanks(resourceFields_[kResName].Value);
        // A rate of 0 with 50 per use is an expenditure. A rate of 20 with 50 per use is a
        // resource, and so is a record with both at 0.
        const bool expenditure = *rate == 0 && *rate + *perUse != 0;
        // A list takes no more of a file's records than it holds when empty: the records after
        // those are read only for their faults and notes.
        int16_t& kept = expenditure ? expendituresKept_ : resourcesKept_;
        if (kept >= (expenditure ? Shared().MaxCommonExpenditures : Shared().MaxResources)) {
            out_.notice.NoteLineName(given, CostItem::kNameWidth, lineNumber_, kResourceRecord);
            return std::nullopt;
        }
        ++kept;
        // Trimmed once more because a cut inside a long name can leave a blank at its end.
        const std::string name = TrimBlanks(
            out_.notice.LineName(given, CostItem::kNameWidth, lineNumber_, kResourceRecord));
        out_.records.emplace_back(
            MpxResourceLine{lineNumber_, *number, name, *rate, *perUse, *max, expenditure});
        return std::nullopt;
    }

    Refused ReadAssignment(const std::string& line) {
        // Comes before any field is read, so a faulty assignment of a skipped task does not stop
        // the import.
        if (lastTaskSkipped_) {
            return std::nullopt;
        }
        const auto refused = [this](std::string problem) {
            return Refusal{"Error Importing Resource Data for Task " + IntegerText(tasksTaken_),
                           std::move(problem)};
        };
        // No task taken and none skipped just before means that no task record has come yet.
        if (tasksTaken_ == 0) {
            return refused("no task record comes before it");
        }
        // Assignments have no model, so the resource ID and the units are taken from fixed fields,
        // the second and the third.
        const std::optional<int16_t> number = WholeField(GetCsvField(line, 2), out_.settings);
        if (!number) {
            return refused("the resource ID '" + TrimBlanks(GetCsvField(line, 2)) +
                           "' is not a number");
        }
        const std::optional<double> units = ReadMpxNumber(GetCsvField(line, 3), out_.settings);
        // Negative units are accepted; only their size is limited.
        if (!units || std::abs(*units) > 1e6) {
            return refused("the units '" + TrimBlanks(GetCsvField(line, 3)) +
                           "' are not a number this program can hold");
        }
        // The counter is also the number of the last task taken, which is the owner because the
        // skip test above has passed.
        out_.records.emplace_back(MpxAssignmentLine{lineNumber_, tasksTaken_, *number, *units});
        return std::nullopt;
    }

    Refused ReadCalendarHours(const std::string& line) {
        // Asked and agreed are kept apart so that a "No" is remembered and the question does not
        // return at the next hours record.
        if (!calendarAsked_) {
            calendarAsked_ = true;
            out_.calendarAgreed = ShowMessage(
                                      "The imported file includes a calendar.\r\nUse it to "
                                      "replace existing calendar?",
                                      buttons::kYesNo, "Note") == answer::kYes;
        }
        // After a "No" the times are not looked at, so a faulty one cannot stop the import.
        if (!out_.calendarAgreed) {
            return std::nullopt;
        }
        // The line is rebuilt in one fixed form, with the file's time separator and its morning
        // and afternoon texts replaced, because ParseCalendarHours does not receive the file's
        // settings.
        std::string canonical = "25," + TrimBlanks(GetCsvField(line, 2));
        // Six fields hold up to three pairs of start and end. A day of "8:00 AM,12:00 PM,1:00
        // PM,5:00 PM" fills fields 3 to 6 and leaves 7 and 8 empty.
        for (int16_t field = 3; field <= 8; ++field) {
            const std::string time = TrimBlanks(GetCsvField(line, field));
            // An empty time is kept as it is and not converted, since a day without hours is
            // valid: "25,1" becomes "25,1" followed by six commas.
            std::optional<std::string> text = time;
            if (!time.empty()) {
                text = CanonicalClockTime(time, out_.settings.timeSeparator, out_.settings.amText,
                                          out_.settings.pmText);
                if (!text) {
                    return Refusal{kInvalidFormatLine,
                                   "the time '" + time + "' is not a time of day"};
                }
            }
            canonical += "," + *text;
        }
        const std::optional<MpxDayHours> hours = ParseCalendarHours(canonical);
        if (!hours || hours->Day == 0) {
            return Refusal{kInvalidFormatLine, "the day '" + TrimBlanks(GetCsvField(line, 2)) +
                                                   "' is not a weekday from 1 to 7"};
        }
        out_.calendars.TakeHours(*hours, lineNumber_);
        return std::nullopt;
    }

    // Once, when agreed to: the week as the file has given it so far takes effect here.
    void ChooseCalendar() {
        // As long as the user has not agreed, nothing is marked as chosen, so a calendar that
        // comes after the first task can still be chosen at a later task record or at the end.
        if (calendarChosen_ || !out_.calendarAgreed) {
            return;
        }
        calendarChosen_ = true;
        const MpxWeek* week = out_.calendars.ProjectWeek();
        // The week is copied, so hours read later do not alter the choice. Without a week the
        // choice is still recorded, with a null pointer and the calendar's name.
        out_.records.emplace_back(
            MpxCalendarChoice{week ? std::make_unique<const MpxWeek>(*week) : nullptr,
                              out_.calendars.ProjectCalendarName()});
    }

    MpxRecords out_;
    size_t lineNumber_ = 0;
    FieldTable taskFields_ = TaskFields();
    FieldTable resourceFields_ = ResourceFields();
    int16_t tasksTaken_ = 0;
    // Describes the latest task record only; the next one sets it anew.
    bool lastTaskSkipped_ = false;
    int16_t resourcesRead_ = 0;
    // Compared with the limits of the program's lists, one counter for each list, without regard
    // to what the project already holds.
    int16_t resourcesKept_ = 0;
    int16_t expendituresKept_ = 0;
    bool calendarAsked_ = false;
    bool calendarChosen_ = false;
    struct {
        bool tasks = false;
        bool resources = false;
    } numberModels_;
};

}  // namespace

std::string MpxFailureText(const std::string& message, size_t line, std::string_view record,
                           const std::string& problem) {
    return message + "\r\nline " + std::to_string(line) + ", " + std::string(record) +
           (problem.empty() ? "" : ": " + problem);
}

MpxRecords ReadMpxRecords(const std::vector<std::string>& lines) {
    return MpxRecordReader().Read(lines);
}

}  // namespace kv
