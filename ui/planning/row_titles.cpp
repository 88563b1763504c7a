/*
 * Keeps the row titles typed in the Text2 boxes in step with the stored label rows and with the
 * tasks of those rows. A key press arrives before the box's text changes, so PressKeyInTitle only
 * marks the box in a TitleEdit, and the change event that follows stores the text through
 * CommitLabelText. CommitLabelText also gives a row without a task a new one, and copies the title
 * into the summary task while SummaryTaskActive is -1. FirstVisibleRow ties a box to its row, so
 * scrolling changes it first, then redraws, then sets SelectedLabelRow.
 */
#include "ui/planning/row_titles.h"

#include <algorithm>
#include <memory>

#include "app/busy.h"
#include "app/shared_state.h"
#include "app/view_keys.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "model/planning/label_rows.h"
#include "model/planning/map_grid.h"
#include "model/planning/planning_state.h"
#include "model/planning/task_slots.h"
#include "model/tasks/task_setters.h"
#include "model/tasks/work_files.h"
#include "platform/keys.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/cell_selection.h"
#include "ui/planning/command_states.h"
#include "ui/planning/row_header.h"
#include "ui/planning/view_layouts.h"

namespace kv {

namespace {

// Takes the place of a blank at the end of a stored title; CommitLabelText turns it back into a
// blank for the task description.
constexpr char kTypedBlankMarker = '\x7f';
constexpr int16_t kOutlineIndentStyle = 3;

// The title box whose typed key waits for its edit to reach the box; -1 for none.
struct TitleEdit {
    int pendingBox = -1;
};

// Boxes and FirstVisibleRow count from 0, label rows from 1: with FirstVisibleRow 10, box 2 shows
// label row 13.
int16_t LabelRowOfBox(int index) {
    return static_cast<int16_t>(Shared().FirstVisibleRow + index + 1);
}

// An index without a box is ignored, so callers may pass a neighbour that does not exist.
void FocusTitle(int index) {
    F_MAIN1Form& main = F_MAIN1();
    if (main.Text2.Exists(index)) {
        main.Text2(index).SetFocus();
    }
}

void RedrawHeaderAndBoard() {
    DrawLabelRows();
    RedrawPlanningGrid();
}

// SelectCell takes a position relative to the first visible cell, so the scroll offsets are taken
// off the task's own column and row.
void SelectTaskCell(int16_t task) {
    const SharedState& shared = Shared();
    const TaskRecord record = Work().current.tasks.Read(task);
    SelectCell(static_cast<int16_t>(record.Col - shared.FirstVisibleColumn),
               static_cast<int16_t>(record.Row - shared.FirstVisibleRow));
}

// Stores the title, then goes one row down. In the last box the view scrolls instead and the focus
// stays: with 20 visible rows and FirstVisibleRow 0, Enter in box 19 makes FirstVisibleRow 1 and
// selects label row 21. At the end of the grid the title is stored and nothing moves.
void EnterTitle(int index) {
    SharedState& shared = Shared();
    TextBox& box = F_MAIN1().Text2(index);
    const int16_t rowIndex = static_cast<int16_t>(index + shared.FirstVisibleRow);
    // Label row 1 always keeps a title.
    if (box.Text().empty() && rowIndex == 0) {
        box.SetText(".");
    }
    CommitLabelText(rowIndex);
    // Cleared only after the commit, which may still need the flag to write the summary task's
    // description.
    shared.SummaryTaskActive = 0;
    if (index < shared.VisibleRows - 1) {
        FocusTitle(index + 1);
        shared.SelectedLabelRow = LabelRowOfBox(index + 1);
    } else if (shared.FirstVisibleRow + shared.VisibleRows < shared.MaxRows) {
        ++shared.FirstVisibleRow;
        RedrawHeaderAndBoard();
        shared.SelectedLabelRow = LabelRowOfBox(index);
    }
}

// The box re-enters so that its GotFocus selects the row it shows now.
void RefocusTitle(int index, int neighbour) {
    FocusTitle(neighbour);
    FocusTitle(index);
}

// The selected label row ends as the row the focused box shows, whatever the focus events
// selected on the way.
void MoveUp(int index) {
    SharedState& shared = Shared();
    if (index > 0) {
        FocusTitle(index - 1);
        shared.SelectedLabelRow = LabelRowOfBox(index - 1);
        return;
    }
    if (shared.FirstVisibleRow > 0) {
        --shared.FirstVisibleRow;
    }
    RedrawHeaderAndBoard();
    // Only box 0 gets here, so the neighbour is the box below; MoveDown scrolls from the last box
    // and uses the one above.
    RefocusTitle(index, index + 1);
    shared.SelectedLabelRow = LabelRowOfBox(index);
}

void MoveDown(int index) {
    SharedState& shared = Shared();
    if (index < shared.VisibleRows - 1) {
        FocusTitle(index + 1);
        shared.SelectedLabelRow = LabelRowOfBox(index + 1);
        return;
    }
    if (shared.FirstVisibleRow + shared.VisibleRows < shared.MaxRows) {
        ++shared.FirstVisibleRow;
        RedrawHeaderAndBoard();
        RefocusTitle(index, index - 1);
        shared.SelectedLabelRow = LabelRowOfBox(index);
    }
}

// The step is cut to the rows left above the view. With FirstVisibleRow 7 and 20 visible rows it
// is 7, so a user on label row 10 lands on row 3, which the same box now shows.
void PageUp(int16_t row) {
    SharedState& shared = Shared();
    const int16_t step = std::min(shared.FirstVisibleRow, shared.VisibleRows);
    shared.FirstVisibleRow = static_cast<int16_t>(shared.FirstVisibleRow - step);
    RedrawHeaderAndBoard();
    shared.SelectedLabelRow = static_cast<int16_t>(row - step);
}

// The step is cut so that the view ends at MaxRows: with 100 rows, 20 visible and FirstVisibleRow
// 70 it is 10, not 20. When the view is already at the end, the focus goes to the last box
// instead.
void PageDown(int16_t row) {
    SharedState& shared = Shared();
    if (shared.FirstVisibleRow + shared.VisibleRows < shared.MaxRows) {
        const int16_t step = std::min<int16_t>(
            shared.VisibleRows,
            static_cast<int16_t>(shared.MaxRows - shared.VisibleRows - shared.FirstVisibleRow));
        shared.FirstVisibleRow = static_cast<int16_t>(shared.FirstVisibleRow + step);
        RedrawHeaderAndBoard();
        shared.SelectedLabelRow = static_cast<int16_t>(row + step);
        return;
    }
    FocusTitle(shared.VisibleRows - 1);
    shared.SelectedLabelRow = static_cast<int16_t>(shared.FirstVisibleRow + shared.VisibleRows);
}

void PressKeyInTitle(TitleEdit& edit, int index, int keyCode) {
    SharedState& shared = Shared();
    const int16_t row = LabelRowOfBox(index);
    shared.SelectedLabelRow = row;
    switch (keyCode) {
        case Key::Return:
            // EnterTitle stores the title itself; with no box pending, a change event raised by
            // its "." is not stored a second time.
            edit.pendingBox = -1;
            EnterTitle(index);
            break;
        case Key::Up:
            MoveUp(index);
            break;
        case Key::Down:
            MoveDown(index);
            break;
        case Key::PageUp:
            PageUp(row);
            break;
        case Key::PageDown:
            PageDown(row);
            break;
        case Key::Delete:
            // Stored when the deletion has reached the box.
            edit.pendingBox = index;
            break;
        default:
            // In a summary row the flag makes the coming commit carry the title over to the
            // summary task's description as well.
            if (IsSummaryRow(row) != 0) {
                shared.SummaryTaskActive = -1;
            }
            edit.pendingBox = index;
            shared.ProjectChanged = -1;
            break;
    }
    UpdateEntryScrollbars();
}

// The edit a key made has reached the box: store it, keeping the caret where the user left it.
void StoreEditedTitle(TitleEdit& edit, TextBox& box) {
    // A change without a pending key comes from code, such as a redraw of the titles, and must not
    // be stored as typing.
    if (edit.pendingBox != box.Index()) {
        return;
    }
    // Cleared before the commit, since the commit redraws the titles and a change event from that
    // would otherwise start another commit.
    edit.pendingBox = -1;
    const int caret = box.SelStart();
    CommitLabelText(static_cast<int16_t>(box.Index() + Shared().FirstVisibleRow));
    // The caret is limited to the text's length, as the redraw may have left a shorter text in the
    // box.
    box.SetSelStart(std::min(caret, static_cast<int>(box.Text().size())));
}

// Makes the row's task current when its title gets the focus: the summary task in a summary row,
// otherwise the first task in the row. A row without a task has the first visible column of that
// row selected instead.
void EnterTitleBox(int index) {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    shared.RowTitleEditing = -1;
    const bool indenting = shared.Options.TaskNumberingStyle == kOutlineIndentStyle;
    main.Command12(0).SetEnabled(indenting);
    main.Command12(1).SetEnabled(indenting);
    const int16_t row = LabelRowOfBox(index);
    if (IsSummaryRow(row) != 0) {
        MakePlanningTaskCurrent(Planning().SummaryTaskNumber);
        SelectTaskCell(shared.CurrentTask);
    } else if (!RowHasTask(row)) {
        SelectCell(0, static_cast<int16_t>(index));
    } else {
        MakePlanningTaskCurrent(FirstTaskInRow(row));
        SelectTaskCell(shared.CurrentTask);
    }
    if (main.Text2.Exists(index)) {
        TextBox& box = main.Text2(index);
        box.SetSelStart(static_cast<int>(box.Text().size()));
    }
}

void ReleaseMouseInTitle(int index) {
    SharedState& shared = Shared();
    const int16_t row = LabelRowOfBox(index);
    shared.SelectedLabelRow = row;
    // SelectedRow counts from 0 while SelectedLabelRow counts from 1.
    shared.SelectedRow = static_cast<int16_t>(row - 1);
    if (ReadLabelRecord(row).level != 0) {
        UpdateEntryScrollbars();
    }
    // A click ends the link to the summary task until the next typed key in a summary row sets it
    // again.
    shared.SummaryTaskActive = 0;
}

// In the entry view the title is read from the box on screen, so the row must be visible when it
// is committed; a row without a box gives an empty title.
std::string TitleToStore(int16_t rowIndex) {
    const SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    if (shared.ViewKey == ViewKeys::Entry) {
        const int index = rowIndex - shared.FirstVisibleRow;
        return main.Text2.Exists(index) ? main.Text2(index).Text() : std::string();
    }
    if (IsTimeSheetView()) {
        return StripOutlineNumber(main.TextT1.Text());
    }
    return {};
}

}  // namespace

// "1.2 Design" gives " Design", and "3D model" gives "D model", since digits are dropped whether
// or not they form an outline number. A text of nothing but such characters, like "2.1", gives an
// empty string.
std::string StripOutlineNumber(std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    const size_t start = trimmed.find_first_not_of("()0123456789.");
    return start == std::string::npos ? std::string() : trimmed.substr(start);
}

// The title is stored first, then a missing task is created, and only then is the description
// written, so that a task created here gets the title too. Typing "Plan " stores "Plan" with the
// marker at its end, while the description gets "Plan " with the blank.
void CommitLabelText(int16_t rowIndex) {
    SharedState& shared = Shared();
    const int16_t row = static_cast<int16_t>(rowIndex + 1);
    const std::string title = TitleToStore(rowIndex);
    std::string stored = title;
    if (!stored.empty() && stored.back() == ' ') {
        stored.back() = kTypedBlankMarker;
    }
    StoreRowTitle(row, stored);
    PlanningState& planning = Planning();
    // The task is created only when the row has none. A new task is the last one, so its number
    // equals TaskCount.
    if (!RowHasTask(row) && CreateRowSummaryTask(rowIndex)) {
        shared.SummaryTaskActive = -1;
        planning.SummaryTaskNumber = shared.TaskCount;
    }
    if (shared.SummaryTaskActive == -1) {
        std::string description = stored;
        if (!description.empty() && description.back() == kTypedBlankMarker) {
            description.back() = ' ';
        }
        WriteTaskDescription(planning.SummaryTaskNumber, description);
        F_MAIN1().Text4.SetText(description);
    }
    if (shared.ViewKey == ViewKeys::Entry) {
        DrawLabelRows();
    }
}

bool CreateRowSummaryTask(int16_t rowIndex) {
    SharedState& shared = Shared();
    // InsertNewTask takes no arguments, so the target cell is set as the selection before the
    // call.
    shared.SelectedRow = rowIndex;
    shared.SelectedColumn = 0;
    const int16_t countBefore = shared.TaskCount;
    InsertNewTask();
    // An unchanged count is the sign that no task was added.
    if (shared.TaskCount == countBefore) {
        return false;
    }
    const TaskRecord task = Work().current.tasks.Read(shared.TaskCount);
    // The map is rebuilt before its cell is read for the drawing below, so that it includes the
    // new task.
    BuildMapGrid();
    MakePlanningTaskCurrent(shared.TaskCount);
    // Counted from 1 on the screen: row index 12 with FirstVisibleRow 10 is visible row 3. A row
    // scrolled out of view gets its task but no box is drawn.
    const int16_t visibleRow = static_cast<int16_t>(rowIndex + 1 - shared.FirstVisibleRow);
    if (visibleRow >= 1 && visibleRow <= shared.VisibleRows) {
        DrawTaskBox(1, visibleRow, &task, Planning().Map.At(1, rowIndex + 1), 0);
    }
    int16_t enabled = -1;
    UpdateCommandStates(enabled);
    F_MAIN1Form& main = F_MAIN1();
    // Set after UpdateCommandStates, so these states hold whatever it chose for the same buttons.
    main.Command3(0).SetEnabled(true);
    main.Command3(0).SetCaption("-T");
    main.Command3(1).SetEnabled(true);
    return true;
}

void InstallRowTitleHandlers() {
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    // A key is stored once its edit has reached the box: the key goes before the edit.
    auto edit = std::make_shared<TitleEdit>();
    main.Text2.Wire([edit](TextBox& box) {
        box.onGotFocus = [&box] { EnterTitleBox(box.Index()); };
        box.onKeyDown = [edit, &box](int& keyCode, int) {
            // A copy is passed on, so the handler leaves the key itself unchanged for the box.
            const int key = keyCode;
            RunUnlessBusy([&] { PressKeyInTitle(*edit, box.Index(), key); });
        };
        box.onChange = [edit, &box] { RunUnlessBusy([&] { StoreEditedTitle(*edit, box); }); };
        // A key that changes no text, such as Shift, raises no change event; its mark is dropped
        // here, or a later change made by code would pass as typing.
        box.onKeyUp = [edit, &box](int&, int) {
            if (edit->pendingBox == box.Index()) {
                edit->pendingBox = -1;
            }
        };
        box.onMouseUp = [&box](int, int, double, double) { ReleaseMouseInTitle(box.Index()); };
        // Without this, a commit for another row could write its title into the summary task of
        // the row just left.
        box.onLostFocus = [] { Shared().SummaryTaskActive = 0; };
    });
}

}  // namespace kv
