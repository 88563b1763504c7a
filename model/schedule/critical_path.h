#pragma once
// The critical-path flags of every task by the critical-path option. Under the normal
// calculation (and "Indicate Important Tasks") the critical path is the chain that ends last:
// walked back from the task or tasks with the latest end through, at each step, the
// predecessor or predecessors that end latest.

#include "model/schedule/pass_settings.h"
#include "model/schedule/schedule_network.h"

namespace kv {

// At most this many tasks start a walk; further ties are not walked from.
inline constexpr size_t kMaxChainHeads = 1000;

void MarkCriticalPath(ScheduleNetwork& network, const PassSettings& settings);

}  // namespace kv
