/*
 * Shows and edits the resources and expenditures of one task in two grids, through one set of
 * routines that a TaskItemKind steers; the public functions pick the kind and pass it on. An edit
 * reads the task's record, changes that copy and stores it straight away, so the record and not
 * the grid is what counts. Rows and list entries count from 1, and row i of a grid shows item i of
 * the record. CostPanelUpdateFlag is shared with the rest of the panel: it stands at -1 while code
 * moves the cursor, which keeps the cell-entry steps quiet.
 */
#include "ui/costs/task_item_grids.h"

#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_timeline2.h"
#include "model/costs/cost_arithmetic.h"
#include "model/costs/usage_units.h"
#include "model/tasks/project_list_upkeep.h"
#include "model/tasks/task_costs.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "records/cost_records.h"
#include "ui/costs/cost_changes.h"
#include "ui/costs/cost_grid_editors.h"
#include "ui/costs/cost_list_lines.h"
#include "ui/costs/cost_panel_state.h"
#include "ui/costs/task_resource_records.h"

namespace kv {

namespace {

constexpr int kQuantityCol = 1;
constexpr int kUsageCol = 2;
// FillUsageUnitDropDown and StoreItemCell both end their range here, so a unit added after this
// one has to move it.
constexpr int kLastUsageUnit = kUsageHoursPerWeek;

// What tells the task's resource grid from its expenditure grid.
struct TaskItemKind {
    bool resources;
    FlexGrid& grid;
    // Name and rate sit one column further right in the resource grid, where the usage column
    // comes between quantity and name: 3 and 4 against 2 and 3.
    int nameCol;
    int rateCol;
    const char* noun;  // "Resource" or "Expenditure"
};

TaskItemKind TaskResourceGrid() {
    return {true, F_Timeline2().MSFlexGrid2, 3, 4, "Resource"};
}

TaskItemKind TaskExpenditureGrid() {
    return {false, F_Timeline2().MSFlexGrid4, 2, 3, "Expenditure"};
}

TaskItemKind TaskKindOfTab(int tab) {
    return tab == CostTab::TaskExpenditures ? TaskExpenditureGrid() : TaskResourceGrid();
}

bool IsTask(int16_t task) {
    return task >= 1 && task <= Shared().TaskCount;
}

// Loops and row tests take the count from here rather than from the record's own fields, so they
// agree on which rows are items.
int ItemCount(const TaskResourceRecord& record, bool resources) {
    return UsableItemCount(resources ? record.NResources : record.NExpenditures);
}

CostItem& ItemOf(TaskResourceRecord& record, bool resources, int i) {
    return resources ? record.Resources[i] : record.Expenditures[i];
}

// A resource's quantity lives in UsageValue beside the item, an expenditure's in the item's own
// Amount. Replacing a whole expenditure item therefore replaces its quantity too.
float QuantityOf(TaskResourceRecord& record, bool resources, int i) {
    return resources ? record.UsageValue[i] : record.Expenditures[i].Amount;
}

void SetQuantity(TaskResourceRecord& record, bool resources, int i, float quantity) {
    if (resources) {
        record.UsageValue[i] = quantity;
    } else {
        record.Expenditures[i].Amount = quantity;
    }
}

void RemoveItem(TaskResourceRecord& record, bool resources, int i) {
    if (resources) {
        RemoveTaskResource(record, i);
    } else {
        RemoveTaskExpenditure(record, i);
    }
}

// The item's row of the task's record removed, the record written; a row past its items
// removes nothing.
void DeleteTaskItemRow(const TaskItemKind& kind, int16_t task, int row) {
    TaskResourceRecord record = ReadTaskResources(task);
    // Row 0 is the header and the new-entry row is count + 1: with three items, rows 1 to 3 pass
    // and row 4 returns before anything is written.
    if (row < 1 || row > ItemCount(record, kind.resources)) {
        return;
    }
    RemoveItem(record, kind.resources, row);
    StoreTaskResources(task, record);
}

void DeleteRowOf(const TaskItemKind& kind, int16_t task, int row) {
    (kind.resources ? DeleteTaskResourceRow : DeleteTaskExpenditureRow)(task,
                                                                        static_cast<int16_t>(row));
}

// Expects i to be an item of the record and a row the grid has; neither is checked here.
void ShowItemRow(const TaskItemKind& kind, TaskResourceRecord& record, int i) {
    FlexGrid& grid = kind.grid;
    CostItem& item = ItemOf(record, kind.resources, i);
    grid.SetTextMatrix(i, 0, NumberTextTrimmed(i));
    WriteGridCell(grid, i, kQuantityCol,
                  RightAlignText(NumberTextTrimmed(QuantityOf(record, kind.resources, i)), 5),
                  GridAlignment::RightCenter);
    if (kind.resources) {
        WriteGridCell(grid, i, kUsageCol, UsageUnitWord(record.UsageUnit[i]),
                      GridAlignment::RightCenter);
    }
    WriteGridCell(grid, i, kind.nameCol, TrimBlanks(item.Name), GridAlignment::LeftCenter);
    WriteGridCell(grid, i, kind.rateCol, MoneyWithSymbol(item.Rate), GridAlignment::RightCenter);
}

// The cursor ends on row 1's first column with the cell-entry steps quiet: the fill stores no
// cell.
void FillTaskGrid(const TaskItemKind& kind, int16_t task) {
    // A reference, so the assignments below change the panel's own flag. The earlier value is put
    // back at the end, so a caller that already holds the flag at -1 keeps it.
    int16_t& flag = CostPanel().CostPanelUpdateFlag;
    const int16_t kept = flag;
    flag = -1;
    FlexGrid& grid = kind.grid;
    grid.Clear();
    WriteCostGridHeaders(kind.resources ? CostTab::TaskResources : CostTab::TaskExpenditures);
    if (IsTask(task)) {
        TaskResourceRecord record = ReadTaskResources(task);
        // Items past the grid's last row stay in the record but are not shown: with 10 rows,
        // header included, items 1 to 9 appear.
        for (int i = 1; i <= ItemCount(record, kind.resources) && i < grid.Rows(); ++i) {
            ShowItemRow(kind, record, i);
        }
    }
    grid.SetCol(kQuantityCol);
    grid.SetRow(1);
    flag = kept;
}

// Units are added in numeric order, so unit u sits at list index u - 1, and StoreItemCell turns
// the index back with + 1. A cell text that matches no unit word leaves nothing selected.
void FillUsageUnitDropDown(const std::string& cellText) {
    ComboBox& editor = F_Timeline2().Combo1;
    editor.Clear();
    editor.SetText("");
    const std::string shown = TrimBlanks(cellText);
    int match = -1;
    for (int unit = kUsageFullTime; unit <= kLastUsageUnit; ++unit) {
        editor.AddItem(UsageUnitWord(unit));
        if (UsageUnitWord(unit) == shown) {
            match = unit - 1;
        }
    }
    editor.SetListIndex(match);
}

void FillNameDropDown(const TaskItemKind& kind) {
    SharedState& shared = Shared();
    ComboBox& editor = F_Timeline2().Combo1;
    const std::vector<CostItem>& list =
        kind.resources ? shared.ProjectResources : shared.CommonExpenditures;
    const int count = kind.resources ? shared.ResourceCount : shared.CommonExpenditureCount;
    const std::string cell = kind.grid.Text();
    editor.Clear();
    editor.SetText("");
    int match = -1;
    for (int k = 1; k <= count && k < static_cast<int>(list.size()); ++k) {
        editor.AddItem(TrimBlanks(list[k].Name));
        // The first match wins when two entries bear the same name. The list counts from 1 and the
        // drop-down from 0, so entry 2 is selected as index 1.
        if (match < 0 && SameItemName(list[k].Name, cell)) {
            match = k - 1;
        }
    }
    // Selecting fires Click, which takes the list entry for the item named.
    editor.SetListIndex(match);
}

// Stores the edited cell of an item into the record; the cursor stands on the cell.
void StoreItemCell(const TaskItemKind& kind, TaskResourceRecord& record, int row, int col) {
    F_Timeline2Form& form = F_Timeline2();
    FlexGrid& grid = kind.grid;
    if (col == kQuantityCol) {
        const float quantity = QuantityAsSingle(LeadingNumber(form.Text2.Text()));
        SetQuantity(record, kind.resources, row, quantity);
        // The cell shows the quantity after its conversion to single, so the grid and the record
        // agree on what was kept.
        grid.SetTextMatrix(row, col, NumberTextTrimmed(quantity));
    } else if (kind.resources && col == kUsageCol) {
        // Index 2 is unit 3. No selection gives -1 + 1 = 0, and a result outside the range tested
        // below is stored as full time.
        const int unit = form.Combo1.ListIndex() + 1;
        record.UsageUnit[row] =
            unit >= kUsagePercent && unit <= kLastUsageUnit ? unit : kUsageFullTime;
        grid.SetTextMatrix(row, col, TrimBlanks(form.Combo1.Text()));
    } else if (col == kind.nameCol) {
        const std::string name = TrimBlanks(form.Combo1.Text());
        // The record holds the name at the width kNameWidth, while the cell gets it trimmed; code
        // that shows a name from the record trims it again.
        ItemOf(record, kind.resources, row).Name = FixedLineText(name, CostItem::kNameWidth);
        grid.SetTextMatrix(row, col, name);
    }
}

// Runs as the cursor leaves (row, col) for (newRow, newCol). An emptied editor on an item's row
// asks to delete the whole item, whichever column it was in; other text is stored for that cell. A
// task out of range, row 0 on either side or a row past the items stores nothing, yet the new cell
// is still selected.
void CommitTaskCell(const TaskItemKind& kind, int16_t task, int32_t row, int32_t col,
                    int32_t newRow, int32_t newCol) {
    CostPanelState& panel = CostPanel();
    FlexGrid& grid = kind.grid;
    if (IsTask(task) && row != 0 && newRow != 0) {
        TaskResourceRecord record = ReadTaskResources(task);
        const int count = ItemCount(record, kind.resources);
        const bool isItem = row >= 1 && row <= count;
        if (isItem && ShownEditorText().empty()) {
            const std::string name = TrimBlanks(ItemOf(record, kind.resources, row).Name);
            // Any answer but Yes writes neither the record nor the cell, so the item keeps its old
            // value.
            if (ShowMessage(std::string("Delete ") + kind.noun + " '" + name + "' ?",
                            buttons::kYesNo, "Delete?") == answer::kYes) {
                // The delete works on its own copy of the record, so the one read above is stale
                // from here on and must not be stored. The refill reads the record anew and
                // renumbers the rows.
                DeleteRowOf(kind, task, row);
                FillTaskGrid(kind, task);
            }
        } else {
            // Raised before the cursor goes back to the cell being left, because setting Row and
            // Col would otherwise count as entering a cell.
            panel.CostPanelUpdateFlag = -1;
            if (isItem) {
                grid.SetRow(row);
                grid.SetCol(col);
                StoreItemCell(kind, record, row, col);
                StoreTaskResources(task, record);
            }
        }
    }
    SelectCellQuietly(grid, newRow, newCol);
    // Set to 0 rather than to an earlier value: a commit ends with the cell-entry steps live, even
    // if the flag was raised when it began.
    panel.CostPanelUpdateFlag = 0;
}

// The row decides the outcome: on an item the pick replaces it, past the items it appends. With 3
// items, a pick on row 4 or on row 6 both make item 4, so the items have no gaps.
void AssignFromDropDown(const TaskItemKind& kind, int16_t task) {
    SharedState& shared = Shared();
    ComboBox& editor = F_Timeline2().Combo1;
    CostPanelState& panel = CostPanel();
    if (!IsTask(task) || editor.ListIndex() < 0) {
        return;
    }
    const int16_t kept = panel.CostPanelUpdateFlag;
    panel.CostPanelUpdateFlag = -1;
    FlexGrid& grid = kind.grid;
    const int row = grid.Row();
    const int k = editor.ListIndex() + 1;
    const std::vector<CostItem>& list =
        kind.resources ? shared.ProjectResources : shared.CommonExpenditures;
    const int listCount = kind.resources ? shared.ResourceCount : shared.CommonExpenditureCount;
    TaskResourceRecord record = ReadTaskResources(task);
    const int count = ItemCount(record, kind.resources);
    // Refuses before the record changes if the cursor is outside the name column (the same
    // drop-down serves the usage units), if the index lies past the list, or if a new item would
    // have no grid row: with 10 rows and 9 items, 9 + 1 >= 10 refuses a tenth.
    if (grid.Col() != kind.nameCol || k > listCount || (row > count && count + 1 >= grid.Rows())) {
        panel.CostPanelUpdateFlag = kept;
        return;
    }
    const CostItem& entry = list[k];
    if (row > count) {
        const int n = count + 1;
        if (kind.resources) {
            record.NResources = static_cast<int16_t>(n);
            record.Resources[n] = entry;
            // Usage lives in arrays beside the item, which copying the entry does not touch, so
            // whatever stood at index n is overwritten with one full-time unit.
            record.UsageFactor[n] = 1;
            record.UsageValue[n] = 1;
            record.UsageUnit[n] = kUsageFullTime;
        } else {
            record.NExpenditures = static_cast<int16_t>(n);
            record.Expenditures[n] = entry;
            record.Expenditures[n].Amount = 1;
        }
        StoreTaskResources(task, record);
        ShowItemRow(kind, record, n);
    } else {
        CostItem& item = ItemOf(record, kind.resources, row);
        // The copy overwrites Amount, which is an expenditure's quantity, so it is carried across:
        // an expenditure of 5 stays at 5 under its new name and rate. A resource's quantity is in
        // UsageValue and needs no such care.
        const float quantity = item.Amount;
        item = entry;
        if (!kind.resources) {
            item.Amount = quantity;
        }
        StoreTaskResources(task, record);
        // The name cell is not written here; the editor holds the name, and StoreItemCell puts it
        // in the cell when the cell is left.
        grid.SetTextMatrix(row, kind.rateCol, MoneyWithSymbol(item.Rate));
    }
    grid.SetCol(kind.nameCol);
    panel.CostPanelUpdateFlag = kept;
}

}  // namespace

void FillTaskResourceGrid(int16_t task) {
    FillTaskGrid(TaskResourceGrid(), task);
}

void FillTaskExpenditureGrid(int16_t task) {
    FillTaskGrid(TaskExpenditureGrid(), task);
}

bool TaskColumnTakesList(int tab, int col) {
    const TaskItemKind kind = TaskKindOfTab(tab);
    return col == kind.nameCol || (kind.resources && col == kUsageCol);
}

bool TaskColumnLocked(int tab, int col) {
    return col == TaskKindOfTab(tab).rateCol;
}

void FillResourceDropDown() {
    FillNameDropDown(TaskResourceGrid());
}

void FillExpenditureDropDown() {
    FillNameDropDown(TaskExpenditureGrid());
}

void FillTaskDropDown(int tab) {
    const TaskItemKind kind = TaskKindOfTab(tab);
    // Any column other than the name column gets the usage units, so TaskColumnTakesList should
    // have approved the column first.
    if (kind.grid.Col() != kind.nameCol) {
        FillUsageUnitDropDown(kind.grid.Text());
    } else if (kind.resources) {
        FillResourceDropDown();
    } else {
        FillExpenditureDropDown();
    }
}

void CommitTaskResourceCell(int16_t task, int32_t row, int32_t col, int32_t newRow,
                            int32_t newCol) {
    CommitTaskCell(TaskResourceGrid(), task, row, col, newRow, newCol);
    // Comes after the commit, so that a new quantity or unit is already in the record.
    ComputeUsageFactors(task);
}

void CommitTaskExpenditureCell(int16_t task, int32_t row, int32_t col, int32_t newRow,
                               int32_t newCol) {
    CommitTaskCell(TaskExpenditureGrid(), task, row, col, newRow, newCol);
}

void AssignResourceFromDropDown(int16_t task) {
    AssignFromDropDown(TaskResourceGrid(), task);
}

void AssignExpenditureFromDropDown(int16_t task) {
    AssignFromDropDown(TaskExpenditureGrid(), task);
}

void DeleteTaskResourceRow(int16_t task, int16_t row) {
    DeleteTaskItemRow(TaskResourceGrid(), task, row);
}

void DeleteTaskExpenditureRow(int16_t task, int16_t row) {
    DeleteTaskItemRow(TaskExpenditureGrid(), task, row);
}

bool OfferTaskItemRemoval(int tab, int16_t task, int button, int16_t row) {
    const TaskItemKind kind = TaskKindOfTab(tab);
    if (!IsTask(task) || button != MouseButton::Right) {
        return false;
    }
    TaskResourceRecord record = ReadTaskResources(task);
    if (row < 1 || row > ItemCount(record, kind.resources)) {
        return false;
    }
    const std::string name = TrimBlanks(ItemOf(record, kind.resources, row).Name);
    if (ShowMessage("Delete " + ToLowerAscii(kind.noun) + " " + name + " from this task?",
                    buttons::kYesNo, "") != answer::kYes) {
        return false;
    }
    // Changes the record only. The grid is not refilled here, and the result true tells the caller
    // that its rows are out of date.
    DeleteRowOf(kind, task, row);
    return true;
}

}  // namespace kv
