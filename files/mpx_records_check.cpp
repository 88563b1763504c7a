/*
 * Turns the records read from an MPX file into tasks, cost lists, an optional calendar week and a
 * notice for the user, or into the text of the first failure. Check walks the records in file
 * order and hands each to the Take overload for its type. These overloads fill shared lists, so an
 * assignment finds only entries taken before it, and a calendar choice changes the placement of
 * later tasks only. Links and usage factors wait until the walk is over, since a link may point to
 * a later task. The results are then moved out, so one object serves one Check.
 */
#include "files/mpx_records_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "app/shared_state.h"
#include "base/day_number.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "files/import_fields.h"
#include "files/mpx_task_placement.h"
#include "files/mpx_week.h"
#include "model/calendar/calendar_state.h"
#include "model/calendar/working_time.h"
#include "model/costs/cost_arithmetic.h"
#include "model/costs/usage_units.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "records/cost_records.h"

namespace kv {

namespace {

// Rounds to the nearest cent, then floors the whole part, so that Cents stays within 0 to 99 for
// negative amounts too: -1.25 is -125 cents, which gives Whole -2 and Cents 75.
Money MoneyOf(double amount) {
    const double cents = std::floor(amount * 100 + 0.5);
    Money money;
    money.Whole = static_cast<int32_t>(std::floor(cents / 100));
    money.Cents = static_cast<int16_t>(cents - 100.0 * money.Whole);
    return money;
}

class MpxRecordsCheck {
  public:
    // Members are initialised in the order the class declares them, and that order matters:
    // notice_ is moved out of records_, and the two bases take the sizes of the lists before any
    // record adds to them.
    MpxRecordsCheck(MpxRecords records, CostItemLists lists, const WorkingCalendar& calendar)
        : calendar_(calendar),
          records_(std::move(records)),
          notice_(std::move(records_.notice)),
          lists_(std::move(lists)),
          resourceBase_(static_cast<int16_t>(lists_.resources.size())),
          expenditureBase_(static_cast<int16_t>(lists_.expenditures.size())) {}

    Result<MpxCheckedImport> Check() {
        // Counting the task records first lets tasks_ grow without moving the tasks it already
        // holds.
        tasks_.reserve(static_cast<size_t>(std::count_if(
            records_.records.begin(), records_.records.end(),
            [](const MpxRecord& r) { return std::holds_alternative<MpxTaskLine>(r); })));
        for (const MpxRecord& record : records_.records) {
            // The first Take that fails ends the walk with its own text, and nothing gathered
            // until then reaches the caller.
            if (Status taken = std::visit([this](const auto& r) { return Take(r); }, record);
                !taken) {
                return Error{taken.error()};
            }
        }
        if (tasks_.empty()) {
            return Error{kMpxNothingToRead};
        }
        // Asked after the walk, because only then is it settled whether a week was taken.
        if (records_.calendarAgreed) {
            if (const auto unapplied = records_.calendars.UnappliedHours(week_.has_value())) {
                notice_.AddLines(unapplied->first, "calendar hours records", unapplied->second);
            }
        }
        MpxCheckedImport checked;
        // Needs tasks_ still in place and is handed notice_ to write to, so it runs before either
        // is moved into the result.
        LinkTasks();
        checked.tasks = std::move(tasks_);
        checked.lists = std::move(lists_);
        checked.week = std::move(week_);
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
        checked.notice = std::move(notice_);
        return checked;
    }

  private:
    // The task is made on its own and moved once: one made in the list would be cleared whole
    // first.
    Status Take(const MpxTaskLine& record) {
        ImportedTask task;
        Result<ImportedLinkNumbers> linkIds = PlaceMpxTask(
            calendar_, record, records_.settings, currentYear_, notice_, droppedLinks_, task);
        if (!linkIds) {
            return Error{linkIds.error()};
        }
        // tasks_ and links_ grow together, so the same index in both means the same task;
        // LinkTasks relies on this.
        tasks_.push_back(std::move(task));
        links_.push_back({record.fileId, *linkIds, record.line});
        return Status::Ok();
    }

    // A full list takes no more entries; a name the list holds already is renamed.
    Status Take(const MpxResourceLine& record) {
        std::vector<CostItem>& list = record.expenditure ? lists_.expenditures : lists_.resources;
        const int16_t limit =
            record.expenditure ? Shared().MaxCommonExpenditures : Shared().MaxResources;
        // A negative limit is raised to 0 first: cast straight to size_t it would become huge, and
        // the list would not count as full.
        if (list.size() >= static_cast<size_t>(std::max<int16_t>(limit, 0))) {
            return Status::Ok();
        }
        CostItem item;
        item.ImportNumber = record.importNumber;
        // The list already holds the earlier records of this file, so names are compared with
        // those as well as with the entries from before the import.
        const std::string unique = UniqueImportedName(record.name, list);
        if (unique != record.name) {
            renamed_.push_back({record.name, unique, !record.expenditure});
        }
        item.Name = FixedText(unique, CostItem::kNameWidth);
        item.Amount = static_cast<float>(record.max);
        item.Rate = MoneyOf(record.expenditure ? record.perUse : record.rate);
        list.push_back(std::move(item));
        return Status::Ok();
    }

    // An assignment names an entry this import put in a list; one it did not is skipped.
    Status Take(const MpxAssignmentLine& record) {
        const auto failed = [&record](const std::string& problem) {
            return Error{
                MpxFailureText("Error Importing Resource Data for Task " + IntegerText(record.task),
                               record.line, "assignment record", problem)};
        };
        const int16_t maxResources = Shared().MaxResources;
        // One number covers both lists: 0 is no match, 1 to maxResources is a place among the
        // resources, and anything above is a place among the expenditures. With maxResources at
        // 50, index 53 is expenditures[2], the third one.
        const int16_t index =
            FindImportedCostItem(lists_, record.importNumber, resourceBase_, expenditureBase_);
        if (index == 0) {
            return Status::Ok();
        }
        // Tasks are counted from 1 here, so task 3 is tasks_[2]; it has to be taken before its
        // assignments.
        TaskResourceRecord& resources = tasks_[static_cast<size_t>(record.task - 1)].resources;
        resources.PercentComplete = 0;
        if (index <= maxResources) {
            // The count is raised before it is used as an index, so slots fill from 1 and slot 0
            // stays unused. An array of 11 slots would thus hold 10 resources, in slots 1 to 10.
            if (resources.NResources >= TaskResourceRecord::kSlots - 1) {
                return failed("the task already holds the most resources it can");
            }
            const auto m = static_cast<size_t>(++resources.NResources);
            resources.Resources[m] = lists_.resources[static_cast<size_t>(index - 1)];
            // The units stand in for the factor for now; SetUsageFactors works it out once all
            // records are taken.
            resources.UsageValue[m] = static_cast<float>(record.units);
            resources.UsageFactor[m] = static_cast<float>(record.units);
            resources.UsageUnit[m] = kUsageFullTime;
            return Status::Ok();
        }
        if (resources.NExpenditures >= TaskResourceRecord::kSlots - 1) {
            return failed("the task already holds the most expenditures it can");
        }
        const CostItem& listed = lists_.expenditures[static_cast<size_t>(index - maxResources - 1)];
        const auto m = static_cast<size_t>(++resources.NExpenditures);
        resources.Expenditures[m] = listed;
        // Only the task's own entry takes the assigned units as its Amount; the entry in the list
        // keeps the one from its resource record.
        resources.Expenditures[m].Amount = static_cast<float>(record.units);
        return Status::Ok();
    }

    // The tasks after it are placed in the week, as a new run reads them from the calendar
    // file; a week that cannot serve is refused before it replaces anything.
    Status Take(const MpxCalendarChoice& choice) {
        if (!choice.week) {
            return Status::Ok();
        }
        if (const std::optional<std::string> problem = UnusableWeekProblem(*choice.week)) {
            return Error{"The file's calendar cannot be used; the calendar in use stays.\r\n" +
                         (choice.name.empty() ? "" : "calendar '" + choice.name + "': ") +
                         *problem};
        }
        week_ = MpxCalendarWeek(*choice.week, calendar_.StandardDayTimes);
        // The week goes in before the work unit table is built, so that the table matches the new
        // week when the next task is placed. Both calls change the object's own copy of the
        // calendar.
        ApplyCalendarWeek(calendar_, *week_);
        BuildWorkUnitTable(calendar_, calendar_.WorkUnitTableBase);
        return Status::Ok();
    }

    // A read failure has its place among the records, so a record before it that fails is reported
    // instead.
    Status Take(const MpxReadFailure& failure) const { return Error{failure.text}; }

    // The file's IDs become the records of the tasks that bear them in the file; an ID no task
    // bears is a task skipped, or none.
    void LinkTasks() {
        std::map<int32_t, int16_t> recordOfId;
        for (size_t i = 0; i < links_.size(); ++i) {
            // emplace keeps the first task that bears an ID: for the file IDs 5, 7, 5 the map
            // holds 5 as record 1 and 7 as record 2.
            recordOfId.emplace(links_[i].fileId, static_cast<int16_t>(i + 1));
        }
        const auto recordOf = [&recordOfId](int32_t id) {
            const auto found = recordOfId.find(id);
            return found == recordOfId.end() ? int16_t{0} : found->second;
        };
        // Starts only when the map is complete, so that a predecessor further down the file is
        // found too.
        for (size_t i = 0; i < tasks_.size(); ++i) {
            SetImportedLinks(tasks_[i], static_cast<int16_t>(i + 1), links_[i].ids, links_[i].line,
                             "task record", recordOf, notice_);
            SetUsageFactors(tasks_[i]);
        }
    }

    // Slots count from 1, as the assignments filled them. The factor depends on the task's
    // duration as well as on the assigned units.
    void SetUsageFactors(ImportedTask& imported) const {
        const TaskRecord& task = imported.task;
        TaskResourceRecord& resources = imported.resources;
        for (int j = 1; j <= UsableItemCount(resources.NResources); ++j) {
            const auto at = static_cast<size_t>(j);
            resources.UsageFactor[at] = UsageFactorFor(
                resources.UsageUnit[at], resources.UsageValue[at], resources.UsageFactor[at],
                task.Duration, task.DurationUnits, calendar_.UnitsPerStandardDay);
        }
    }

    // The calendar the tasks are placed in; the file's week goes into it.
    WorkingCalendar calendar_;
    MpxRecords records_;
    ImportNotice notice_;
    CostItemLists lists_;
    // The entries the lists held before the import, which its assignments never name.
    int16_t resourceBase_ = 0;
    int16_t expenditureBase_ = 0;
    // Read once per import, so dates written without a year all get the same one, even if the year
    // turns during the import.
    int currentYear_ = CivilDateOfDateValue(Platform().clock->Today()).year;
    std::vector<ImportedTask> tasks_;
    // The ID the file gives each task, the file's IDs of its predecessors and its line.
    struct FileLinks {
        int16_t fileId = 0;
        ImportedLinkNumbers ids{};
        size_t line = 0;
    };
    std::vector<FileLinks> links_;
    // The week the tasks after the calendar's choice are placed in.
    std::optional<CalendarWeek> week_;
    // Gathered while tasks are placed and shown as one part of the notice at the end of Check.
    std::vector<std::string> droppedLinks_;
    std::vector<RenamedImport> renamed_;
};

}  // namespace

// The checker is a temporary because Check empties its members into the result.
Result<MpxCheckedImport> CheckMpxRecords(MpxRecords records, CostItemLists lists,
                                         const WorkingCalendar& calendar) {
    return MpxRecordsCheck(std::move(records), std::move(lists), calendar).Check();
}

}  // namespace kv
