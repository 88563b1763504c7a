#include "model/schedule/alap_pass.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "model/calendar/calendar_model.h"
#include "model/calendar/working_days.h"
#include "model/calendar/working_time.h"
#include "model/schedule/task_dates.h"

namespace kv {

namespace {

// SubtractWorkingTime on the table as it stands, then on a table built back from the end,
// which covers a span of any length, then on one that begins with the end (an end unit beyond
// its day's quarters reaches forward). Empty when no table holds the span.
std::optional<WorkingQuarter> SubtractWorkingSpan(double end, int16_t endUnit, int16_t days,
                                                  int16_t units) {
    for (void (*rebuild)(double) : {+[](double) {}, &BuildWorkUnitTableBack, &BuildWorkUnitTable}) {
        rebuild(end);
        int16_t startUnit = endUnit;
        int16_t overflow = 0;
        double start = SubtractWorkingTime(end, endUnit, days, units, startUnit, overflow);
        if (overflow != -1) {
            return WorkingQuarter{start, startUnit};
        }
    }
    return std::nullopt;
}

// The last working quarter before (date, unit); empty when no working day lies within the
// calendar's search limit before it.
std::optional<WorkingQuarter> QuarterBefore(double date, int16_t unit) {
    if (unit > 0) {
        return WorkingQuarter{date, static_cast<int16_t>(unit - 1)};
    }
    for (int back = 1; back <= kWorkingDaySearchLimit; ++back) {
        int16_t units = GetDayWorkUnits(date - back);
        if (units > 0) {
            return WorkingQuarter{date - back, static_cast<int16_t>(units - 1)};
        }
    }
    return std::nullopt;
}

// The tasks that name each task as predecessor in their slots 1 to `slots`, each once.
std::vector<std::vector<int32_t>> SuccessorLists(const ScheduleNetwork& network, int slots) {
    std::vector<std::vector<int32_t>> successors(static_cast<size_t>(network.RecordCount()) + 1);
    network.ForEachTask([&](int32_t record) {
        int32_t s = ScheduleNetwork::SubprojectOf(record);
        for (int m = 1; m <= slots; ++m) {
            int32_t predecessor = network.Decode(s, network.Links[record].words[m]).record;
            if (predecessor != 0 &&
                (successors[predecessor].empty() || successors[predecessor].back() != record)) {
                successors[predecessor].push_back(record);
            }
        }
    });
    return successors;
}

}  // namespace

void ComputeAlapTaskDates(ScheduleNetwork& network, int32_t record,
                          const std::vector<int32_t>& successors, const ScheduleState& state,
                          const PassSettings& settings) {
    TaskRecord task = network.Tasks[record];
    WorkingQuarter end{state.ProjectLatestEnd, state.ProjectLatestEndUnit};
    for (int32_t successor : successors) {
        const TaskRecord& next = network.Tasks[successor];
        if (next.Start < end.Date) {
            end = {next.Start, next.StartUnit};
        } else if (next.Start == end.Date && next.StartUnit < end.Unit) {
            end.Unit = next.StartUnit;
        }
    }
    if (!successors.empty() && (task.Duration != 0 || task.DurationUnits != 0)) {
        std::optional<WorkingQuarter> before = QuarterBefore(end.Date, end.Unit);
        if (!before) {
            return;
        }
        end = *before;
    }
    std::optional<WorkingQuarter> start =
        SubtractWorkingSpan(end.Date, end.Unit, task.Duration, task.DurationUnits);
    if (!start) {
        return;
    }
    task.Start = start->Date;
    task.StartUnit = start->Unit;
    task.End = end.Date;
    task.EndUnit = end.Unit;
    if (SetProgressAndLate(task, network.PercentComplete[record], settings.LateReferenceDay)) {
        network.Tasks[record] = task;
    }
}

void FindLatestProjectEnd(const ScheduleNetwork& network, ScheduleState& state) {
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
    FindLatestProjectEnd(network, state);
    int slots = PredecessorSlotsRead(settings.LevellingEnabled);
    std::vector<std::vector<int32_t>> successors = SuccessorLists(network, slots);

    // A task is placed once none of its successors is still to be placed, so each task's
    // dates follow from final successor starts whatever the visiting order: placing the
    // tasks as their last successor settles gives the dates of repeated passes in linear
    // time.
    std::vector<int32_t> waiting(successors.size());
    std::vector<int32_t> ready;
    int32_t settled = 0;
    network.ForEachTask([&](int32_t record) {
        PredecessorRecord& links = network.Links[record];
        int32_t s = ScheduleNetwork::SubprojectOf(record);
        bool hasPredecessors = false;
        for (int m = 1; m <= slots; ++m) {
            hasPredecessors |= network.Decode(s, links.words[m]).record != 0;
        }
        bool placed = network.Tasks[record].Asap == -1 || !hasPredecessors;
        links.words[kMarkWord] = placed ? -1 : 0;
        settled += placed ? 1 : 0;
    });
    network.ForEachTask([&](int32_t record) {
        if (network.Links[record].words[kMarkWord] == -1) {
            return;
        }
        for (int32_t successor : successors[record]) {
            waiting[record] += network.Links[successor].words[kMarkWord] == 0 ? 1 : 0;
        }
        if (waiting[record] == 0) {
            ready.push_back(record);
        }
    });
    while (!ready.empty()) {
        int32_t record = ready.back();
        ready.pop_back();
        ComputeAlapTaskDates(network, record, successors[record], state, settings);
        network.Links[record].words[kMarkWord] = -1;
        ++settled;
        int32_t s = ScheduleNetwork::SubprojectOf(record);
        std::array<int32_t, kLevellingSlot + 1> seen{};
        for (int m = 1; m <= slots; ++m) {
            int32_t predecessor = network.Decode(s, network.Links[record].words[m]).record;
            seen[m] = predecessor;
            bool again = std::find(seen.begin() + 1, seen.begin() + m, predecessor) !=
                         seen.begin() + m;
            if (predecessor != 0 && !again && network.Links[predecessor].words[kMarkWord] == 0 &&
                --waiting[predecessor] == 0) {
                ready.push_back(predecessor);
            }
        }
    }
    return settled == network.TotalTasks() ? -1 : 0;
}

int16_t AnyTaskIsAlap(const ScheduleNetwork& network) {
    int16_t any = 0;
    network.ForEachTask([&](int32_t record) {
        if (network.Tasks[record].Asap == 0) {
            any = -1;
        }
    });
    return any;
}

}  // namespace kv
