/*
 * Runs the row editor over the time-sheet legend. Focus selects the cursor's row, with its task
 * and buttons; a released key goes through EditRowName, which may store the text through
 * CommitRowName, move the cursor and rebuild the rows. The busy state keeps the focus and key
 * steps from running inside one another. Order matters: the name is stored before the cursor
 * moves, and the selection is worked out after it.
 */
#include "ui/timesheet/timesheet_row_names.h"

#include <string>

#include "app/busy.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "model/planning/label_rows.h"
#include "model/planning/planning_state.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "ui/dialogs/notes_buttons.h"
#include "ui/planning/row_titles.h"
#include "ui/planning/task_details.h"
#include "ui/timesheet/timesheet_keys.h"
#include "ui/timesheet/timesheet_refresh.h"
#include "ui/timesheet/timesheet_row_editor.h"
#include "ui/timesheet/timesheet_rows.h"
#include "ui/timesheet/timesheet_state.h"

namespace kv {

namespace {

constexpr int kNotesButton = 0;
constexpr size_t kTitleLength = 75;
constexpr size_t kLabelLength = 60;

bool FromSummary() {
    return ToLowerCp1252(Shared().CallingFormName) == "f_summary";
}

bool IsTaskRow(int rowIndex) {
    return TimeSheetOutlineEntry(rowIndex).Kind == RowOrderEntry::kTask;
}

void SetRowButtons(bool on) {
    F_MAIN1Form& main = F_MAIN1();
    main.Command6(0).SetEnabled(on);
    main.Command6(1).SetEnabled(on);
}

// Outside the task mode the selection is the row index less one; in the task mode only label rows
// count. With rows label, task, label and the cursor on index 3, CountRowsBefore gives 2, so
// SelectedRow is 1 and SelectedLabelRow is 2.
void SelectCursorRow() {
    SharedState& shared = Shared();
    const int16_t index = CursorRowIndex();
    shared.SelectedRow = static_cast<int16_t>(index - 1);
    if (shared.Rows == RowMode::Tasks) {
        shared.SelectedRow = static_cast<int16_t>(CountRowsBefore(index) - 1);
    }
    shared.SelectedLabelRow = static_cast<int16_t>(shared.SelectedRow + 1);
}

void FitLegendIfChecked() {
    if (F_MAIN1().m1_AutoFitTimeSheetLegend.Checked()) {
        AutoFitLegend(static_cast<int16_t>(RoundHalfEven(TimeSheet().LegendBaseWidth)));
    }
}

void SelectRowOfEditor() {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    const RowOrderEntry entry = TimeSheetOutlineEntry(CursorRowIndex());
    if (entry.Kind == RowOrderEntry::kTask) {
        // The task has to be current before ShowTaskDetails below, which is handed CurrentTask.
        MakeTimeSheetTaskCurrent(entry.Value);
        SetTimeSheetTaskButtons(true);
        main.Command4(kNotesButton).SetEnabled(true);
        main.Command4(kLinksButton).SetEnabled(!FromSummary());
        SetRowButtons(false);
        ShowTaskDetails(shared.CurrentTask);
        // Comes after ShowTaskDetails, so that the summary window's settings for links and notes
        // have the last word.
        if (FromSummary()) {
            main.Picture10(kLinksPicture).SetVisible(false);
            SetNotesButtonState(0, 0);
        }
        return;
    }
    MakeTimeSheetTaskCurrent(0);
    SetTimeSheetTaskButtons(false);
    main.Command4(kNotesButton).SetEnabled(false);
    SetRowButtons(true);
    ClearTaskDetails();
}

bool IsStoreKey(int keyCode) {
    return keyCode == Key::Return || keyCode == Key::Down || keyCode == Key::Up ||
           keyCode == Key::PageUp || keyCode == Key::PageDown;
}

// The summary-task copy of a label row's stored name, as the planning view keeps it.
void CopyToSummaryTask(const std::string& text) {
    if (Shared().SummaryTaskActive != -1) {
        return;
    }
    std::string description = text;
    // Only a DEL in the last place is replaced; one further inside the text is left as it is.
    if (!description.empty() && description.back() == kDelete) {
        description.back() = ' ';
    }
    WriteTaskDescription(Planning().SummaryTaskNumber, description);
    F_MAIN1().Text4.SetText(description);
}

}  // namespace

void EnterRowEditor() {
    if (IsBusy()) {
        return;
    }
    const BusyScope busy;
    if (Shared().Rows == RowMode::Tasks) {
        SelectRowOfEditor();
    }
    SelectCursorRow();
}

void ReleaseKeyInRowEditor(int keyCode) {
    EditRowName(static_cast<int16_t>(keyCode));
    // The key step may have moved the cursor, so the selection and the buttons are taken from the
    // row it is on now.
    SelectCursorRow();
    if (Shared().Rows == RowMode::Tasks) {
        SetRowButtons(!IsTaskRow(CursorRowIndex()));
    }
    F_MAIN1().TextT1.SetFocus();
}

void EditRowName(int16_t keyCode) {
    if (IsBusy()) {
        return;
    }
    const BusyScope busy;
    SharedState& shared = Shared();
    const bool tasks = shared.Rows == RowMode::Tasks;
    if (IsStoreKey(keyCode)) {
        if (tasks) {
            // Must come before the move, while the cursor still names the edited row.
            // CommitRowName adds the 1 back.
            CommitRowName(static_cast<int16_t>(CursorRowIndex() - 1));
        }
        // Without a move the step ends here: the name is already stored, but the rows are not
        // rebuilt.
        if (!MoveTimeSheetCursor(keyCode)) {
            return;
        }
    } else if (tasks) {
        // Typing only marks the project as changed; the text stays in the editor until a store
        // key.
        shared.ProjectChanged = -1;
        // Lifts the busy state around SetFocus, so that EnterRowEditor is not turned away by its
        // IsBusy check.
        const BusyPause idle;
        TextBox& editor = F_MAIN1().TextT1;
        if (editor.Enabled()) {
            editor.SetFocus();
        }
        FitLegendIfChecked();
        return;
    }
    if (tasks) {
        const RowOrderEntry entry = TimeSheetOutlineEntry(CursorRowIndex());
        // The cursor is on its new row by now; a label row gives 0, which means no current task.
        MakeTimeSheetTaskCurrent(entry.Kind == RowOrderEntry::kTask ? entry.Value : int16_t{0});
    }
    // The resource modes get here for other keys too, so their rows are rebuilt even without a
    // move.
    FitLegendIfChecked();
    int16_t allSubprojects = TimeSheetSubprojectsFlag();
    BuildTimeSheetRows(allSubprojects);
    RedrawTimeSheet();
}

void CommitRowName(int16_t rowIndexLess1) {
    SharedState& shared = Shared();
    const int rowIndex = rowIndexLess1 + 1;
    if (rowIndex > TimeSheet().TimeSheetRowCount) {
        return;
    }
    const std::string text = StripOutlineNumber(F_MAIN1().TextT1.Text());
    if (FromSummary() && rowIndex >= 1 &&
        rowIndex < static_cast<int>(shared.SubprojectAtPosition.size())) {
        const int16_t subproject = shared.SubprojectAtPosition[static_cast<size_t>(rowIndex)];
        if (subproject >= 1 && subproject < static_cast<int16_t>(shared.SummaryRecords.size())) {
            shared.SummaryRecords[static_cast<size_t>(subproject)].Title =
                FixedText(text, kTitleLength);
        }
    }
    const RowOrderEntry entry = TimeSheetOutlineEntry(rowIndex);
    if (entry.Kind == RowOrderEntry::kTask) {
        WriteTaskDescription(entry.Value, text);
        return;
    }
    // An index outside the list gives an empty entry and ends here, as does a label row without a
    // record.
    if (entry.Value < 1) {
        return;
    }
    LabelRecord label = ReadLabelRecord(entry.Value);
    if (label.level == 0) {
        return;
    }
    label.label = FixedLineText(text, kLabelLength);
    Work().current.labels.Write(entry.Value, label);
    // Passes the text as typed, not the form fitted to 60 characters that the label record holds.
    CopyToSummaryTask(text);
}

void MakeTimeSheetTaskCurrent(int16_t task) {
    Shared().CurrentTask.Set(task, CurrentTaskKey{});
}

}  // namespace kv
