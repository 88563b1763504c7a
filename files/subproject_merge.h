#pragma once
// Folding every subproject of the open project into subproject 1.

namespace kv {

enum class MergeOutcome { Merged, NothingToMerge, TooManyTasks, TooManyRows };

// Stores the current subproject first, so the totals include its latest edits; refuses when
// there is one subproject or the totals exceed MaxTasks or MaxRows (equal is accepted).
// Otherwise stacks the tasks, notes, links, resources and label rows of subprojects 2 and up
// after those of subproject 1 in its slot, raises their grid rows by the rows before them,
// renumbers links and interlocks to the merged task numbers, names the project and its file
// "merged01" (unconfirmed, so the first save asks for a file), marks it changed and leaves one
// subproject, current and loaded. Nothing is rescheduled or shown; a refusal changes nothing but
// the stored current subproject.
[[nodiscard]] MergeOutcome MergeSubprojectRecords();

}  // namespace kv
