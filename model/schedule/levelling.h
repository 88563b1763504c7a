#pragma once
// Resource levelling: the schedule pass runs again and again while over-allocated tasks get
// a levelling predecessor (the levelling slot, word 6), until each resource task, tested in
// the order of its start, needs no more of a resource than is available. Resources are
// matched by name, over all subprojects together.

#include <cstdint>
#include <string>
#include <vector>

#include "model/schedule/pass_settings.h"
#include "model/schedule/schedule_network.h"
#include "model/schedule/schedule_state.h"
#include "records/cost_records.h"

namespace kv {

// Sorts of more steps than this give up.
inline constexpr int32_t kLevellingSortStepLimit = 99999;

// What levelling needs of the program around the records.
class LevellingHost {
  public:
    virtual ~LevellingHost() = default;
    // Shows the please-wait box with its Cancel button, clears the cancel flag and lets
    // pending events run once.
    virtual void OpenPleaseWait() = 0;
    virtual void LetEventsRun() = 0;
    virtual bool CancelRequested() = 0;
    // A message titled "Problem" with an OK button.
    virtual void ShowProblem(const std::string& prompt) = 0;
    // Logs the predecessors a schedule run removed and tells the user.
    virtual void ReportRemovals(const std::vector<std::string>& removalLog) = 0;
    virtual int16_t ResourceCount(int32_t record) = 0;
    // As stored: levelling takes each usage factor as the task's duration gives it.
    virtual TaskResourceRecord Resources(int32_t record) = 0;
    // The title of the subproject's summary record, as stored.
    virtual std::string SubprojectTitle(int32_t subproject) = 0;
};

// The levelled schedule run; settings.LevellingEnabled is -1. Returns the result of the
// last schedule run. A cancel puts back the task records as they were on entry; the
// levelling predecessors set so far stay.
int16_t LevelResources(ScheduleNetwork& network, ScheduleState& state, const PassSettings& settings,
                       LevellingHost& host);

}  // namespace kv
