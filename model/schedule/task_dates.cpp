/*
 * Works out a task's start, end, progress date and late flag from the point it follows. LatestEnd
 * picks that point among the predecessors, DatesAfter turns it into dates by adding working time,
 * and WriteTo puts them into the record. ComputeTaskDatesAfter ties the last two together, through
 * a memo when the caller has one. The spans go through the shared Calendar(), whose work-unit
 * table may be rebuilt on the way. A date that cannot be reached comes back as an empty optional,
 * and the record then keeps its old dates.
 */
#include "model/schedule/task_dates.h"
#include "model/calendar/calendar_state.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "app/shared_state.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/working_days.h"
#include "model/calendar/working_time.h"

namespace kv {

namespace {

// The moment right after a predecessor's last quarter, as a day and the units into it.
// Every day counts as a standard day: units at or beyond the standard day's count carry into
// the following days. Only on a day that really has more working quarters do they stay on
// their day, so that a successor never starts before a late quarter of such a day ends.
struct FollowInstant {
    double day;
    int32_t unit;
};

// Brings a day and unit to a form that compares by day first and unit second. The common case, a
// unit already within the standard day, returns without looking up the day's units.
FollowInstant MakeInstant(double day, int32_t units, DayUnitsCache& dayUnits) {
    const WorkingCalendar& calendar = Calendar();
    int32_t standard = std::max<int32_t>(1, calendar.UnitsPerStandardDay);
    if ((units >= 0 && units < standard) || !IsCalendarDate(day)) {
        return {day, units};
    }
    int32_t unitsOfDay = dayUnits.Units(calendar, day);
    // With a standard day of 32 units and a day of 40, unit 36 stays on its day. Unit 40, the
    // moment right after the last quarter, stays as well.
    if (unitsOfDay > standard && units >= 0 && units <= unitsOfDay) {
        return {day, units};
    }
    // Rounds down for negative units too, so the unit left over is never negative. With 32 units a
    // day, 70 carries 2 days and leaves 6, while -1 carries -1 day and leaves 31.
    int32_t carry = units >= 0 ? units / standard : -((-units + standard - 1) / standard);
    return {day + carry, units - carry * standard};
}

// Both compares are made, so that the result is a select, not a branch that would guess wrong
// about every other time.
bool Earlier(const FollowInstant& a, const FollowInstant& b) {
    return (a.day < b.day) | ((a.day == b.day) & (a.unit < b.unit));
}

}  // namespace

// Both limits are inside the range. NaN and the infinities fail, so callers can test a date before
// giving it to the calendar.
bool IsCalendarDate(double date) {
    return std::isfinite(date) && date >= -657434 && date <= 2958465;
}

// Gives the day and unit on which the span ends, or nothing when the start is no calendar date or
// all three tables overflow. The calendar keeps the table of the last try.
std::optional<WorkingQuarter> AddWorkingSpan(WorkingCalendar& calendar, double start,
                                             int16_t startUnit, int16_t days, int16_t units) {
    if (!IsCalendarDate(start)) {
        return std::nullopt;
    }
    // The span is tried on the table as it stands, then on a table that begins with the
    // start, then on one that ends with it (a negative unit or duration reaches back). A span
    // found on any table is the same span, so the result never depends on which table an
    // earlier computation left behind.
    for (void (*rebuild)(WorkingCalendar&, double) :
         {+[](WorkingCalendar&, double) {}, &BuildWorkUnitTable, &BuildWorkUnitTableBack}) {
        rebuild(calendar, start);
        // Set afresh for each try, so that nothing a failed try wrote reaches the next one.
        int16_t endUnit = startUnit;
        int16_t overflow = 0;
        double end = AddWorkingTime(calendar, start, startUnit, days, units, endUnit, overflow);
        if (overflow != -1) {
            return WorkingQuarter{end, endUnit};
        }
    }
    return std::nullopt;
}

std::optional<WorkingQuarter> SubtractWorkingSpan(WorkingCalendar& calendar, double end,
                                                  int16_t endUnit, int16_t days, int16_t units) {
    if (!IsCalendarDate(end)) {
        return std::nullopt;
    }
    // The same three tries as in AddWorkingSpan, but the table that ends with the date comes
    // before the one that begins with it, as a subtraction normally reaches back.
    for (void (*rebuild)(WorkingCalendar&, double) :
         {+[](WorkingCalendar&, double) {}, &BuildWorkUnitTableBack, &BuildWorkUnitTable}) {
        rebuild(calendar, end);
        int16_t startUnit = endUnit;
        int16_t overflow = 0;
        double start =
            SubtractWorkingTime(calendar, end, endUnit, days, units, startUnit, overflow);
        if (overflow != -1) {
            return WorkingQuarter{start, startUnit};
        }
    }
    return std::nullopt;
}

// Today itself when it has working units, else the working date before it. A task is late when its
// progress date lies before this day.
double LateReferenceDay(double today) {
    return GetDayWorkUnits(Calendar(), today) > 0 ? today : PreviousWorkingDate(Calendar(), today);
}

namespace {

// The latest is kept by selects: which end wins follows from the data alone.
template <class EndOf>
FollowPoint LatestOf(double projectStart, std::span<const int32_t> predecessors,
                     DayUnitsCache& dayUnits, EndOf endOf) {
    // The project start is the first candidate, so a predecessor counts only when its instant is
    // later than that. The compare is strict: of predecessors with equal instants the first in the
    // list is kept.
    FollowInstant latestKey = MakeInstant(projectStart, 0, dayUnits);
    int32_t latest = 0;
    for (int32_t predecessor : predecessors) {
        const FollowEnd& end = endOf(predecessor);
        const FollowInstant key{end.InstantDay, end.InstantUnit};
        const bool later = Earlier(latestKey, key);
        latest = later ? predecessor : latest;
        latestKey.day = later ? key.day : latestKey.day;
        latestKey.unit = later ? key.unit : latestKey.unit;
    }
    // Record 0 stands for no predecessor, as records count from 1. Step 0 lets the task start on
    // the project start itself.
    return latest == 0 ? FollowPoint{projectStart, 0, 0} : endOf(latest).Point;
}

}  // namespace

// A task with a duration fills its last quarter, so its follower starts one step later; a task
// without one fills none, and its follower may start on the same unit. The step is added to the
// key for comparing only. With a standard day of 32 units, an end on unit 31 gets the key unit 0
// of the next day, while Point keeps unit 31 and step 1.
FollowEnd FollowEndOf(const TaskRecord& task, DayUnitsCache& dayUnits) {
    int16_t step = int32_t{task.Duration} + task.DurationUnits > 0 ? 1 : 0;
    FollowInstant key = MakeInstant(task.End, int32_t{task.EndUnit} + step, dayUnits);
    return {{task.End, task.EndUnit, step}, key.day, key.unit};
}

FollowPoint LatestEnd(const ScheduleNetwork& network, std::span<const int32_t> predecessors,
                      DayUnitsCache& dayUnits) {
    return LatestOf(network.ProjectStartDate, predecessors, dayUnits, [&](int32_t predecessor) {
        return FollowEndOf(network.Tasks[predecessor], dayUnits);
    });
}

// Reads the ends by record number, so the entry of every predecessor must have been written before
// the call.
FollowPoint LatestEnd(double projectStart, const std::vector<FollowEnd>& ends,
                      std::span<const int32_t> predecessors, DayUnitsCache& dayUnits) {
    return LatestOf(projectStart, predecessors, dayUnits,
                    [&](int32_t predecessor) { return ends[predecessor]; });
}

// Reads the slots straight from the record, without a link graph. Empty slots and values that name
// no task are passed over; when nothing is left, the result is the project start. The array bounds
// slots at kLevellingSlot.
FollowPoint LatestPredecessorEnd(const ScheduleNetwork& network, int32_t record, int slots) {
    std::array<int32_t, PredecessorRecord::kLevellingSlot> predecessors{};
    size_t count = 0;
    int32_t subproject = ScheduleNetwork::SubprojectOf(record);
    for (int m = 1; m <= slots; ++m) {
        int16_t value = network.Links[record].words[m];
        int32_t predecessor = value == 0 ? 0 : network.Decode(subproject, value).record;
        if (predecessor != 0) {
            predecessors[count++] = predecessor;
        }
    }
    DayUnitsCache dayUnits;
    return LatestEnd(network, std::span<const int32_t>(predecessors.data(), count), dayUnits);
}

void ScheduledDates::WriteTo(ScheduleNetwork& network, int32_t record) const {
    TaskRecord& task = network.Tasks[record];
    auto bits = [](double value) { return std::bit_cast<uint64_t>(value); };
    // Comparing bits makes 0 and -0 differ and lets a NaN equal itself. A record that already
    // holds these values is not noted as changed.
    const bool changes = bits(task.Start) != bits(Start.Date) || task.StartUnit != Start.Unit ||
                         bits(task.End) != bits(End.Date) || task.EndUnit != End.Unit ||
                         bits(task.ProgressDate) != bits(Progress.Date) ||
                         task.ProgressUnit != Progress.Unit || task.Late != Late;
    if (!changes) {
        return;
    }
    network.NoteTaskChange(record);
    task.Start = Start.Date;
    task.StartUnit = Start.Unit;
    task.End = End.Date;
    task.EndUnit = End.Unit;
    task.ProgressDate = Progress.Date;
    task.ProgressUnit = Progress.Unit;
    task.Late = Late;
}

// Needs Start and End filled in, as progress is set from them or counted from the start. When the
// span for the part done cannot be found it returns false and leaves Late unset.
bool SetProgressAndLate(ScheduledDates& dates, int16_t duration, int16_t durationUnits,
                        int16_t percentComplete, double lateReferenceDay) {
    if (percentComplete <= 0) {
        dates.Progress = dates.Start;
    } else if (percentComplete >= 100) {
        dates.Progress = dates.End;
    } else if (int32_t{duration} + durationUnits == 0) {
        // A task without duration has nothing to split, so anything short of 100 percent leaves
        // its progress at the start.
        dates.Progress = dates.Start;
    } else {
        int16_t doneUnits = 0;
        int16_t doneDays =
            SplitPercentComplete(duration, durationUnits, percentComplete, doneUnits);
        std::optional<WorkingQuarter> progress =
            AddWorkingSpan(Calendar(), dates.Start.Date, dates.Start.Unit, doneDays, doneUnits);
        if (!progress) {
            return false;
        }
        dates.Progress = *progress;
    }
    // Only whole days count. With the reference day 45001, a task at 60 percent whose progress
    // date is 45000 is late; with the reference day 45000 it is not.
    dates.Late = lateReferenceDay > dates.Progress.Date && percentComplete < 100 ? -1 : 0;
    return true;
}

std::optional<ScheduledDates> DatesAfter(const DatesInput& input) {
    ScheduledDates dates;
    dates.Start = {input.From.Date, input.From.Unit};
    if (input.From.Step == 1) {
        // A span ends on its last quarter, so one unit from the predecessor's end would stay
        // there. Two units end on the next working quarter, past any days without work between.
        std::optional<WorkingQuarter> next =
            AddWorkingSpan(Calendar(), input.From.Date, input.From.Unit, 0, 2);
        if (!next) {
            return std::nullopt;
        }
        dates.Start = *next;
    }
    std::optional<WorkingQuarter> end = AddWorkingSpan(
        Calendar(), dates.Start.Date, dates.Start.Unit, input.Duration, input.DurationUnits);
    if (!end) {
        return std::nullopt;
    }
    dates.End = *end;
    if (!SetProgressAndLate(dates, input.Duration, input.DurationUnits, input.PercentComplete,
                            input.LateReferenceDay)) {
        return std::nullopt;
    }
    return dates;
}

namespace {

// Dates compare by their bits: a task that follows -0 starts on -0, and its record says so.
bool SameInput(const DatesInput& a, const DatesInput& b) {
    auto bits = [](double value) { return std::bit_cast<uint64_t>(value); };
    return bits(a.From.Date) == bits(b.From.Date) && a.From.Unit == b.From.Unit &&
           a.From.Step == b.From.Step && a.Duration == b.Duration &&
           a.DurationUnits == b.DurationUnits && a.PercentComplete == b.PercentComplete &&
           bits(a.LateReferenceDay) == bits(b.LateReferenceDay);
}

}  // namespace

// An entry answers only while its input is the same, and a failed computation is kept like any
// other result. The calendar is not part of the input, so the memo must not outlive a calendar
// change.
std::optional<ScheduledDates> TaskDatesMemo::DatesAfter(int32_t record, const DatesInput& input) {
    if (entries_.size() <= static_cast<size_t>(record)) {
        entries_.resize(static_cast<size_t>(record) + 1);
    }
    Entry& entry = entries_[record];
    if (!entry.filled || !SameInput(entry.input, input)) {
        // The kv:: is needed: inside the class the bare name would find this method, not the free
        // function.
        entry = {true, input, kv::DatesAfter(input)};
    }
    return entry.dates;
}

void ComputeTaskDatesAfter(ScheduleNetwork& network, int32_t record, FollowPoint from,
                           const PassSettings& settings, TaskDatesMemo* memo) {
    TaskRecord& task = network.Tasks[record];
    DatesInput input{from, task.Duration, task.DurationUnits, network.PercentComplete[record],
                     settings.LateReferenceDay};
    std::optional<ScheduledDates> dates =
        memo != nullptr ? memo->DatesAfter(record, input) : DatesAfter(input);
    // Without dates the record stays as it was, and the caller is not told.
    if (dates) {
        dates->WriteTo(network, record);
    }
}

void ComputeTaskDates(ScheduleNetwork& network, int32_t record, int16_t flag,
                      const PassSettings& settings) {
    const TaskRecord& task = network.Tasks[record];
    // From its own start a task takes step 0, so Start stays put and only what follows from it is
    // worked out again. Any flag other than -1 goes by the predecessors' ends as the network holds
    // them now.
    FollowPoint from = flag == -1
                           ? FollowPoint{task.Start, task.StartUnit, 0}
                           : LatestPredecessorEnd(network, record,
                                                  PredecessorSlotsRead(settings.LevellingEnabled));
    ComputeTaskDatesAfter(network, record, from, settings);
}

}  // namespace kv
