#pragma once
// Where the current subproject's schedule starts and ends, from the tasks 1..n of the
// current-subproject task file, n being the task count in the table entry of
// CurrentSubproject. Task 1 is always the first candidate, so a subproject without tasks
// reports whatever its first record holds.

#include <cstdint>

namespace kv {

// The earliest start date; the lowest task number wins equal dates.
double GetEarliestTaskStart();
// The start unit of the earliest-starting task, by date and then unit; full ties keep the
// lower task number.
int16_t GetEarliestStartHour();

// The latest end date, where a task that is not a point and whose end reads "12:00 AM" (the
// midnight ending its end date) ends on the following day.
double GetLatestTaskEnd();
// The end unit of the latest-ending task by its stored end date and then unit; full ties keep
// the lower task number. latestEndZeroDuration: -1 when that task has zero duration, else 0.
int16_t GetLatestEndHour(int16_t& latestEndZeroDuration);

// -1 when every task 1..n starts where it ends (also for no tasks), else 0.
int16_t AllTasksAreMilestones();

// The duration-weighted percent complete of subproject s, read from the current set (the
// caller loads s) with n from s's table entry; 0 when n is outside 1..200. Rounded half to
// even.
int16_t ComputeSubprojectPercentComplete(int16_t subproject);

}  // namespace kv
