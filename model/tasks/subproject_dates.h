#pragma once
// Where the current subproject's schedule starts and ends, from the tasks 1..n of the
// current-subproject task file, n being the task count in the table entry of
// CurrentSubproject. Task 1 is always the first candidate, so a subproject without tasks
// reports whatever its first record holds.

namespace kv {

// The earliest start date; the lowest task number wins equal dates.
double GetEarliestTaskStart();

// The latest end date, where a task that is not a point and whose end reads "12:00 AM" (the
// midnight ending its end date) ends on the following day.
double GetLatestTaskEnd();

}  // namespace kv
