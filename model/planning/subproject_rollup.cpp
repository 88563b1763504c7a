/*
 * Condenses each listed subproject into one task of an extra subproject and carries edits of such
 * a task back. RollUpSubprojectSchedules loads the subprojects one after the other into the
 * current set, computes the summary task there and writes it straight to the all-subproject files.
 * SyncSubprojectFromSummaryRow goes the opposite way. Both reuse the current set, so what it holds
 * must be stored or read out before the next load.
 */
#include "model/planning/subproject_rollup.h"

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "model/calendar/default_time_unit.h"
#include "model/calendar/duration_text.h"
#include "model/calendar/time_text.h"
#include "model/calendar/working_days.h"
#include "model/calendar/working_time.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_dates.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"

namespace kv {

namespace {

struct Moment {
    double date = 0;
    int16_t unit = 0;
};

// The point the completed share of the duration reaches from the start; the start itself when
// the arithmetic fails even on a table based at the start.
Moment ProgressPoint(const TaskRecord& task, int16_t percent) {
    const Moment start{task.Start, task.StartUnit};
    if (percent <= 0 || (task.Duration == 0 && task.DurationUnits == 0)) {
        return start;
    }
    if (percent >= 100) {
        return {task.End, task.EndUnit};
    }
    int16_t doneUnits = 0;
    const int16_t doneDays =
        SplitPercentComplete(task.Duration, task.DurationUnits, percent, doneUnits);
    // The first try uses the work unit table as it stands. On overflow the table is rebuilt from
    // the task's start and the sum is tried once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int16_t endUnit = 0;
        int16_t overflow = 0;
        const double date = AddWorkingTime(Calendar(), task.Start, task.StartUnit, doneDays,
                                           doneUnits, endUnit, overflow);
        if (overflow == 0) {
            return {date, endUnit};
        }
        BuildWorkUnitTable(Calendar(), task.Start);
    }
    return start;
}

// Task c of the roll-up for subproject s, which is loaded in the current set.
TaskRecord RolledUpTask(int16_t subproject, int16_t position, int16_t percent) {
    const SummaryRecord& summary = Shared().SummaryRecords[static_cast<size_t>(subproject)];
    const int16_t milestones = AllTasksAreMilestones();
    TaskRecord task;
    task.ID = subproject;
    task.Description = FixedText(summary.Title, 75);
    task.Row = 0;
    // Everything lies in row 0, one column per list position, so position 3 takes column 2 and no
    // two tasks share a cell.
    task.Col = static_cast<int16_t>(position - 1);
    task.Start = GetEarliestTaskStart();
    task.StartUnit = GetEarliestStartHour();
    task.End = GetLatestTaskEnd();
    int16_t zeroDuration = 0;
    task.EndUnit = GetLatestEndHour(zeroDuration);
    // The flag is 0 only for an end at unit 0 when GetLatestEndHour has set zeroDuration to -1.
    const int16_t asEnd = task.EndUnit == 0 && zeroDuration == -1 ? 0 : -1;
    // An end that reads as midnight is counted to the working date before. Only the date changes,
    // and it must change before the duration is computed from it.
    if (FormatTimeUnit(Calendar(), task.EndUnit, task.End, asEnd, milestones) == "12:00 AM") {
        task.End = PreviousWorkingDate(Calendar(), task.End);
    }
    int16_t days = 0;
    int16_t units = 0;
    // Only the two output values are wanted here, units before days; the returned text is dropped.
    static_cast<void>(ComputeWorkDurationText(Calendar(), task.Start, task.StartUnit, task.End,
                                              task.EndUnit, milestones,
                                              DefaultTimeUnitIsHours() ? 0 : -1, units, days));
    task.Duration = days;
    task.DurationUnits = units;
    task.Critical = 0;
    task.Important = summary.Important;
    task.Asap = -1;
    task.Late = 0;
    // Comes last because the progress point is derived from the start, end and duration set above.
    const Moment progress = ProgressPoint(task, percent);
    task.ProgressDate = progress.date;
    task.ProgressUnit = progress.unit;
    return task;
}

}  // namespace

void RollUpSubprojectSchedules() {
    SharedState& shared = Shared();
    WorkFiles& work = Work();
    // The loop loads other subprojects over the current set, so its contents are saved first.
    StoreSubproject(shared.CurrentSubproject);
    const int16_t rollUp = static_cast<int16_t>(shared.SubprojectCount + 1);
    // The roll-up's records go straight into its slot: loading and storing it around every
    // row would copy the rows before it again and again to the same effect.
    for (int16_t position = 1; position <= shared.SubprojectCount; ++position) {
        const int16_t subproject = shared.SubprojectAtPosition[static_cast<size_t>(position)];
        // The date and percentage helpers are not told which records to read, so the subproject is
        // made current and loaded before they run.
        shared.CurrentSubproject = subproject;
        LoadSubproject(subproject);
        const int16_t percent = ComputeSubprojectPercentComplete(subproject);
        const TaskRecord task = RolledUpTask(subproject, position, percent);
        // Note, links and resources come from the subproject's first task; only the percentage in
        // the resources is replaced by that of the whole subproject.
        const int32_t source = SlotRecordNumber(subproject, 1);
        const int32_t target = SlotRecordNumber(rollUp, position);
        TaskResourceRecord resources = work.all.resources.Read(source);
        resources.PercentComplete = percent;
        work.all.tasks.Write(target, task);
        work.all.notes.WriteBytes(target, work.all.notes.ViewBytes(source));
        work.all.predecessors.WriteBytes(target, work.all.predecessors.ViewBytes(source));
        work.all.resources.Write(target, resources);
        shared.SubprojectTable[static_cast<size_t>(rollUp)].NTasks = position;
    }
    shared.CurrentSubproject = rollUp;
    // The number serves as list position too: with three subprojects the roll-up is 4 in both
    // tables. SubprojectCount is not raised, so loops up to it pass the roll-up by.
    shared.SubprojectListPosition[static_cast<size_t>(rollUp)] = rollUp;
    shared.SubprojectAtPosition[static_cast<size_t>(rollUp)] = rollUp;
    LoadSubproject(rollUp);
    shared.TaskCount = shared.SubprojectCount;
    // Needs TaskCount set. Since no cells are shared it moves nothing, but it rebuilds the display
    // order, replaces the IDs by list positions and stores the roll-up.
    NormalizeCellPositions();
}

void SyncSubprojectFromSummaryRow(int16_t row) {
    SharedState& shared = Shared();
    if (row < 1 || row > shared.SubprojectCount) {
        return;
    }
    WorkFileSet& current = Work().current;
    // All four records are read before LoadSubproject replaces the current set.
    TaskRecord task = current.tasks.Read(row);
    const NoteRecord note = current.notes.Read(row);
    const PredecessorRecord links = current.predecessors.Read(row);
    const TaskResourceRecord costs = current.resources.Read(row);
    task.Description = FixedText(TrimBlanks(task.Description), 75);
    const int16_t subproject = shared.SubprojectAtPosition[static_cast<size_t>(row)];
    shared.SummaryRecords[static_cast<size_t>(subproject)].Title = task.Description;
    // A subproject of several tasks takes only the title, since a summary row cannot be split back
    // into its tasks.
    if (shared.SubprojectTable[static_cast<size_t>(subproject)].NTasks <= 1) {
        LoadSubproject(subproject);
        current.tasks.Write(1, task);
        current.notes.Write(1, note);
        current.predecessors.Write(1, links);
        current.resources.Write(1, costs);
        StoreSubproject(subproject);
    }
    // CurrentSubproject was not changed above, so this brings the roll-up back.
    LoadSubproject(shared.CurrentSubproject);
}

}  // namespace kv
