/*
 * Frames a reschedule with storing the current subproject before it and loading it after, whatever
 * the result.
 */
#include "model/schedule/rescheduled_edits.h"

#include "app/shared_state.h"
#include "model/schedule/reschedule.h"
#include "model/tasks/subproject_slots.h"

namespace kv {

ScheduleOutcome RescheduleWithChange(const std::function<void()>& change) {
    StoreSubproject(Shared().CurrentSubproject);
    return RescheduleStored(change);
}

ScheduleOutcome RescheduleStored(const std::function<void()>& change,
                                 const std::function<void()>& beforeLoad) {
    const int16_t result = RescheduleAfter(change);
    beforeLoad();
    // The current subproject is looked up only now, so a beforeLoad that switches it decides which
    // one is loaded.
    LoadSubproject(Shared().CurrentSubproject);
    return result == -1 ? ScheduleOutcome::Computed : ScheduleOutcome::RecordsRestored;
}

}  // namespace kv
