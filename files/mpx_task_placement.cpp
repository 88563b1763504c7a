#include "files/mpx_task_placement.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/import_fields.h"
#include "files/import_notice.h"
#include "files/mpx_task_fields.h"
#include "files/project_file_parser.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/working_days.h"
#include "model/calendar/working_time.h"
#include "model/schedule/task_dates.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace kv {

namespace {

std::string Quoted(const std::string& value) {
    return "'" + TrimBlanks(value) + "'";
}

// The start and finish as the record gives them, in the form the field readers take (empty
// where the record leaves one out), and its duration's text.
struct GivenTimes {
    std::string start;
    std::string finish;
    std::string duration;
    bool hasDuration = false;
};

// Start, finish and duration from what the record gives: a start where the calendar in use
// has no working time moves to the next working time; a finish left out follows from the
// start and the duration, and so does one the duration contradicts; a start left out from
// the finish, a duration left out from both; a record with neither date starts on the first
// working day from today. A finish before the start leaves the task no duration. The notice
// names each change.
class DatePlacement {
  public:
    DatePlacement(WorkingCalendar& calendar, const GivenTimes& given, TaskRecord& task)
        : calendar_(calendar), given_(given), task_(task) {}

    // The note for the user when the task differs from what the record gives; the problem when
    // no working time follows its start.
    Result<std::optional<std::string>> Place() {
        if (!PlaceStart()) {
            return Error{"no working time follows its start '" + given_.start + "'" +
                         NoWorkingTimeFollowsText(calendar_, ParseMpxDate(given_.start))};
        }
        PlaceFinish();
        if (FinishBeforeStart()) {
            EndAtStart(task_);
            return std::optional<std::string>(
                "the finish '" + given_.finish +
                "' comes before the start; the task ends where it starts, with no duration");
        }
        const WorkingQuarter fileEnd{task_.End, task_.EndUnit};
        CompleteDates();
        return ChangeNote(fileEnd);
    }

  private:
    bool HasStart() const { return !given_.start.empty(); }
    bool HasFinish() const { return !given_.finish.empty(); }

    // False when no working time follows the start the record gives.
    bool PlaceStart() {
        if (!HasStart()) {
            return true;
        }
        placed_ = PlaceImportedStart(calendar_, given_.start, ParseMpxDate(given_.start));
        if (!placed_) {
            return false;
        }
        task_.Start = placed_->date;
        task_.StartUnit = placed_->unit;
        return true;
    }

    // A finish on a day without working time is the end of the working day before it.
    void PlaceFinish() {
        if (!HasFinish()) {
            return;
        }
        const double finishDay = ParseMpxDate(given_.finish);
        finishOffDay_ = GetDayWorkUnits(calendar_, finishDay) <= 0;
        task_.End = finishOffDay_ ? PreviousWorkingDate(calendar_, finishDay) : finishDay;
        task_.EndUnit = ParseMpxEndTime(calendar_, finishOffDay_ ? "" : given_.finish, task_.End);
    }

    // Compared as the file gives them, before either is placed in the calendar in use.
    bool FinishBeforeStart() const {
        if (!HasStart() || !HasFinish()) {
            return false;
        }
        const double startDay = ParseMpxDate(given_.start);
        const double finishDay = ParseMpxDate(given_.finish);
        return finishDay < startDay ||
               (finishDay == startDay && MpxClockQuarter(given_.finish, 3).value_or(96) <
                                             MpxClockQuarter(given_.start, 0).value_or(0));
    }

    void CompleteDates() {
        if (!HasStart() && HasFinish()) {
            StartBackFromFinish();
        } else if (!HasFinish() || given_.hasDuration) {
            EndAfterDuration();
        } else if (StartPassedFinish()) {
            EndAtStart(task_);
        } else {
            DurationFromStartToFinish();
        }
    }

    void StartBackFromFinish() {
        const std::optional<WorkingQuarter> first = SubtractWorkingSpan(
            calendar_, task_.End, task_.EndUnit, task_.Duration, task_.DurationUnits);
        task_.Start = first ? first->Date : task_.End;
        task_.StartUnit = first ? first->Unit : int16_t{0};
    }

    void EndAfterDuration() {
        if (!HasStart()) {
            task_.Start = NextWorkingDate(calendar_, Platform().clock->Today(), 0);
            task_.StartUnit = 0;
        }
        const std::optional<WorkingQuarter> last = AddWorkingSpan(
            calendar_, task_.Start, task_.StartUnit, task_.Duration, task_.DurationUnits);
        task_.End = last ? last->Date : task_.Start;
        task_.EndUnit = last ? last->Unit : task_.StartUnit;
    }

    // The start, moved to the next working time, passed the finish.
    bool StartPassedFinish() const {
        return task_.End < task_.Start ||
               (task_.End == task_.Start && task_.EndUnit < task_.StartUnit);
    }

    void DurationFromStartToFinish() {
        const int16_t zero =
            task_.End == task_.Start && task_.EndUnit == task_.StartUnit ? int16_t{-1} : int16_t{0};
        ComputeWorkDuration(calendar_, task_.Start, task_.StartUnit, task_.End, task_.EndUnit, zero,
                            task_.DurationUnits, task_.Duration);
    }

    // A task without duration ends at the moment it starts.
    bool NoDuration() const { return task_.Duration == 0 && task_.DurationUnits == 0; }

    bool FinishReplaced(const WorkingQuarter& fileEnd) const {
        if (!given_.hasDuration || !HasStart() || !HasFinish()) {
            return false;
        }
        if (NoDuration()) {
            return ParseMpxDate(given_.finish) != ParseMpxDate(given_.start) ||
                   MpxClockQuarter(given_.finish, 0) != MpxClockQuarter(given_.start, 0);
        }
        return fileEnd.Date != task_.End || fileEnd.Unit != task_.EndUnit;
    }

    // One change is named: a moved start, else a finish the duration replaced, else a finish
    // on a day without working time.
    std::optional<std::string> ChangeNote(const WorkingQuarter& fileEnd) const {
        if (placed_ && placed_->moved) {
            return MovedStartText();
        }
        if (FinishReplaced(fileEnd)) {
            return "the finish '" + given_.finish + "' does not agree with the duration '" +
                   given_.duration + "'; the task ends where the duration from its start ends, " +
                   WorkingTimeText(calendar_, task_.End, task_.EndUnit, true);
        }
        if (finishOffDay_) {
            return OffWorkingTimeText(
                calendar_, "ends", ParseMpxDate(given_.finish), given_.finish,
                "it ends at the working time before, " +
                    WorkingTimeText(calendar_, task_.End, task_.EndUnit, true));
        }
        return std::nullopt;
    }

    std::string MovedStartText() const {
        const std::string kept = given_.hasDuration ? ", its duration kept"
                                 : NoDuration() && HasFinish()
                                     ? ", with no duration, as no working time lies before its "
                                       "finish"
                                     : "";
        return OffWorkingTimeText(
            calendar_, "starts", ParseMpxDate(given_.start), given_.start,
            "it was placed at the next working time, " +
                WorkingTimeText(calendar_, task_.Start, task_.StartUnit, false) + kept);
    }

    WorkingCalendar& calendar_;
    const GivenTimes& given_;
    TaskRecord& task_;
    std::optional<ImportedStart> placed_;
    bool finishOffDay_ = false;
};

class TaskPlacement {
  public:
    TaskPlacement(WorkingCalendar& calendar, const MpxTaskLine& record, const MpxSettings& settings,
                  int currentYear, ImportNotice& notice, std::vector<std::string>& droppedLinks,
                  ImportedTask& imported)
        : calendar_(calendar),
          record_(record),
          settings_(settings),
          currentYear_(currentYear),
          notice_(notice),
          droppedLinks_(droppedLinks),
          imported_(imported) {}

    Result<ImportedLinkNumbers> Place() {
        TaskRecord& task = imported_.task;
        // Beyond the tasks a subproject holds the file's ID would name no task of it.
        task.ID = record_.fileId <= Shared().MaxTasks ? record_.fileId : record_.number;
        task.Description = record_.name;
        task.Row = static_cast<int16_t>(record_.number - 1);
        task.Col = 0;
        task.Asap = -1;
        GivenTimes given;
        if (std::optional<Error> failed = ReadDurationInto(task, given)) {
            return *failed;
        }
        if (std::optional<Error> failed = ReadDates(given)) {
            return *failed;
        }
        Result<std::optional<std::string>> note = DatePlacement(calendar_, given, task).Place();
        if (!note) {
            return Failed("Invalid Start", note.error());
        }
        if (*note) {
            notice_.AddLine(record_.line, "task record", **note);
        }
        if (const std::optional<std::string> outside = DateOutsideProjectFile(task, true)) {
            return Failed(ProjectFileHoldsDate(task.Start) ? "Invalid Finish" : "Invalid Start",
                          *outside);
        }
        ImportedLinkNumbers linkIds{};
        if (const std::optional<std::string> bad = ReadLinks(linkIds)) {
            return Failed("Invalid Predecessors",
                          "the predecessor " + Quoted(*bad) + " is not a task ID");
        }
        return linkIds;
    }

  private:
    Error Failed(const char* problem, const std::string& detail) const {
        return Refused(
            "Error Importing Task " + IntegerText(record_.number) + "\r\nProblem : " + problem,
            detail);
    }

    Error Refused(const std::string& message, const std::string& detail) const {
        return Error{MpxFailureText(message, record_.line, "task record", detail)};
    }

    std::optional<Error> ReadDurationInto(TaskRecord& task, GivenTimes& given) const {
        given.duration = TrimBlanks(record_.duration);
        if (given.duration.empty()) {
            return std::nullopt;
        }
        const std::optional<std::pair<double, double>> duration =
            ReadDuration(record_.duration, settings_, calendar_.UnitsPerStandardDay);
        if (!duration) {
            const std::optional<std::string> unit =
                UnknownDurationUnit(record_.duration, settings_);
            return Failed(
                "Invalid Duration",
                "the duration " + Quoted(record_.duration) +
                    (unit ? " has the unit '" + *unit +
                                "', which is none of the units read: " + DurationUnitsRead()
                          : " is not a duration"));
        }
        if (duration->first > 500 || duration->second > 16000) {
            return Refused(" Error in task entry [ " + std::to_string(record_.number) +
                               " ]\r\nIndividual Task Duration must be\r\nless than 500 days "
                               "or 4000 hours.",
                           "the duration " + Quoted(record_.duration) + " is too long");
        }
        given.hasDuration = true;
        // Quarters past a standard day are whole days of it, as a project file holds them.
        const int perDay = std::max<int>(1, calendar_.UnitsPerStandardDay);
        const auto quarters = static_cast<int>(duration->second);
        task.Duration = static_cast<int16_t>(static_cast<int>(duration->first) + quarters / perDay);
        task.DurationUnits = static_cast<int16_t>(quarters % perDay);
        return std::nullopt;
    }

    std::optional<Error> ReadDates(GivenTimes& given) const {
        const std::optional<std::string> start = ReadDateTime(record_.start);
        if (!start) {
            return Failed("Invalid Start", "the start " + Quoted(record_.start) +
                                               " is not a date in the file's date form");
        }
        const std::optional<std::string> finish = ReadDateTime(record_.finish);
        if (!finish) {
            return Failed("Invalid Finish", "the finish " + Quoted(record_.finish) +
                                                " is not a date in the file's date form");
        }
        given.start = *start;
        given.finish = *finish;
        return std::nullopt;
    }

    // An empty field keeps the readers' default (today, the day's first or last unit).
    std::optional<std::string> ReadDateTime(const std::string& value) const {
        const std::string text = TrimBlanks(value);
        if (text.empty()) {
            return text;
        }
        return CanonicalMpxDateTime(text, settings_, currentYear_);
    }

    // Reads the links' IDs by slot; the piece that is no link when one is not.
    std::optional<std::string> ReadLinks(ImportedLinkNumbers& linkIds) {
        std::string text = TrimBlanks(record_.predecessors);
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
        while (slot < linkIds.size()) {
            const size_t comma = text.find(',', start);
            const std::string_view piece = std::string_view(text).substr(
                start, comma == std::string::npos ? std::string::npos : comma - start);
            const std::optional<LinkPiece> link =
                ReadLinkPiece(piece, settings_, calendar_.UnitsPerStandardDay);
            if (!link) {
                return std::string(piece);
            }
            linkIds[slot++] = link->id;
            if (link->dropped) {
                droppedLinks_.push_back(TrimBlanks(imported_.task.Description) + ": " +
                                        TrimBlanks(piece));
            }
            if (comma == std::string::npos) {
                return std::nullopt;
            }
            start = comma + 1;
        }
        notice_.AddLine(record_.line, "task record",
                        "of its predecessors '" + text +
                            "' only the first five were kept, as many as a task holds");
        return std::nullopt;
    }

    WorkingCalendar& calendar_;
    const MpxTaskLine& record_;
    const MpxSettings& settings_;
    int currentYear_;
    ImportNotice& notice_;
    std::vector<std::string>& droppedLinks_;
    ImportedTask& imported_;
};

}  // namespace

Result<ImportedLinkNumbers> PlaceMpxTask(WorkingCalendar& calendar, const MpxTaskLine& record,
                                         const MpxSettings& settings, int currentYear,
                                         ImportNotice& notice,
                                         std::vector<std::string>& droppedLinks,
                                         ImportedTask& task) {
    return TaskPlacement(calendar, record, settings, currentYear, notice, droppedLinks, task)
        .Place();
}

}  // namespace kv
