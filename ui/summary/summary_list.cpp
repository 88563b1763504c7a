/*
 * Handles the list of subprojects in the summary window: selecting a row, typing in the title
 * editor that lies over the list, moving entries and the buttons beside it. List positions run
 * from 1 and are turned into subproject numbers through SubprojectAtPosition, and back through
 * SubprojectListPosition. Before another subproject becomes current, the window's texts are stored
 * for the old one, since they would otherwise be lost or end up under the wrong number. After the
 * switch task 1 is made current or the cell positions are brought in order, and the window is
 * refreshed.
 */
#include "ui/summary/summary_list.h"

#include <string>

#include "app/shared_state.h"
#include "app/subproject_order.h"
#include "base/cp1252.h"
#include "base/fixed_text.h"
#include "forms/f_summary.h"
#include "model/planning/task_slots.h"
#include "model/tasks/current_subproject.h"
#include "platform/keys.h"
#include "ui/summary/summary_entries.h"
#include "ui/summary/summary_fields.h"
#include "ui/summary/summary_refresh.h"
#include "ui/summary/summary_transfer.h"
#include "ui/summary/summary_views.h"
#include "ui/summary/summary_window.h"

namespace kv {

namespace {

constexpr size_t kNameWidth = 20;

// The name in the subproject table and the title of the current subproject from the editor.
void NameCurrentSubprojectFromEditor() {
    SharedState& shared = Shared();
    const std::string title = TrimBlanks(F_Summary().Text5.Text());
    const auto current = static_cast<size_t>(shared.CurrentSubproject);
    // Both fields come from the same plain text: the table's name is fitted to 20 characters and
    // the record's title to 75.
    const std::string plain = PlainTextOf(title);
    shared.SubprojectTable[current].Name = FixedLineText(plain, kNameWidth);
    shared.SummaryRecords[current].Title = FixedLineText(plain, 75);
}

// Names the current subproject from the editor and selects the subproject at the position,
// without a new layout.
void SelectPosition(int16_t position) {
    SharedState& shared = Shared();
    // Must come before the switch, as the editor's text belongs to the subproject being left. The
    // caller makes sure that the position lies in the list.
    NameCurrentSubprojectFromEditor();
    MakeSubprojectCurrent(shared.SubprojectAtPosition[static_cast<size_t>(position)]);
    NormalizeCellPositions();
    RefreshSummaryView(0);
}

}  // namespace

void RenameSubprojectFromTitle() {
    SharedState& shared = Shared();
    const std::string held = F_Summary().Text1.Text();
    const std::string trimmed = TrimBlanks(held);
    std::string& name = shared.SubprojectTable[static_cast<size_t>(shared.CurrentSubproject)].Name;
    // A blank box or the text "Project Name 1" leaves the name alone, as does a text equal to the
    // stored one.
    if (trimmed != "Project Name 1" && !trimmed.empty() && held != name) {
        name = FixedPathText(held, kNameWidth);
    }
}

void SelectSummaryRow() {
    SharedState& shared = Shared();
    const int row = F_Summary().MSFlexGrid1.Row();
    // Leaves out the heading row 0 and rows below the last subproject, which have no entry in the
    // order index.
    if (row < 1 || row > shared.SubprojectCount) {
        return;
    }
    const int16_t chosen = shared.SubprojectAtPosition[static_cast<size_t>(row)];
    // A click on the row already selected ends here, without storing or a new layout.
    if (chosen == shared.CurrentSubproject) {
        return;
    }
    CommitSummaryEdits();
    RenameSubprojectFromTitle();
    SwitchCurrentSubproject(chosen);
    MakeSummaryTaskCurrent(1);
    NormalizeCellPositions();
    LayoutSummaryForm();
    RefreshSummaryView(0);
}

void FollowListScroll() {
    const SharedState& shared = Shared();
    // While the flag is -1, scrolling leaves the title editor as it is.
    if (shared.QuietChangeFlag == -1) {
        return;
    }
    F_SummaryForm& form = F_Summary();
    const FlexGrid& grid = form.MSFlexGrid1;
    const int top = grid.TopRow();
    const int shown = grid.RowAxis().WhollyShownCount();
    const int position =
        shared.SubprojectListPosition[static_cast<size_t>(shared.CurrentSubproject)];
    // With top row 3 and five rows wholly shown, positions 3 to 7 keep the editor visible; at 8 it
    // is hidden, so that it does not float over another row.
    if (position < top || position > top + shown - 1) {
        form.Text5.SetVisible(false);
        return;
    }
    form.Text5.SetVisible(true);
    // On the cell itself, as the refresh lays it, so the editor never drifts off its row.
    form.Text5.SetTop(grid.Top() + grid.RowAxis().Start(position));
}

void HandleTitleEditorKey(int keyCode) {
    SharedState& shared = Shared();
    // Read before any move, so both the next and the previous position are counted from the row in
    // which the key was released.
    const int16_t position =
        shared.SubprojectListPosition[static_cast<size_t>(shared.CurrentSubproject)];
    if (position <= shared.SubprojectCount) {
        NameCurrentSubprojectFromEditor();
    }
    CommitSummaryEdits();
    // Enter and Down go one row on and stop at the last one; Up stops at the first. Other keys
    // just store the text.
    if ((keyCode == Key::Return || keyCode == Key::Down) && position < shared.SubprojectCount) {
        SelectPosition(static_cast<int16_t>(position + 1));
    } else if (keyCode == Key::Up && position > 1) {
        SelectPosition(static_cast<int16_t>(position - 1));
    }
    shared.ProjectChanged = -1;
    // Stands at the end because the key may have selected another subproject, whose task 1 must
    // then be the current one.
    MakeSummaryTaskCurrent(1);
}

void OpenSelectedSubprojectDetail() {
    // The edits are stored while the summary is still the active window, before the detail view
    // takes over.
    CommitSummaryEdits();
    Shared().CallingFormName = "F_Summary";
    LeaveSummaryForDetail(0);
}

void MoveProjectEntryUp(int16_t subproject) {
    // A refresh follows only when the swap reports that the entry really changed its place.
    if (SwapWithNeighbourInList(subproject, -1)) {
        RefreshSummaryView(2);
    }
}

void MoveProjectEntryDown(int16_t subproject) {
    if (SwapWithNeighbourInList(subproject, 1)) {
        RefreshSummaryView(2);
    }
}

void ClickListButton(int index) {
    SharedState& shared = Shared();
    switch (index) {
        case 0:
            AddProjectEntry();
            break;
        case 1:
            DeleteProjectEntry();
            break;
        case 2:
            ShowTemplateMenu();
            break;
        case 4:
            MoveProjectEntryUp(shared.CurrentSubproject);
            break;
        case 5:
            MoveProjectEntryDown(shared.CurrentSubproject);
            break;
        default:
            // An index without a command returns here, so the project is not marked changed below.
            return;
    }
    shared.ProjectChanged = -1;
}

void MakeSummaryTaskCurrent(int16_t task) {
    // The setter asks for a CurrentTaskKey, so the window's other functions call this one instead
    // of building a key themselves.
    Shared().CurrentTask.Set(task, CurrentTaskKey{});
}

}  // namespace kv
