#pragma once
// The dates of one task over the working calendar: its start from its own start or from the
// latest of its predecessors, its end from its duration, its progress point from its percent
// complete and its late flag.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/calendar/day_units_cache.h"
#include "model/schedule/pass_settings.h"
#include "model/schedule/schedule_network.h"
#include "records/task_records.h"

namespace kv {

// The point a task follows: it starts on (Date, Unit) itself, or on the working quarter after
// it when Step is 1 (after a predecessor with a duration).
struct FollowPoint {
    double Date = 0;
    int16_t Unit = 0;
    int16_t Step = 0;
    friend bool operator==(const FollowPoint&, const FollowPoint&) = default;
};

// A working quarter as (date, unit), found by AddWorkingTime or SubtractWorkingTime.
struct WorkingQuarter {
    double Date = 0;
    int16_t Unit = 0;
};

// Whether the calendar can work with the date: a finite day number from the year 100 to the
// year 9999. Dates read from a damaged file may be anything.
bool IsCalendarDate(double date);

// AddWorkingTime, retried on a table rebuilt from the start (and one ending on it); empty
// when the calendar cannot place the span even then.
std::optional<WorkingQuarter> AddWorkingSpan(WorkingCalendar& calendar, double start,
                                             int16_t startUnit, int16_t days, int16_t units);

// SubtractWorkingTime, retried on a table built back from the end (and one beginning with
// it); empty when no table holds the span.
std::optional<WorkingQuarter> SubtractWorkingSpan(WorkingCalendar& calendar, double end,
                                                  int16_t endUnit, int16_t days, int16_t units);

// Today when it has working time, else the last working date before it.
double LateReferenceDay(double today);

// Of the predecessors (records in slot order), the one that ends last, compared day first and
// then by the unit after its end; a later slot must end strictly later to win. The project
// start, unit 0, is where a task without predecessors starts.
FollowPoint LatestEnd(const ScheduleNetwork& network, std::span<const int32_t> predecessors,
                      DayUnitsCache& dayUnits);

// A task's end as the tasks after it follow it, with the instant by which ends compare.
struct FollowEnd {
    FollowPoint Point;
    double InstantDay = 0;
    int32_t InstantUnit = 0;
};
FollowEnd FollowEndOf(const TaskRecord& task, DayUnitsCache& dayUnits);
// LatestEnd over ends held in a column by record, for a run that keeps each task's end once
// its dates are computed instead of reading it again from every successor.
FollowPoint LatestEnd(double projectStart, const std::vector<FollowEnd>& ends,
                      std::span<const int32_t> predecessors, DayUnitsCache& dayUnits);

// The same for the predecessors in slots 1 to `slots` of the task that name a task.
FollowPoint LatestPredecessorEnd(const ScheduleNetwork& network, int32_t record, int slots);

// The fields of a task record that computing its dates writes.
struct ScheduledDates {
    WorkingQuarter Start;
    WorkingQuarter End;
    WorkingQuarter Progress;
    int16_t Late = 0;

    // Into the network's record, noting a change (dates compare by their bits: -0 is not 0).
    void WriteTo(ScheduleNetwork& network, int32_t record) const;
};

// Sets the progress point and the late flag of dates whose start and end are set, for a
// task of that duration. False when the calendar cannot place the progress point.
bool SetProgressAndLate(ScheduledDates& dates, int16_t duration, int16_t durationUnits,
                        int16_t percentComplete, double lateReferenceDay);

// What a task's dates follow from besides the calendar.
struct DatesInput {
    FollowPoint From;
    int16_t Duration = 0;
    int16_t DurationUnits = 0;
    int16_t PercentComplete = 0;
    double LateReferenceDay = 0;
};

// The dates of a task that follows the point; empty when the calendar cannot place it.
std::optional<ScheduledDates> DatesAfter(const DatesInput& input);

// The dates each task got in earlier runs over the same network and calendar, with what they
// followed from. A run that repeats many times with small changes (levelling) takes a task's
// dates from here when nothing they depend on changed, instead of computing them again.
class TaskDatesMemo {
  public:
    std::optional<ScheduledDates> DatesAfter(int32_t record, const DatesInput& input);
    DayUnitsCache& DayUnits() { return dayUnits_; }

  private:
    struct Entry {
        bool filled = false;
        DatesInput input;
        std::optional<ScheduledDates> dates;
    };
    std::vector<Entry> entries_;
    DayUnitsCache dayUnits_;
};

// Computes Start, StartUnit, End, EndUnit, ProgressDate, ProgressUnit and Late of task
// `record` following the point. When the calendar cannot place it the record is left as it
// was.
void ComputeTaskDatesAfter(ScheduleNetwork& network, int32_t record, FollowPoint from,
                           const PassSettings& settings, TaskDatesMemo* memo = nullptr);

// The same with flag -1 from the task's own start, else from its predecessors.
void ComputeTaskDates(ScheduleNetwork& network, int32_t record, int16_t flag,
                      const PassSettings& settings);

}  // namespace kv
