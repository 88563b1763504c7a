/*
 * Ties each tab of the cost panel to its grid and column layout, and reads the editor laid over a
 * cell. Headers and widths come from one table per tab, so both must list their columns in the
 * same order. Cursor moves made by code run under the panel's shared update flag, which keeps the
 * cell-entry steps from answering them.
 */
#include "ui/costs/cost_grid_editors.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/fixed_text.h"
#include "forms/f_timeline2.h"
#include "platform/platform.h"
#include "ui/costs/cost_panel_state.h"

namespace kv {

namespace {

// Both markers are negative, so the test for a width of 0 or more skips them.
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
    // An index out of range is held to the first or last tab, here and in CostGridOfTab, so layout
    // and grid still match.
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
        // A column without a set width keeps the one it has, which is still counted here.
        if (col != rest) {
            others += grid.ColWidth(col);
        }
    }
    // With set columns of 500, 500 and 1000, a grid 8000 wide leaves 8000 - 2000 - 360 = 5640; one
    // 3000 wide would leave 640 and gets 1500.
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
    // The search stops at the last tab, so a grid that matches none counts as common expenditures.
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

void SelectCellQuietly(FlexGrid& grid, int row, int col) {
    int16_t& flag = CostPanel().CostPanelUpdateFlag;
    // The former value is put back, not 0, so a call made during an already quiet step leaves that
    // step quiet.
    const int16_t kept = flag;
    flag = -1;
    grid.SetRow(row);
    grid.SetCol(col);
    flag = kept;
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
