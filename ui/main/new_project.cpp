/*
 * Builds the one-task starting project and can later tell whether it has been touched.
 * CreateNewProject sets the shared counts and dates, writes record 1 of the current work files,
 * then draws the planning view and selects the first cell. BeginUntitledProject must follow it,
 * since it takes the snapshot that IsUntouchedNewProject compares with. The work files have to be
 * open beforehand; the two Open functions here only check that, and one of them also fills the
 * subproject table.
 */
#include "ui/main/new_project.h"
#include "model/calendar/calendar_state.h"

#include <optional>
#include <string>

#include "app/busy.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "base/fixed_text.h"
#include "files/files_state.h"
#include "files/project_paths.h"
#include "files/project_snapshot.h"
#include "forms/f_main1.h"
#include "forms/f_notes.h"
#include "forms/f_preds.h"
#include "model/calendar/working_days.h"
#include "model/calendar/working_time.h"
#include "model/planning/task_slots.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/work_files.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "ui/main/subproject_menus.h"
#include "ui/main/view_switching.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/row_header.h"

namespace kv {

namespace {

constexpr int16_t kNamedSubprojects = 5;
// Units count from 0, so a whole working day runs from unit 0 to unit 31, 32 units in all.
constexpr int16_t kLastUnitOfDay = 31;

Status OpenSetStatus() {
    if (!Work().isOpen()) {
        return Error{"The work files are not open."};
    }
    return Status::Ok();
}

// The start must already be a working date, because it also serves as the end and is not checked
// here.
TaskRecord FirstTask(double start) {
    TaskRecord task;
    task.ID = 1;
    task.Description = FixedText("First Task", 75);
    task.Start = start;
    task.StartUnit = 0;
    // A task of one working day ends on the day it starts, whichever days are worked.
    task.End = start;
    task.EndUnit = kLastUnitOfDay;
    task.Duration = 1;
    task.DurationUnits = 0;
    task.Critical = F_MAIN1().m1_CP_AllCritical.Checked() ? -1 : 0;
    task.Important = 0;
    task.Asap = -1;
    task.Late = 0;
    return task;
}

void FillSummaryRecord(SummaryRecord& record) {
    const OptionState& options = Shared().Options;
    record.Title = FixedText("Project 1", 75);
    record.Comments = FixedText(TranslateText("Enter a description of the project here."), 2000);
    record.FieldLabel1 = FixedText(options.ReportFieldLabels[0], 50);
    record.FieldLabel2 = FixedText(options.ReportFieldLabels[1], 50);
    record.FieldLabel3 = FixedText(options.ReportFieldLabels[2], 50);
    record.FieldLabel4 = FixedText(options.ReportFieldLabels[3], 50);
    for (std::string* value :
         {&record.FieldValue1, &record.FieldValue2, &record.FieldValue3, &record.FieldValue4}) {
        *value = std::string(50, ' ');
    }
}

}  // namespace

Status OpenCurrentWorkFiles() {
    return OpenSetStatus();
}

Status OpenAllSubprojectWorkFiles() {
    // Checked before anything is written, so a failure leaves the table and the menus as they
    // were.
    if (Status open = OpenSetStatus(); !open) {
        return open;
    }
    SharedState& shared = Shared();
    shared.SubprojectCount = 1;
    // Five names are written though only one subproject counts; entries 2 to 5 get zero tasks and
    // rows, and entry 0 is not touched.
    for (int16_t entry = 1; entry <= kNamedSubprojects; ++entry) {
        SubprojectEntry& subproject = shared.SubprojectTable[entry];
        subproject.Name = FixedText("Project " + std::to_string(entry), 20);
        subproject.NTasks = entry == 1 ? 1 : 0;
        subproject.NRows = entry == 1 ? 1 : 0;
    }
    RefreshSubprojectMenus();
    return Status::Ok();
}

void CreateNewProject() {
    if (IsBusy()) {
        return;
    }
    // Held until the function returns, so a command run by DoEvents below finds the program busy.
    const BusyScope busy;
    SharedState& shared = Shared();
    // Taken through the calendar rather than straight from the clock, since the first task needs a
    // worked day.
    const double start = NextWorkingDate(Calendar(), Platform().clock->Today(), 0);
    shared.ProjectStartDate = start;
    shared.ProjectEndDate = start;
    FillSummaryRecord(shared.SummaryRecords[shared.CurrentSubproject]);
    Calendar().WorkUnitTableBase = start;
    BuildWorkUnitTable(Calendar(), start);
    shared.TaskCount = 1;
    shared.LabelRowCount = 1;
    shared.UsedColumnCount = 1;
    shared.FirstVisibleColumn = 0;
    shared.FirstVisibleRow = 0;

    WorkFileSet& current = Work().current;
    current.tasks.Write(1, FirstTask(start));
    current.resources.Write(1, TaskResourceRecord{});
    LabelRecord label;
    label.level = 1;
    label.d1 = 1;
    label.label = FixedText("Start Project", 60);
    current.labels.Write(1, label);
    NoteRecord note;
    note.NoteText = FixedText("First Task", 1000);
    current.notes.Write(1, note);
    current.predecessors.Write(1, PredecessorRecord{});

    shared.ProjectName = std::string(kNewProjectName);
    const FilePathParts made = NewProjectFileRecord();
    shared.ProjectFile.Folder = made.Folder;
    shared.ProjectFile.Name = made.Name;
    shared.ProjectFile.Extension = made.Extension;
    shared.ProjectChanged = 0;
    StoreSubproject(shared.CurrentSubproject);
    MakeMainWindowTaskCurrent(1);
    DrawLabelRows();
    DoEvents();

    F_MAIN1().Picture3.SetFocus();
    // No cell is selected during the redraw, so the old project's selection plays no part; the
    // first cell, 0,0, is chosen afterwards.
    shared.SelectedColumn = -1;
    shared.SelectedRow = -1;
    RedrawPlanningGrid();
    SelectCell(0, 0);
    shared.SelectedColumn = 0;
    shared.SelectedRow = 0;
    // Neither the redraw nor the selection leaves the new project marked as changed.
    shared.ProjectChanged = 0;
    // Written blank a second time, so the project ends without resources whatever the redraw and
    // the selection did to the record.
    current.resources.Write(1, TaskResourceRecord{});
    shared.ResourceCount = 0;
    NormalizeCellPositions();
}

void BeginUntitledProject() {
    Shared().ProjectUntitled = true;
    Files().NewProjectAsMade = TakeProjectSnapshot();
}

bool IsUntitledProject() {
    return Shared().ProjectUntitled;
}

// Content alone decides: a task added and then removed again counts as untouched if everything
// compares equal, even with ProjectChanged at -1. Without a stored snapshot the answer is false.
bool IsUntouchedNewProject() {
    const std::optional<ProjectSnapshot>& made = Files().NewProjectAsMade;
    return made.has_value() && *made == TakeProjectSnapshot();
}

void ClearTaskPanelText() {
    F_MAIN1Form& main = F_MAIN1();
    main.Label9.SetCaption("");
    main.Text4.SetText("");
}

// Must run before PlaceNotesWindow, which copies its position. With panes of 4000 and 7600 the
// right edge is 11550, so a window 3000 wide starts at 8550.
void PlacePredecessorWindow() {
    const SharedState& shared = Shared();
    F_PREDSForm& preds = F_PREDS();
    const int rightEdge = shared.OutlinePaneWidth + shared.GridPaneWidth - 50;
    preds.SetLeft(rightEdge - preds.Width());
    preds.SetTop(shared.PaneTop + 600);
    preds.Hide();
}

void PlaceNotesWindow() {
    F_NOTES().SetLeft(F_PREDS().Left());
    F_NOTES().SetTop(F_PREDS().Top());
}

}  // namespace kv
