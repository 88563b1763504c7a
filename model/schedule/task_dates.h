#pragma once
// The dates of one task over the working calendar: its start from its own start or from the
// latest of its predecessors, its end from its duration, its progress point from its percent
// complete and its late flag.

#include <cstdint>
#include <optional>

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

// AddWorkingTime, retried on a table rebuilt from the start (and one ending on it); empty
// when the calendar cannot place the span even then.
std::optional<WorkingQuarter> AddWorkingSpan(double start, int16_t startUnit, int16_t days,
                                             int16_t units);

// Today when it has working time, else the last working date before it.
double LateReferenceDay(double today);

// Of the predecessors in slots 1 to `slots` of the task, the one that ends last, compared day
// first and then by the unit after its end; a later slot must end strictly later to win. The
// project start, unit 0, is where a task without valid predecessors starts.
FollowPoint LatestPredecessorEnd(const ScheduleNetwork& network, int32_t record, int slots);

// Sets the progress point and the late flag of a task whose start and end are set. False,
// with the task partly changed, when the calendar cannot place the progress point.
bool SetProgressAndLate(TaskRecord& task, int16_t percentComplete, double lateReferenceDay);

// Computes Start, StartUnit, End, EndUnit, ProgressDate, ProgressUnit and Late of task
// `record`: flag -1 from its own start, else from its predecessors. When the calendar cannot
// place it the record is left as it was.
void ComputeTaskDates(ScheduleNetwork& network, int32_t record, int16_t flag,
                      const PassSettings& settings);

}  // namespace kv
