#include "ui/timeline/timeline_rows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "model/calendar/duration_text.h"
#include "model/costs/cost_arithmetic.h"
#include "model/planning/label_rows.h"
#include "model/planning/outline_numbers.h"
#include "model/planning/outline_rows.h"
#include "model/planning/planning_state.h"
#include "model/planning/task_slots.h"
#include "model/tasks/work_files.h"
#include "ui/dialogs/task_date_text.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

std::string Blanks(int count) {
    return std::string(static_cast<size_t>(std::max(count, 0)), ' ');
}

TimelineRow TaskRow(int16_t task, const std::string& rowText) {
    const TaskRecord record = Work().current.tasks.Read(task);
    const DateTimeText start = TaskStartText(record);
    const DateTimeText end = TaskEndText(record);
    TimelineRow row;
    row.RowText = rowText;
    row.Name = TrimBlanks(record.Description);
    row.DurationText = FormatDuration(record.Duration, record.DurationUnits);
    row.StartDateText = start.date;
    row.StartTimeText = start.time;
    row.EndDateText = end.date;
    row.EndTimeText = end.time;
    row.TaskNumber = task;
    row.PlanRow = record.Row;
    row.PlanColumn = record.Col;
    row.Kind = TimelineRowKind::Task;
    row.Level = kTaskRowLevel;
    return row;
}

// Outline items set the indent of the tasks under them; a blank row or an item of level 0
// keeps the indent it finds.
void BuildTaskRows(TimelineState& timeline) {
    BuildGanttRowOrder();
    RenumberLabelRows();
    const PlanningState& planning = Planning();
    const int16_t count = planning.OutlineRowCount;
    std::vector<TimelineRow>& rows = timeline.TimelineRows;
    rows.assign(static_cast<size_t>(count) + 1, TimelineRow{});
    timeline.TimelineRowCount = count;

    // One row per subproject numbers the tasks by their place in the list.
    const bool numberedByPlace = Shared().SummaryRowsMode == -1;
    const std::vector<std::string> numbers =
        numberedByPlace ? std::vector<std::string>() : GetCurrentOutlineNumbers();
    const int indentBase = OutlineRowsShown() ? 2 : 0;
    int level = 0;
    int32_t outlineRows = 0;
    for (int16_t i = 1; i <= count; ++i) {
        const RowOrderEntry& entry = planning.OutlineRowTable[i];
        TimelineRow& row = rows[i];
        if (entry.Kind == RowOrderEntry::kTask) {
            const std::string number =
                numberedByPlace ? IntegerText(i) : OutlineNumberOf(numbers, entry.Value);
            row = TaskRow(entry.Value, Blanks(indentBase + level) + number);
            continue;
        }
        ++outlineRows;
        row.PlanRow = outlineRows - 1;
        if (entry.Value == 0) {
            row.Kind = TimelineRowKind::Blank;
            row.Level = kBlankRowLevel;
            continue;
        }
        const LabelRecord label = ReadLabelRecord(entry.Value);
        std::string number;
        if (label.level != 0) {
            level = label.level - 1;
            number = FormatOutlineNumber(label);
        }
        row.RowText = Blanks(level) + number;
        row.Name = TrimBlanks(label.label);
        row.Kind = TimelineRowKind::OutlineItem;
        row.Level = label.level;
    }
}

void BuildResourceRows(TimelineState& timeline) {
    const SharedState& shared = Shared();
    const int16_t count = std::max<int16_t>(shared.ResourceCount, 0);
    std::vector<TimelineRow>& rows = timeline.TimelineRows;
    rows.assign(static_cast<size_t>(count) + 1, TimelineRow{});
    for (int16_t r = 1; r <= count; ++r) {
        rows[r].Name = TrimBlanks(shared.ProjectResources[r].Name);
    }
    timeline.TimelineRowCount = count;
}

// A task of the current subproject as the resources-by-task rows show it.
struct AssignedTask {
    std::string number;
    std::string description;
    // The trimmed resource names of its assignments, in order.
    std::vector<std::string> resources;
};

// The tasks by ID once the cells are normalised, so that the IDs follow the planning order.
// Normalising stores the subproject as well.
std::vector<AssignedTask> TasksInIdOrder() {
    const SharedState& shared = Shared();
    const int16_t subproject = shared.CurrentSubproject;
    NormalizeCellPositions();
    const WorkFileSet& all = Work().all;
    std::vector<AssignedTask> tasks;
    const int16_t count = shared.SubprojectTable[subproject].NTasks;
    for (int16_t id = 1; id <= count; ++id) {
        // Normalising gave the task at display position `id` that ID.
        const int16_t task = shared.TaskDisplayOrder[id].Task;
        const int32_t slot = SlotRecordNumber(subproject, task);
        const TaskResourceRecord assignments = all.resources.Read(slot);
        AssignedTask& assigned = tasks.emplace_back();
        assigned.number = GetOutlineNumber(task);
        assigned.description = TrimBlanks(all.tasks.Read(slot).Description);
        const int used = UsableItemCount(assignments.NResources);
        for (int u = 1; u <= used; ++u) {
            assigned.resources.push_back(TrimBlanks(assignments.Resources[u].Name));
        }
    }
    return tasks;
}

// Each resource row is followed by one row per matching assignment, tasks by ID. The list
// never passes its capacity: a resource row comes only while there is room, and the task rows
// that do not fit are left out.
void BuildResourcesByTaskRows(TimelineState& timeline) {
    const SharedState& shared = Shared();
    timeline.TimelineRowCount = 0;
    if (shared.ResourceCount < 1) {
        return;
    }
    std::vector<TimelineRow>& rows = timeline.TimelineRows;
    rows.assign(kResourcesByTaskCapacity + 1, TimelineRow{});
    const std::vector<AssignedTask> tasks = TasksInIdOrder();
    int16_t count = 0;
    for (int16_t r = 1; r <= shared.ResourceCount && count < kResourcesByTaskCapacity; ++r) {
        const std::string resource = TrimBlanks(shared.ProjectResources[r].Name);
        rows[++count].Name = resource;
        for (const AssignedTask& task : tasks) {
            for (const std::string& assigned : task.resources) {
                if (assigned != resource || count >= kResourcesByTaskCapacity) {
                    continue;
                }
                TimelineRow& row = rows[++count];
                row.RowText = task.number;
                row.DurationText = task.description;
            }
        }
    }
    timeline.TimelineRowCount = count;
}

}  // namespace

void BuildTimelineRows() {
    TimelineState& timeline = Timeline();
    const RowMode mode = Shared().Rows;
    if (mode == RowMode::Tasks) {
        BuildTaskRows(timeline);
    } else if (mode == RowMode::Resources) {
        BuildResourceRows(timeline);
    } else {
        BuildResourcesByTaskRows(timeline);
    }
}

}  // namespace kv
