#pragma once
// The forward schedule pass over all subprojects and the dependency-cycle test. A task
// without predecessors keeps its start; a task with predecessors starts right after the
// latest of them. Predecessor values that name no task are removed on the way and listed in
// the run's removal log.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/schedule/link_graph.h"
#include "model/schedule/pass_settings.h"
#include "model/schedule/schedule_network.h"
#include "model/schedule/schedule_state.h"
#include "model/schedule/task_dates.h"

namespace kv {

struct ScheduleRunResult {
    // -1 when every task got its dates and the ALAP pass placed every ALAP task, else 0.
    int16_t Result = 0;
    // One line per visit that removed predecessors: the task's description and the
    // subproject the first removed value pointed into. Empty when nothing was removed.
    std::vector<std::string> RemovalLog;
};

// Visits the tasks in the cached order (built afresh when it does not fit the project),
// pass after pass, until every task has its dates or a pass settles none (a dependency
// cycle). Lowers the project start to the earliest task start. After a run that computed
// every task the cached order becomes the order in which the tasks got their dates, the
// critical path is marked and the ALAP pass runs. Runs that repeat over the same network
// may share a memo of the tasks' dates. A caller that keeps the network between runs may keep
// its links too: the run reads them over the slots it reads, built when they are missing or
// over other slots, and leaves them there; they must be the links as the network holds them.
ScheduleRunResult ScheduleAllSubprojects(ScheduleNetwork& network, ScheduleState& state,
                                         const PassSettings& settings,
                                         TaskDatesMemo* memo = nullptr,
                                         std::optional<LinkGraph>* keptLinks = nullptr);

// -1 when slots 1 to 5 of all tasks hold no dependency cycle, else 0. Marks (word 7) every
// task whose predecessors are all free of cycles with -1, the rest with 0. Values that name
// no task are no dependency.
int16_t HasNoDependencyCycle(ScheduleNetwork& network);

// The line of the removal log for a task and the subproject a removed value pointed into.
std::string RemovalLogLine(const std::string& description, const std::string& subprojectName);

// The steps every schedule run takes before its passes: the visiting order made to fit the
// project, every mark word cleared, the project start lowered to the earliest start. Gives
// the number of tasks.
int32_t PrepareScheduleRun(ScheduleNetwork& network, ScheduleState& state);

// The steps after a run that computed every task: the order in which they got their dates
// becomes the visiting order, the critical path is marked and the ALAP pass runs over the
// run's links and its ALAP tasks with predecessors (in record order). Gives the run's result.
int16_t FinishScheduleRun(ScheduleNetwork& network, ScheduleState& state,
                          const PassSettings& settings,
                          const std::vector<ScheduleOrderEntry>& computedOrder,
                          const LinkGraph& links, std::span<const int32_t> alapTasks);

}  // namespace kv
