#include "ui/costs/cost_grid_editors.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "platform/platform.h"
#include "ui/costs/cost_panel.h"
#include "ui/costs/cost_panel_state.h"

namespace kv {

namespace {

// The editors lie on the panel, the grids on the tab control: a cell's place on the panel.
void PutOverCell(Control& editor, const FlexGrid& grid) {
    const TabControl& tabs = F_Timeline2().SSTab1;
    editor.Move(tabs.Left() + grid.Left() + grid.CellLeft(),
                tabs.Top() + grid.Top() + grid.CellTop(), std::max(0, grid.CellWidth()),
                grid.CellHeight());
}

// The cell's text, trimmed and selected, in the text editor over it.
void ShowCellText(TextBox& editor, const FlexGrid& grid) {
    PutOverCell(editor, grid);
    const std::string text = TrimBlanks(grid.Text());
    editor.SetText(text);
    editor.SetSelStart(0);
    editor.SetSelLength(static_cast<int>(text.size()));
    CostPanel().PlacedEditorText = text;
}

constexpr int kRestColumn = -1;
constexpr int kWidthNotSet = -2;
// What the grids keep clear of the name column beside their fixed columns.
constexpr int kGridEdge = 360;
// The description column keeps room for a name; a grid too narrow for it scrolls.
constexpr int kLeastDescriptionWidth = 1500;

struct GridColumns {
    std::vector<const char*> headers;
    std::vector<int> widths;
};

const GridColumns& ColumnsOfTab(int tab) {
    static const GridColumns columns[] = {
        {{"", "Qty", "Usage", "Description", "Cost/Hr"},
         {500, 500, 1000, kRestColumn, kWidthNotSet}},
        {{"", "Qty", "Description", "Cost/Each"}, {500, 500, kRestColumn, 1000}},
        {{"", "Description", "Cost/Hr", "Max"}, {500, kRestColumn, 1000, 1000}},
        {{"", "Description", "Cost/Each"}, {500, kRestColumn, 1000}},
    };
    return columns[std::clamp(tab, 0, 3)];
}

}  // namespace

void WriteCostGridHeaders(int tab) {
    FlexGrid& grid = CostGridOfTab(tab);
    const GridColumns& columns = ColumnsOfTab(tab);
    for (size_t col = 0; col < columns.headers.size(); ++col) {
        grid.SetTextMatrix(0, static_cast<int>(col), columns.headers[col]);
    }
}

void SetCostGridColumnWidths(int tab) {
    FlexGrid& grid = CostGridOfTab(tab);
    const std::vector<int>& widths = ColumnsOfTab(tab).widths;
    const auto rest =
        static_cast<int>(std::find(widths.begin(), widths.end(), kRestColumn) - widths.begin());
    double others = 0;
    for (int col = 0; col < static_cast<int>(widths.size()); ++col) {
        if (widths[col] >= 0) {
            grid.SetColWidth(col, widths[col]);
        }
        if (col != rest) {
            others += grid.ColWidth(col);
        }
    }
    grid.SetColWidth(rest,
                     std::max(kLeastDescriptionWidth,
                              static_cast<int>(std::lround(grid.Width() - others - kGridEdge))));
}

FlexGrid& CostGridOfTab(int tab) {
    F_Timeline2Form& form = F_Timeline2();
    FlexGrid* grids[] = {&form.MSFlexGrid2, &form.MSFlexGrid4, &form.MSFlexGrid3,
                         &form.MSFlexGrid5};
    return *grids[std::clamp(tab, 0, 3)];
}

int CostTabOfGrid(const FlexGrid& grid) {
    int tab = CostTab::TaskResources;
    while (tab < CostTab::CommonExpenditures && &CostGridOfTab(tab) != &grid) {
        ++tab;
    }
    return tab;
}

int OpenCostTab() {
    return F_Timeline2().SSTab1.Tab();
}

bool IsOpenCostGrid(const FlexGrid& grid) {
    return &CostGridOfTab(OpenCostTab()) == &grid;
}

void RecordEditedCell(const FlexGrid& grid) {
    CostPanelState& panel = CostPanel();
    panel.CostPanelEditTab = static_cast<int16_t>(CostTabOfGrid(grid));
    panel.CostPanelEditRow = grid.Row();
    panel.CostPanelEditCol = grid.Col();
}

void ResetEditedCell(const FlexGrid& grid, int col) {
    CostPanelState& panel = CostPanel();
    panel.CostPanelEditTab = static_cast<int16_t>(CostTabOfGrid(grid));
    panel.CostPanelEditRow = 0;
    panel.CostPanelEditCol = col;
}

bool IsEditedCell(const FlexGrid& grid) {
    const CostPanelState& panel = CostPanel();
    return panel.CostPanelEditTab == CostTabOfGrid(grid) && grid.Row() == panel.CostPanelEditRow &&
           grid.Col() == panel.CostPanelEditCol;
}

int32_t EditedRowOf(const FlexGrid& grid) {
    const CostPanelState& panel = CostPanel();
    return panel.CostPanelEditTab == CostTabOfGrid(grid) ? panel.CostPanelEditRow : 0;
}

void SelectCellQuietly(FlexGrid& grid, int row, int col) {
    int16_t& flag = CostPanel().CostPanelUpdateFlag;
    const int16_t kept = flag;
    flag = -1;
    grid.SetRow(row);
    grid.SetCol(col);
    flag = kept;
}

void PlaceTextEditor(FlexGrid& grid, Alignment alignment, bool locked) {
    F_Timeline2Form& form = F_Timeline2();
    TextBox& editor = form.Text2;
    ShowCellText(editor, grid);
    editor.SetAlignment(alignment);
    editor.SetLocked(locked);
    editor.SetVisible(true);
    form.Combo1.SetVisible(false);
    editor.SetFocus();
}

void PlaceListEditor(FlexGrid& grid) {
    F_Timeline2Form& form = F_Timeline2();
    form.Text2.SetVisible(false);
    PutOverCell(form.Text2, grid);
    ComboBox& editor = form.Combo1;
    editor.Move(form.Text2.Left(), form.Text2.Top(), form.Text2.Width(), editor.Height());
    editor.SetText(grid.Text());
    editor.SetFontBold(grid.CellFontBold());
    editor.SetSelStart(static_cast<int>(TrimTrailingBlanks(grid.Text()).size()));
}

void ShowListEditor() {
    F_Timeline2Form& form = F_Timeline2();
    form.Combo1.SetVisible(true);
    CostPanel().PlacedEditorText = TrimBlanks(form.Combo1.Text());
    DoEvents();
    if (form.Picture7.Visible()) {
        form.Combo1.SetFocus();
    }
}

void HideCostEditors() {
    F_Timeline2Form& form = F_Timeline2();
    form.Combo1.SetVisible(false);
    form.Text2.SetVisible(false);
    CostPanel().CostPanelEditTab = -1;
}

void KeepEditorOnCell(FlexGrid& grid) {
    TextBox& editor = F_Timeline2().Text2;
    if (editor.Visible()) {
        ShowCellText(editor, grid);
    } else {
        CostPanel().PlacedEditorText = ShownEditorText();
    }
}

std::string ShownEditorText() {
    F_Timeline2Form& form = F_Timeline2();
    if (form.Combo1.Visible()) {
        return TrimBlanks(form.Combo1.Text());
    }
    if (form.Text2.Visible()) {
        return TrimBlanks(form.Text2.Text());
    }
    return {};
}

}  // namespace kv
