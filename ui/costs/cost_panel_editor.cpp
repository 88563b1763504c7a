#include "ui/costs/cost_panel_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/costs/cost_grid_editors.h"
#include "ui/costs/cost_panel_keyboard.h"
#include "ui/costs/cost_panel_state.h"
#include "ui/costs/cost_summary.h"
#include "ui/costs/project_list_grids.h"
#include "ui/costs/task_item_grids.h"

namespace kv {

namespace {

CostPanelEditor* installedEditor = nullptr;

bool IsTaskTab(int tab) {
    return tab == CostTab::TaskResources || tab == CostTab::TaskExpenditures;
}

// The editors lie on the panel, the grids on the tab control: a cell's place on the panel.
void PutOverCell(Control& editor, const FlexGrid& grid) {
    const TabControl& tabs = F_Timeline2().SSTab1;
    editor.Move(tabs.Left() + grid.Left() + grid.CellLeft(),
                tabs.Top() + grid.Top() + grid.CellTop(), std::max(0, grid.CellWidth()),
                grid.CellHeight());
}

// The editor takes the keyboard only from the user's click or key in the panel: a refill or a
// layout while the keyboard is elsewhere (the timeline grid's cell) leaves it there, or the next
// keys would rename a list entry.
void TakeKeyboardInPanel(Control& editor) {
    if (CostPanelHasKeyboard()) {
        editor.SetFocus();
    }
}

}  // namespace

void CostPanelEditor::Fill(int tab, int16_t task) {
    F_Timeline2Form& form = F_Timeline2();
    FlexGrid& grid = CostGridOfTab(tab);
    if (IsOpenCostGrid(grid)) {
        form.Combo1.SetVisible(false);
        form.Combo1.Clear();
        form.Text2.SetVisible(false);
        form.Text2.SetText("");
        tab_ = tab;
        CostPanelEditRow = 0;
        CostPanelEditCol = 1;
    }
    filledIn_[static_cast<size_t>(tab)] = round_;
    switch (tab) {
        case CostTab::TaskResources:
            task_ = task;
            FillTaskResourceGrid(task);
            break;
        case CostTab::TaskExpenditures:
            task_ = task;
            FillTaskExpenditureGrid(task);
            break;
        case CostTab::ProjectResources:
            FillProjectResourceGrid();
            break;
        default:
            FillProjectExpenditureGrid();
            break;
    }
    // A refill leaves no cell: it stores nothing and walks no task, and the open grid's editor
    // comes onto the cell the fill ends on.
    if (IsOpenCostGrid(grid)) {
        if (grid.Row() > 0) {
            Place(grid);
        }
        Record(grid);
    }
}

void CostPanelEditor::Enter(FlexGrid& grid) {
    const int tab = CostTabOfGrid(grid);
    const bool open = IsOpenCostGrid(grid);
    if (CostPanel().CostPanelUpdateFlag == -1 || storing_ || StandsOn(grid) ||
        (IsTaskTab(tab) && !open)) {
        return;
    }
    {
        const ScopedValue storing(storing_, true);
        Commit(grid, grid.Row(), grid.Col(), movingKey_);
    }
    if (open && grid.Row() > 0) {
        Place(grid);
    }
    if (open) {
        Record(grid);
    }
}

void CostPanelEditor::StoreTyped() {
    if (storing_ || CostPanel().CostPanelUpdateFlag == -1 || !HoldsTypedText()) {
        return;
    }
    const ScopedValue storing(storing_, true);
    FlexGrid& grid = CostGridOfTab(tab_);
    // A way out: no key moved the editor.
    Commit(grid, CostPanelEditRow, CostPanelEditCol, 0);
    // The editor goes on from the stored cell, which a sort may have moved.
    KeepOnCell(grid);
    Record(grid);
}

void CostPanelEditor::Leave() {
    F_Timeline2Form& form = F_Timeline2();
    const Control* to = form.ActiveControl();
    const bool withinGrid =
        to == &form.Text2 || to == &form.Combo1 || to == &CostGridOfTab(OpenCostTab());
    if (!withinGrid) {
        StoreTyped();
    }
}

void CostPanelEditor::Forget() {
    ++round_;
}

void CostPanelEditor::Hide() {
    F_Timeline2Form& form = F_Timeline2();
    form.Combo1.SetVisible(false);
    form.Text2.SetVisible(false);
    tab_ = -1;
}

void CostPanelEditor::TakeKeyboard() {
    F_Timeline2Form& form = F_Timeline2();
    for (Control* editor :
         {static_cast<Control*>(&form.Text2), static_cast<Control*>(&form.Combo1)}) {
        if (editor->Visible()) {
            editor->SetFocus();
            return;
        }
    }
}

void CostPanelEditor::FollowLayout() {
    F_Timeline2Form& form = F_Timeline2();
    const TabControl& tabs = form.SSTab1;
    const FlexGrid& grid = CostGridOfTab(tabs.Tab());
    if (tab_ != tabs.Tab()) {
        // An editor left from another tab holds none of this grid's cells.
        Hide();
    } else if (form.Text2.Visible()) {
        form.Text2.SetLeft(tabs.Left() + grid.Left() + grid.CellLeft());
        TakeKeyboardInPanel(form.Text2);
        form.Combo1.SetVisible(false);
    } else if (form.Combo1.Visible()) {
        form.Combo1.SetWidth(grid.CellWidth());
        TakeKeyboardInPanel(form.Combo1);
        form.Text2.SetVisible(false);
    }
}

void CostPanelEditor::Choose() {
    const int tab = OpenCostTab();
    if (tab == CostTab::TaskResources) {
        AssignResourceFromDropDown(Task());
    } else if (tab == CostTab::TaskExpenditures) {
        AssignExpenditureFromDropDown(Task());
    } else {
        return;
    }
    ShowTaskCostSummary(task_);
}

// A right-click moves to no cell: what was typed is stored before rows can move. A left press
// leaves the store to the cell entry it leads to.
void CostPanelEditor::OfferRemoval(int tab, int button, int16_t row) {
    if (button == MouseButton::Right) {
        StoreTyped();
    }
    const bool removed = IsTaskTab(tab) ? OfferTaskItemRemoval(tab, Task(), button, row)
                                        : OfferProjectListDeletion(tab, button, row);
    if (removed) {
        Fill(tab, task_);
    }
}

void CostPanelEditor::Empty() {
    F_Timeline2Form& form = F_Timeline2();
    form.Combo1.SetText("");
    form.Text2.SetText("");
}

int16_t CostPanelEditor::Task() const {
    return NamesWhatItShows(CostTab::TaskResources) || NamesWhatItShows(CostTab::TaskExpenditures)
               ? task_
               : 0;
}

bool CostPanelEditor::Shows(int16_t task) const {
    return task == task_ &&
           NamesWhatItShows(OpenCostTab() == CostTab::TaskExpenditures ? CostTab::TaskExpenditures
                                                                       : CostTab::TaskResources);
}

bool CostPanelEditor::StandsOn(const FlexGrid& grid) const {
    return tab_ == CostTabOfGrid(grid) && grid.Row() == CostPanelEditRow &&
           grid.Col() == CostPanelEditCol;
}

bool CostPanelEditor::HoldsTypedText() const {
    F_Timeline2Form& form = F_Timeline2();
    return form.Picture7.Visible() && (form.Text2.Visible() || form.Combo1.Visible()) &&
           tab_ == OpenCostTab() && CostPanelEditRow > 0 && ShownEditorText() != placedText_;
}

bool CostPanelEditor::NamesWhatItShows(int tab) const {
    return filledIn_[static_cast<size_t>(tab)] == round_;
}

// The cell the editor stands on is stored when it lies on this grid and the grid still shows
// what it was filled from; otherwise row 0 stores nothing, and the grid's own step still runs.
void CostPanelEditor::Commit(FlexGrid& grid, int32_t newRow, int32_t newCol, int key) {
    const int tab = CostTabOfGrid(grid);
    const int32_t row = tab_ == tab && NamesWhatItShows(tab) ? CostPanelEditRow : 0;
    const int32_t col = CostPanelEditCol;
    switch (tab) {
        case CostTab::TaskResources:
            CommitTaskResourceCell(Task(), row, col, newRow, newCol);
            ShowTaskCostSummary(task_);
            break;
        case CostTab::TaskExpenditures:
            CommitTaskExpenditureCell(Task(), row, col, newRow, newCol);
            ShowTaskCostSummary(task_);
            break;
        case CostTab::ProjectResources:
            CommitProjectResourceCell(row, col, newRow, newCol, key);
            break;
        default:
            CommitProjectExpenditureCell(row, col, newRow, newCol, key);
            break;
    }
}

void CostPanelEditor::Place(FlexGrid& grid) {
    switch (CostTabOfGrid(grid)) {
        case CostTab::TaskResources:
            PlaceTaskResourceEditor();
            break;
        case CostTab::TaskExpenditures:
            PlaceTaskExpenditureEditor();
            break;
        case CostTab::ProjectResources:
            PlaceProjectResourceEditor();
            break;
        default:
            PlaceProjectExpenditureEditor();
            break;
    }
}

void CostPanelEditor::PlaceTaskResourceEditor() {
    PlaceTaskItemEditor(CostTab::TaskResources);
}

void CostPanelEditor::PlaceTaskExpenditureEditor() {
    PlaceTaskItemEditor(CostTab::TaskExpenditures);
}

void CostPanelEditor::PlaceProjectResourceEditor() {
    FlexGrid& grid = CostGridOfTab(CostTab::ProjectResources);
    PlaceText(grid, ListColumnAlignment(grid.Col()), false);
}

void CostPanelEditor::PlaceProjectExpenditureEditor() {
    FlexGrid& grid = CostGridOfTab(CostTab::CommonExpenditures);
    PlaceText(grid, ListColumnAlignment(grid.Col()), false);
}

// The drop-down over the name and usage columns, else the text box, locked over the rate.
void CostPanelEditor::PlaceTaskItemEditor(int tab) {
    FlexGrid& grid = CostGridOfTab(tab);
    const int col = grid.Col();
    if (!TaskColumnTakesList(tab, col)) {
        PlaceText(grid, Alignment::Center, TaskColumnLocked(tab, col));
        return;
    }
    F_Timeline2Form& form = F_Timeline2();
    form.Text2.SetVisible(false);
    PutOverCell(form.Text2, grid);
    ComboBox& editor = form.Combo1;
    editor.Move(form.Text2.Left(), form.Text2.Top(), form.Text2.Width(), editor.Height());
    editor.SetText(grid.Text());
    editor.SetFontBold(grid.CellFontBold());
    editor.SetSelStart(static_cast<int>(TrimTrailingBlanks(grid.Text()).size()));
    FillTaskDropDown(tab);
    editor.SetVisible(true);
    placedText_ = TrimBlanks(editor.Text());
    DoEvents();
    if (form.Picture7.Visible()) {
        TakeKeyboardInPanel(editor);
    }
}

void CostPanelEditor::Record(const FlexGrid& grid) {
    tab_ = CostTabOfGrid(grid);
    CostPanelEditRow = grid.Row();
    CostPanelEditCol = grid.Col();
}

void CostPanelEditor::PlaceText(FlexGrid& grid, Alignment alignment, bool locked) {
    F_Timeline2Form& form = F_Timeline2();
    TextBox& editor = form.Text2;
    ShowCellText(grid);
    editor.SetAlignment(alignment);
    editor.SetLocked(locked);
    editor.SetVisible(true);
    form.Combo1.SetVisible(false);
    TakeKeyboardInPanel(editor);
}

// The cell's text, trimmed and selected, in the text box over it.
void CostPanelEditor::ShowCellText(const FlexGrid& grid) {
    TextBox& editor = F_Timeline2().Text2;
    PutOverCell(editor, grid);
    const std::string text = TrimBlanks(grid.Text());
    editor.SetText(text);
    editor.SetSelStart(0);
    editor.SetSelLength(static_cast<int>(text.size()));
    placedText_ = text;
}

// The focus stays where it is: the editor was left by a way out, not by a move.
void CostPanelEditor::KeepOnCell(FlexGrid& grid) {
    if (F_Timeline2().Text2.Visible()) {
        ShowCellText(grid);
    } else {
        placedText_ = ShownEditorText();
    }
}

CostPanelEditor& CostEditor() {
    if (installedEditor == nullptr) {
        std::fputs("kestrovan: cost panel editor used before the program installed it\n", stderr);
        std::abort();
    }
    return *installedEditor;
}

CostEditorScope::CostEditorScope(CostPanelEditor& editor) : previous_(installedEditor) {
    installedEditor = &editor;
}

CostEditorScope::~CostEditorScope() {
    installedEditor = previous_;
}

}  // namespace kv
