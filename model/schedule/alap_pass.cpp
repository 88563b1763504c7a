/*
 * Places tasks backwards from their successors: each ends just before the earliest start among
 * them, or at the latest end of the project if it has none. The first two ScheduleAlapTasks
 * overloads prepare the link graph and the list of tasks to place, and the third does the placing.
 * Progress is kept in the mark word of each task's link record, 0 for still to be placed and -1
 * for settled. The flag returned is -1 when every task is settled, else 0.
 */
#include "model/schedule/alap_pass.h"

#include <optional>
#include <vector>

#include "model/calendar/calendar_model.h"
#include "model/calendar/working_days.h"
#include "model/calendar/working_time.h"
#include "model/schedule/link_graph.h"
#include "model/schedule/task_dates.h"

namespace kv {

namespace {

// The last working quarter before (date, unit); empty when no working day lies within the
// calendar's search limit before it.
std::optional<WorkingQuarter> QuarterBefore(double date, int16_t unit) {
    if (!IsCalendarDate(date)) {
        return std::nullopt;
    }
    // Within a day only the unit goes down, from 8 to 7 for example. From unit 0 the search goes
    // back to the nearest day with work units and takes its last one, 31 for a day of 32.
    if (unit > 0) {
        return WorkingQuarter{date, static_cast<int16_t>(unit - 1)};
    }
    for (int back = 1; back <= kWorkingDaySearchLimit; ++back) {
        int16_t units = GetDayWorkUnits(Calendar(), date - back);
        if (units > 0) {
            return WorkingQuarter{date - back, static_cast<int16_t>(units - 1)};
        }
    }
    return std::nullopt;
}

}  // namespace

void ComputeAlapTaskDates(ScheduleNetwork& network, int32_t record,
                          std::span<const int32_t> successors, const ScheduleState& state,
                          const PassSettings& settings) {
    TaskRecord& task = network.Tasks[record];
    ScheduledDates dates;
    // The project's latest end is the upper limit; successors can only pull the end earlier,
    // compared by date and then by unit.
    dates.End = {state.ProjectLatestEnd, state.ProjectLatestEndUnit};
    for (int32_t successor : successors) {
        const TaskRecord& next = network.Tasks[successor];
        if (next.Start < dates.End.Date) {
            dates.End = {next.Start, next.StartUnit};
        } else if (next.Start == dates.End.Date && next.StartUnit < dates.End.Unit) {
            dates.End.Unit = next.StartUnit;
        }
    }
    // An end unit is itself worked, so a task with a duration must finish one unit before its
    // successor starts. A task without duration may share the successor's starting point, and one
    // without successors uses the project end as it is.
    if (!successors.empty() && (task.Duration != 0 || task.DurationUnits != 0)) {
        std::optional<WorkingQuarter> before = QuarterBefore(dates.End.Date, dates.End.Unit);
        if (!before) {
            // The task keeps its old dates here and in the later failures, yet the caller still
            // counts it as settled, so its predecessors are placed against those old dates.
            return;
        }
        dates.End = *before;
    }
    std::optional<WorkingQuarter> start = SubtractWorkingSpan(
        Calendar(), dates.End.Date, dates.End.Unit, task.Duration, task.DurationUnits);
    if (!start) {
        return;
    }
    dates.Start = *start;
    if (SetProgressAndLate(dates, task.Duration, task.DurationUnits,
                           network.PercentComplete[record], settings.LateReferenceDay)) {
        dates.WriteTo(network, record);
    }
}

void FindLatestProjectEnd(const ScheduleNetwork& network, ScheduleState& state) {
    // Starting from the project start means that a network without tasks ends where it begins.
    state.ProjectLatestEnd = network.ProjectStartDate;
    state.ProjectLatestEndUnit = 0;
    network.ForEachTask([&](int32_t record) {
        const TaskRecord& task = network.Tasks[record];
        if (task.End > state.ProjectLatestEnd) {
            state.ProjectLatestEnd = task.End;
            state.ProjectLatestEndUnit = task.EndUnit;
        } else if (task.End == state.ProjectLatestEnd &&
                   task.EndUnit > state.ProjectLatestEndUnit) {
            state.ProjectLatestEndUnit = task.EndUnit;
        }
    });
}

int16_t ScheduleAlapTasks(ScheduleNetwork& network, ScheduleState& state,
                          const PassSettings& settings) {
    return ScheduleAlapTasks(network, state, settings,
                             LinkGraph(network, PredecessorSlotsRead(settings.LevellingEnabled)));
}

int16_t ScheduleAlapTasks(ScheduleNetwork& network, ScheduleState& state,
                          const PassSettings& settings, const LinkGraph& links) {
    std::vector<int32_t> alapTasks;
    network.ForEachTask([&](int32_t record) {
        // Tasks without predecessors are left where they are even if Asap is 0, and count as
        // settled from the beginning.
        bool placed = network.Tasks[record].Asap == -1 || links.Predecessors(record).empty();
        network.Links[record].words[PredecessorRecord::kMarkWord] = placed ? -1 : 0;
        if (!placed) {
            alapTasks.push_back(record);
        }
    });
    return ScheduleAlapTasks(network, state, settings, links, alapTasks);
}

int16_t ScheduleAlapTasks(ScheduleNetwork& network, ScheduleState& state,
                          const PassSettings& settings, const LinkGraph& links,
                          std::span<const int32_t> alapTasks) {
    // Taken once before anything moves, so all tasks are placed against the same project end; it
    // is updated even when the list is empty.
    FindLatestProjectEnd(network, state);
    auto mark = [&](int32_t record) -> int16_t& {
        return network.Links[record].words[PredecessorRecord::kMarkWord];
    };
    // Tasks not on the list must already carry a nonzero mark. One left at 0 would never be
    // placed, and its predecessors would wait for it in vain.
    for (int32_t record : alapTasks) {
        mark(record) = 0;
    }
    int32_t settled = network.TotalTasks() - static_cast<int32_t>(alapTasks.size());
    if (alapTasks.empty()) {
        return -1;
    }

    // A task is placed once none of its successors is still to be placed, so each task's
    // dates follow from final successor starts whatever the visiting order: placing the
    // tasks as their last successor settles gives the dates of repeated passes in linear
    // time.
    std::vector<int32_t> waiting(static_cast<size_t>(network.RecordCount()) + 1);
    std::vector<int32_t> ready;
    for (int32_t record : alapTasks) {
        for (int32_t successor : links.Successors(record)) {
            // In a chain of three listed tasks the counts are 1, 1 and 0: the last is placed
            // first, which releases the middle one and then the first.
            waiting[record] += mark(successor) == 0 ? 1 : 0;
        }
        if (waiting[record] == 0) {
            ready.push_back(record);
        }
    }
    while (!ready.empty()) {
        int32_t record = ready.back();
        ready.pop_back();
        ComputeAlapTaskDates(network, record, links.Successors(record), state, settings);
        mark(record) = -1;
        ++settled;
        for (int32_t predecessor : links.Predecessors(record)) {
            if (mark(predecessor) == 0 && --waiting[predecessor] == 0) {
                ready.push_back(predecessor);
            }
        }
    }
    // Tasks in a loop of links wait for each other and never become ready, nor do listed tasks
    // that lead into the loop; the count then falls short and the result is 0.
    return settled == network.TotalTasks() ? -1 : 0;
}

int16_t AnyTaskIsAlap(const ScheduleNetwork& network) {
    int16_t any = 0;
    network.ForEachTask([&](int32_t record) {
        // Looks at the flag alone, so a task without predecessors counts here although the pass
        // would not move it.
        if (network.Tasks[record].Asap == 0) {
            any = -1;
        }
    });
    return any;
}

}  // namespace kv
