#pragma once
// The ALAP pass: after the forward pass, each task to be scheduled as late as possible that
// has predecessors ends one working quarter before the earliest start among its successors,
// or on the project's latest end when nothing follows it. A successor that is itself ALAP is
// placed first.

#include <cstdint>
#include <span>

#include "model/schedule/link_graph.h"
#include "model/schedule/pass_settings.h"
#include "model/schedule/schedule_network.h"
#include "model/schedule/schedule_state.h"

namespace kv {

// Sets ProjectLatestEnd and ProjectLatestEndUnit: the latest end over all tasks, from the
// project start, unit 0.
void FindLatestProjectEnd(const ScheduleNetwork& network, ScheduleState& state);

// -1 when every ALAP task with predecessors could be placed, else 0. Marks (word 7) every
// task that is settled: ASAP, without predecessors, or placed.
int16_t ScheduleAlapTasks(ScheduleNetwork& network, ScheduleState& state,
                          const PassSettings& settings);
// The same over the links the run read, which the forward pass left as they were.
int16_t ScheduleAlapTasks(ScheduleNetwork& network, ScheduleState& state,
                          const PassSettings& settings, const LinkGraph& links);
// The same after a run that marked every task settled, given the tasks with predecessors that
// are not ASAP (Asap other than -1) in record order: only those are looked at again.
int16_t ScheduleAlapTasks(ScheduleNetwork& network, ScheduleState& state,
                          const PassSettings& settings, const LinkGraph& links,
                          std::span<const int32_t> alapTasks);

// Places task `record` late: it ends one working quarter before the earliest start among
// its successors (on that start itself when it has no duration), or on the project's latest
// end when it has none. The record is left as it was when the calendar cannot place it.
void ComputeAlapTaskDates(ScheduleNetwork& network, int32_t record,
                          std::span<const int32_t> successors, const ScheduleState& state,
                          const PassSettings& settings);

// -1 when some task is to be scheduled as late as possible (Asap 0), else 0.
int16_t AnyTaskIsAlap(const ScheduleNetwork& network);

}  // namespace kv
