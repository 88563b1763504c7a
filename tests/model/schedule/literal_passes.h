#pragma once
// The schedule run, the ALAP pass and the cycle test step by step as first described:
// repeated passes over the tasks until a pass settles nothing more, each readiness found by
// looking at the links as they stand. The engine finds the same results without repeating
// passes; the differential test holds the two together.

#include <cstdint>

#include "model/schedule/pass_settings.h"
#include "model/schedule/schedule_network.h"
#include "model/schedule/schedule_pass.h"
#include "model/schedule/schedule_state.h"

namespace kv::test {

ScheduleRunResult LiteralScheduleAllSubprojects(ScheduleNetwork& network, ScheduleState& state,
                                                const PassSettings& settings);

void LiteralMarkCriticalPath(ScheduleNetwork& network, const PassSettings& settings);

int16_t LiteralScheduleAlapTasks(ScheduleNetwork& network, ScheduleState& state,
                                 const PassSettings& settings);

int16_t LiteralHasNoDependencyCycle(ScheduleNetwork& network);

}  // namespace kv::test
