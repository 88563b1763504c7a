#include "model/schedule/task_dates.h"

#include <algorithm>
#include <cmath>

#include "app/shared_state.h"
#include "model/calendar/calendar_model.h"
#include "model/calendar/working_days.h"
#include "model/calendar/working_time.h"

namespace kv {

namespace {

// The moment right after a predecessor's last quarter, as a day and the units into it.
// Every day counts as a standard day: units at or beyond the standard day's count carry into
// the following days. Only on a day that really has more working quarters do they stay on
// their day, so that a successor never starts before a late quarter of such a day ends.
struct FollowInstant {
    double day;
    int32_t unit;
};

FollowInstant MakeInstant(double day, int32_t units) {
    int32_t standard = std::max<int32_t>(1, Shared().UnitsPerStandardDay);
    if ((units >= 0 && units < standard) || !std::isfinite(day)) {
        return {day, units};
    }
    int32_t dayUnits = GetDayWorkUnits(day);
    if (dayUnits > standard && units >= 0 && units <= dayUnits) {
        return {day, units};
    }
    int32_t carry = units >= 0 ? units / standard : -((-units + standard - 1) / standard);
    return {day + carry, units - carry * standard};
}

bool Earlier(const FollowInstant& a, const FollowInstant& b) {
    return a.day < b.day || (a.day == b.day && a.unit < b.unit);
}

}  // namespace

std::optional<WorkingQuarter> AddWorkingSpan(double start, int16_t startUnit, int16_t days,
                                             int16_t units) {
    // The span is tried on the table as it stands, then on a table that begins with the
    // start, then on one that ends with it (a negative unit or duration reaches back). A span
    // found on any table is the same span, so the result never depends on which table an
    // earlier computation left behind.
    for (void (*rebuild)(double) : {+[](double) {}, &BuildWorkUnitTable, &BuildWorkUnitTableBack}) {
        rebuild(start);
        int16_t endUnit = startUnit;
        int16_t overflow = 0;
        double end = AddWorkingTime(start, startUnit, days, units, endUnit, overflow);
        if (overflow != -1) {
            return WorkingQuarter{end, endUnit};
        }
    }
    return std::nullopt;
}

double LateReferenceDay(double today) {
    return GetDayWorkUnits(today) > 0 ? today : PreviousWorkingDate(today);
}

FollowPoint LatestPredecessorEnd(const ScheduleNetwork& network, int32_t record, int slots) {
    FollowPoint latest{network.ProjectStartDate, 0, 0};
    FollowInstant latestKey = MakeInstant(latest.Date, 0);
    int32_t subproject = ScheduleNetwork::SubprojectOf(record);
    const PredecessorRecord& links = network.Links[record];
    for (int m = 1; m <= slots; ++m) {
        if (links.words[m] == 0) {
            continue;
        }
        int32_t predecessor = network.Decode(subproject, links.words[m]).record;
        if (predecessor == 0) {
            continue;
        }
        const TaskRecord& task = network.Tasks[predecessor];
        int16_t step = int32_t{task.Duration} + task.DurationUnits > 0 ? 1 : 0;
        FollowInstant key = MakeInstant(task.End, int32_t{task.EndUnit} + step);
        if (Earlier(latestKey, key)) {
            latest = {task.End, task.EndUnit, step};
            latestKey = key;
        }
    }
    return latest;
}

bool SetProgressAndLate(TaskRecord& task, int16_t percentComplete, double lateReferenceDay) {
    if (percentComplete <= 0) {
        task.ProgressDate = task.Start;
        task.ProgressUnit = task.StartUnit;
    } else if (percentComplete >= 100) {
        task.ProgressDate = task.End;
        task.ProgressUnit = task.EndUnit;
    } else if (int32_t{task.Duration} + task.DurationUnits == 0) {
        task.ProgressDate = task.Start;
        task.ProgressUnit = task.StartUnit;
    } else {
        int16_t doneUnits = 0;
        int16_t doneDays =
            SplitPercentComplete(task.Duration, task.DurationUnits, percentComplete, doneUnits);
        std::optional<WorkingQuarter> progress =
            AddWorkingSpan(task.Start, task.StartUnit, doneDays, doneUnits);
        if (!progress) {
            return false;
        }
        task.ProgressDate = progress->Date;
        task.ProgressUnit = progress->Unit;
    }
    task.Late = lateReferenceDay > task.ProgressDate && percentComplete < 100 ? -1 : 0;
    return true;
}

void ComputeTaskDates(ScheduleNetwork& network, int32_t record, int16_t flag,
                      const PassSettings& settings) {
    TaskRecord task = network.Tasks[record];
    FollowPoint from =
        flag == -1 ? FollowPoint{task.Start, task.StartUnit, 0}
                   : LatestPredecessorEnd(network, record,
                                          PredecessorSlotsRead(settings.LevellingEnabled));
    WorkingQuarter start{from.Date, from.Unit};
    if (from.Step == 1) {
        std::optional<WorkingQuarter> next = AddWorkingSpan(from.Date, from.Unit, 0, 2);
        if (!next) {
            return;
        }
        start = *next;
    }
    std::optional<WorkingQuarter> end =
        AddWorkingSpan(start.Date, start.Unit, task.Duration, task.DurationUnits);
    if (!end) {
        return;
    }
    task.Start = start.Date;
    task.StartUnit = start.Unit;
    task.End = end->Date;
    task.EndUnit = end->Unit;
    if (SetProgressAndLate(task, network.PercentComplete[record], settings.LateReferenceDay)) {
        network.Tasks[record] = task;
    }
}

}  // namespace kv
