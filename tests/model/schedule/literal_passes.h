#pragma once
// The ALAP pass and the cycle test step by step as first described: repeated passes over
// the tasks in subproject order, each readiness found by scanning every task's links. The
// engine finds the same results by counting successors; the differential test holds the two
// together.

#include <cstdint>

#include "model/schedule/pass_settings.h"
#include "model/schedule/schedule_network.h"
#include "model/schedule/schedule_state.h"

namespace kv::test {

int16_t LiteralScheduleAlapTasks(ScheduleNetwork& network, ScheduleState& state,
                                 const PassSettings& settings);

int16_t LiteralHasNoDependencyCycle(ScheduleNetwork& network);

}  // namespace kv::test
