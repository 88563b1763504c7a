#include "ui/timeline/timeline_cell_commit.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "ui/planning/task_field_commits.h"
#include "ui/timeline/current_task_display.h"
#include "ui/timeline/timeline_deletion.h"
#include "ui/timeline/timeline_insertion.h"
#include "ui/timeline/timeline_opening.h"
#include "ui/timeline/timeline_row_entries.h"
#include "ui/timeline/timeline_state.h"

namespace kv {

namespace {

constexpr size_t kLabelLength = 60;

void AlignLeft(FlexGrid& grid) {
    grid.SetCellAlignment(grid.Row(), grid.Col(), GridAlignment::LeftCenter);
}

// The empty row's text names a new task of duration 1; at the task limit nothing changes. The
// task takes the first empty row, whichever empty row it was typed on, and the cursor goes with
// it, so what is typed next lands in it.
void CommitNewTask() {
    F_Timeline2Form& form = F_Timeline2();
    const std::string name = TrimBlanks(form.Text1.Text());
    if (name.empty()) {
        return;
    }
    SharedState& shared = Shared();
    FlexGrid& grid = form.MSFlexGrid1;
    const int typedRow = grid.Row();
    const int taskRow = std::min(typedRow, Timeline().TimelineRowCount + 1);
    const int16_t countBefore = shared.TaskCount;
    InsertTaskAtRow();
    if (shared.TaskCount == countBefore) {
        return;
    }
    // Named before its duration is set, whose refresh shows it in the field bar and the notes.
    // One unit of the current unit, whichever column the cursor stands on.
    WriteTaskDescription(shared.TaskCount, name);
    SetTaskDuration("1");
    const int col = grid.Col();
    RefreshTimeline();
    grid.SetCol(col);
    grid.SetRow(taskRow);
    AlignLeft(grid);
    TimelineState& timeline = Timeline();
    timeline.NewTaskTypedRow = typedRow;
    timeline.NewTaskRow = taskRow;
}

void CommitDescription(int16_t task, const std::string& text) {
    WriteTaskDescription(task, text);
    FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    grid.SetText(text);
    AlignLeft(grid);
}

// A row without a label (level 0) keeps its record.
void CommitLabel(int16_t labelRow, const std::string& text) {
    if (labelRow < 1) {
        return;
    }
    RecordStore<LabelRecord>& labels = Work().current.labels;
    LabelRecord record = labels.Read(labelRow);
    if (record.level == 0) {
        return;
    }
    record.label = FixedLineText(text, kLabelLength);
    labels.Write(labelRow, record);
    F_Timeline2().MSFlexGrid1.SetText(text);
}

}  // namespace

bool CommitTimelineCellEdit(int16_t keyCode) {
    const FlexGrid& grid = F_Timeline2().MSFlexGrid1;
    const int row = grid.Row();
    SharedState& shared = Shared();
    const bool enterOnEmptyRow = keyCode == Key::Return && row > Timeline().TimelineRowCount;
    if (enterOnEmptyRow && shared.Options.DisplaySummaryInformation == 0) {
        CommitNewTask();
        return true;
    }
    const int16_t index = GridRowToOutlineIndex(row);
    if (index == 0) {
        return true;
    }
    const std::optional<RowOrderEntry> entry = OutlineEntryOfGridRow(index);
    const bool isTask = entry && entry->Kind == RowOrderEntry::kTask;
    MakeTaskCurrent();
    if (grid.Col() > 1) {
        return CommitTimelineDuration(keyCode);
    }
    if (enterOnEmptyRow) {
        CommitNewTask();
        return true;
    }
    if (!entry) {
        return true;
    }
    const std::string text = F_Timeline2().Text1.Text();
    if (isTask) {
        CommitDescription(entry->Value, text);
    } else {
        CommitLabel(entry->Value, text);
    }
    return true;
}

// The row a settled move landed on stays where it is for the rest of the key or click, whose
// own moves pass through it again.
int SettleTypedRow(int row) {
    TimelineState& timeline = Timeline();
    if (timeline.NewTaskRow == 0 || row == timeline.NewTaskLanding) {
        return row;
    }
    if (row == timeline.NewTaskTypedRow) {
        timeline.NewTaskLanding = timeline.NewTaskRow;
    } else if (row == timeline.NewTaskRow) {
        timeline.NewTaskLanding = timeline.TimelineRowCount + 1;
    } else {
        EndNewTaskStandIn();
        return row;
    }
    return timeline.NewTaskLanding;
}

void EndNewTaskStandIn() {
    TimelineState& timeline = Timeline();
    timeline.NewTaskTypedRow = 0;
    timeline.NewTaskRow = 0;
    timeline.NewTaskLanding = 0;
}

bool CommitTimelineDuration(int16_t keyCode) {
    SharedState& shared = Shared();
    if (shared.Rows != RowMode::Tasks && IsTimeSheetView()) {
        return true;
    }
    if (keyCode != Key::Return) {
        shared.DurationEditPending = -1;
        return true;
    }
    const bool accepted = SetTaskDuration().has_value();
    shared.ProjectChanged = -1;
    shared.DurationEditPending = 0;
    return accepted;
}

}  // namespace kv
