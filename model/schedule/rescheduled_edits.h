#pragma once
// The whole step by which a window puts an edit through the schedule: the current subproject's
// records reach the all-subproject files, the rescheduling entry runs, and the current set is
// loaded again from what the run left, so no window orders store, reschedule and load by hand.

#include <functional>

namespace kv {

// What the step came to. A run that did not compute every task has put every task record back
// as it was before the step (the change's too) and has told the user of any error of its own,
// so the views show the records as they are either way.
enum class ScheduleOutcome { Computed, RecordsRestored };

// Stores the current subproject, makes the change to the all-subproject work files and
// reschedules as RescheduleAfter does, and loads the current subproject again.
[[nodiscard]] ScheduleOutcome RescheduleWithChange(const std::function<void()>& change = [] {});

// The same step for a caller that has stored the current subproject itself and has since
// written the all-subproject files, which storing again would overwrite: makes the change,
// reschedules, takes the steps that the load must see (beforeLoad) and loads the subproject
// that is then current.
[[nodiscard]] ScheduleOutcome RescheduleStored(
    const std::function<void()>& change = [] {}, const std::function<void()>& beforeLoad = [] {});

}  // namespace kv
