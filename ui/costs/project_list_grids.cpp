#include "ui/costs/project_list_grids.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "base/scoped_value.h"
#include "forms/f_timeline2.h"
#include "model/costs/cost_arithmetic.h"
#include "model/costs/money_text.h"
#include "model/tasks/project_list_upkeep.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "records/cost_records.h"
#include "ui/costs/cost_changes.h"
#include "ui/costs/cost_grid_editors.h"
#include "ui/costs/cost_list_lines.h"
#include "ui/costs/cost_panel_state.h"

namespace kv {

namespace {

constexpr int kNameCol = 1;
constexpr int kCostCol = 2;
constexpr int kMaxCol = 3;

// What tells the project resource list from the common expenditure list.
struct ProjectListKind {
    bool resources;
    FlexGrid& grid;
    int16_t tab;
    std::vector<CostItem>& list;
    int16_t& count;
    int16_t capacity;
    int16_t& sortRunning;
    std::string& added;
    const char* noun;       // "Resource" or "Expenditure"
    const char* plural;     // "Resources" or "Expenditures"
    const char* nameInUse;  // how the duplicate-name message begins
};

ProjectListKind ResourceListGrid() {
    SharedState& shared = Shared();
    return {true,
            F_Timeline2().MSFlexGrid3,
            CostTab::ProjectResources,
            shared.ProjectResources,
            shared.ResourceCount,
            shared.MaxResources,
            CostPanel().ResourceSortRunning,
            CostPanel().AddedResource,
            "Resource",
            "Resources",
            "Resource Name '"};
}

ProjectListKind ExpenditureListGrid() {
    SharedState& shared = Shared();
    return {false,
            F_Timeline2().MSFlexGrid5,
            CostTab::CommonExpenditures,
            shared.CommonExpenditures,
            shared.CommonExpenditureCount,
            shared.MaxCommonExpenditures,
            CostPanel().ExpenditureSortRunning,
            CostPanel().AddedExpenditure,
            "Expenditure",
            "Expenditures",
            "Expendituree Name '"};
}

// The count as far as the list and its grid hold entries.
int UsedGridCount(const ProjectListKind& kind) {
    const int room = std::min(static_cast<int>(kind.list.size()), kind.grid.Rows()) - 1;
    return std::clamp<int>(kind.count, 0, room);
}

// A typed name as the list keeps it, so a longer name is in use when its cut is.
std::string KeptName(const std::string& typed) {
    return TrimBlanks(FixedText(TrimBlanks(typed), CostItem::kNameWidth));
}

std::string NameKey(std::string_view name) {
    return ToLowerAscii(TrimBlanks(name));
}

// The first entry of the name (trimmed, any case) other than `except`, or 0.
int FindEntry(const ProjectListKind& kind, std::string_view name, int except = 0) {
    const std::string key = NameKey(name);
    for (int r = 1; r <= UsedGridCount(kind); ++r) {
        if (r != except && NameKey(kind.list[r].Name) == key) {
            return r;
        }
    }
    return 0;
}

void ShowEntryRow(const ProjectListKind& kind, int row, const std::string& cost) {
    const CostItem& entry = kind.list[row];
    WriteGridCell(kind.grid, row, 0, NumberTextTrimmed(row), GridAlignment::RightTop);
    WriteGridCell(kind.grid, row, kNameCol, TrimBlanks(entry.Name), GridAlignment::LeftTop);
    WriteGridCell(kind.grid, row, kCostCol, cost, GridAlignment::RightTop);
    if (kind.resources) {
        WriteGridCell(kind.grid, row, kMaxCol, NumberTextTrimmed(entry.Amount),
                      GridAlignment::RightTop);
    }
}

ProjectListKind ListKindOfTab(int tab) {
    return tab == CostTab::CommonExpenditures ? ExpenditureListGrid() : ResourceListGrid();
}

bool ComesBefore(const CostItem& a, const CostItem& b) {
    return NameKey(a.Name) < NameKey(b.Name);
}

bool InNameOrder(const ProjectListKind& kind) {
    const auto first = kind.list.begin() + 1;
    return std::is_sorted(first, first + UsedGridCount(kind), ComesBefore);
}

// Stable: entries of one name keep their order, so the first of a name stays the first.
void SortEntries(const ProjectListKind& kind) {
    const auto first = kind.list.begin() + 1;
    std::stable_sort(first, first + UsedGridCount(kind), ComesBefore);
}

// The cursor ends on row 1's name with the cell-entry steps quiet: the fill stores no cell. A
// list left out of name order (an import adds at its end) is sorted as a commit sorts it, after
// its tasks' items are brought up to it; a list in order walks no task.
void FillListGrid(const ProjectListKind& kind) {
    CostPanelState& panel = CostPanel();
    FlexGrid& grid = kind.grid;
    const int16_t kept = panel.CostPanelUpdateFlag;
    panel.CostPanelUpdateFlag = -1;
    kind.added.clear();
    if (!InNameOrder(kind)) {
        SyncTaskItemsWithProjectLists();
        SortEntries(kind);
    }
    grid.Clear();
    WriteCostGridHeaders(kind.tab);
    const int count = UsedGridCount(kind);
    for (int row = 1; row <= count; ++row) {
        ShowEntryRow(kind, row, MoneyWithSymbol(kind.list[row].Rate));
    }
    grid.SetCol(kNameCol);
    grid.SetRow(1);
    panel.CostPanelUpdateFlag = kept;
}

void SortList(const ProjectListKind& kind) {
    CostPanelState& panel = CostPanel();
    FlexGrid& grid = kind.grid;
    kind.sortRunning = -1;
    const int16_t kept = panel.CostPanelUpdateFlag;
    const int count = UsedGridCount(kind);
    // The editor's cell keeps what it shows: an entry's cell follows the entry, a cell below
    // the last entry stays where it is, and the column is the one the user moved to.
    const int col = grid.Col();
    int keptRow = 0;
    std::string followed;
    if (F_Timeline2().Picture7.Visible() && OpenCostTab() == kind.tab && grid.Row() >= 1) {
        keptRow = grid.Row();
        if (keptRow <= count) {
            followed = NameKey(kind.list[keptRow].Name);
        }
    }
    if (!InNameOrder(kind)) {
        SortEntries(kind);
        panel.CostPanelUpdateFlag = -1;
        FillListGrid(kind);
        panel.CostPanelUpdateFlag = 0;
        if (const int row = followed.empty() ? keptRow : FindEntry(kind, followed); row > 0) {
            SelectCellQuietly(grid, row, col);
        }
    }
    panel.CostPanelUpdateFlag = kept;
    kind.sortRunning = 0;
}

void RenameEntry(const ProjectListKind& kind, int row, const std::string& name) {
    CostItem& entry = kind.list[row];
    FlexGrid& grid = kind.grid;
    if (TrimBlanks(entry.Name) == name) {
        return;
    }
    if (!SameItemName(entry.Name, name)) {
        if (FindEntry(kind, name, row) > 0) {
            ShowMessage(
                std::string(kind.nameInUse) + name + "' Is Already In Use.\r\nSelect Another Name.",
                buttons::kOkOnly, "Error");
            grid.SetTextMatrix(row, kNameCol, TrimBlanks(entry.Name));
            return;
        }
        if (kind.resources) {
            RenameResourceInTasks(TrimBlanks(entry.Name), name);
        } else {
            RenameExpenditureInTasks(TrimBlanks(entry.Name), name);
        }
    }
    entry.Name = FixedLineText(name, CostItem::kNameWidth);
    grid.SetTextMatrix(row, kNameCol, name);
    MarkProjectChanged();
}

void CopyEntriesToTasks(const ProjectListKind& kind) {
    if (kind.resources) {
        CopyResourceEntriesToTasks();
    } else {
        CopyExpenditureEntriesToTasks();
    }
    MarkProjectChanged();
}

// Stores the edited cell of entry `row`; the cursor stands on the cell.
void StoreEntryCell(const ProjectListKind& kind, int row, int col, const std::string& typed) {
    CostItem& entry = kind.list[row];
    FlexGrid& grid = kind.grid;
    const std::string name = TrimBlanks(typed);
    if (col == kNameCol) {
        RenameEntry(kind, row, KeptName(typed));
    } else if (col == kCostCol) {
        const Money rate = ParseShownMoney(name, Shared().Options.Currency);
        const bool changed = !(rate == entry.Rate);
        entry.Rate = rate;
        if (changed) {
            CopyEntriesToTasks(kind);
        }
        grid.SetTextMatrix(row, col, MoneyWithSymbol(rate));
    } else if (col == kMaxCol && kind.resources) {
        // Text that is no number keeps the Max.
        const float typedMax = ClampResourceMax(typed);
        const float max = typedMax == 0 ? entry.Amount : typedMax;
        const bool changed = max != entry.Amount;
        entry.Amount = max;
        if (changed) {
            CopyEntriesToTasks(kind);
        }
        grid.SetTextMatrix(row, col, NumberTextTrimmed(max));
    }
}

// A name typed below the last entry adds one; returns the name added, or nothing.
std::string AddEntry(const ProjectListKind& kind, int col, const std::string& typed) {
    F_Timeline2Form& form = F_Timeline2();
    const std::string name = KeptName(typed);
    if (col != kNameCol) {
        form.Text2.SetText("");
        return {};
    }
    if (name.empty()) {
        return {};
    }
    if (kind.count >= kind.capacity) {
        ShowMessage(std::string("Cannot Add More ") + kind.plural +
                        ".\r\nThe list is already at the maximum allowed; " +
                        NumberTextTrimmed(kind.capacity),
                    buttons::kOkOnly, "Notice");
        return {};
    }
    if (FindEntry(kind, name) > 0) {
        ShowMessage(
            std::string(kind.nameInUse) + name + "' Is Already In Use.\r\nSelect Another Name.",
            buttons::kOkOnly, "Error");
        return {};
    }
    ++kind.count;
    CostItem& entry = kind.list[kind.count];
    entry.Name = FixedLineText(name, CostItem::kNameWidth);
    entry.Rate = {1, 0};
    if (kind.resources) {
        entry.Amount = 1;
    }
    ShowEntryRow(kind, kind.count, "1.00");
    MarkProjectChanged();
    return name;
}

void DeleteEntry(const ProjectListKind& kind, int row) {
    if (kind.resources) {
        DeleteProjectResource(static_cast<int16_t>(row));
    } else {
        DeleteProjectExpenditure(static_cast<int16_t>(row));
    }
    MarkProjectChanged();
    FillListGrid(kind);
}

// The row below the last entry, or the last row of a full list.
int FirstEmptyRow(const ProjectListKind& kind) {
    return std::min(UsedGridCount(kind) + 1, kind.grid.Rows() - 1);
}

// The entry of the name under the cursor, which stays the one just added while the editor is on
// its row.
void KeepAddedIfCurrent(const ProjectListKind& kind, const std::string& key) {
    const int row = kind.grid.Row();
    const bool current = !key.empty() && row >= 1 && row <= UsedGridCount(kind) &&
                         NameKey(kind.list[row].Name) == key;
    kind.added = current ? key : std::string();
}

// What a store tells the choice of the editor's next cell.
struct StoredListCell {
    bool addedNow = false;
    // The cell left lay on the entry added before.
    bool onAdded = false;
    // The entry just added, by name (trimmed, lower-cased): the one added now, or the one the
    // cell left lay on under its stored name; empty when none.
    std::string added;
};

// A cell the user emptied; a name that was blank already was not emptied.
bool EmptiedByUser(const ProjectListKind& kind, int row, int col, const std::string& typed) {
    return TrimBlanks(typed).empty() &&
           !(col == kNameCol && TrimBlanks(kind.list[row].Name).empty());
}

// A name typed below the last entry adds one, an emptied cell deletes its entry once the user
// agrees, and any other text is stored in its entry; the tasks' items follow the list.
StoredListCell StoreListCell(const ProjectListKind& kind, int32_t row, int32_t col) {
    const std::string typed = F_Timeline2().Text2.Text();
    const bool onAdded =
        row <= kind.count && !kind.added.empty() && NameKey(kind.list[row].Name) == kind.added;
    StoredListCell stored{false, onAdded, onAdded ? kind.added : std::string()};
    const ScopedValue quiet(CostPanel().CostPanelUpdateFlag, int16_t{-1});
    if (row > kind.count) {
        stored.added = NameKey(AddEntry(kind, col, typed));
        stored.addedNow = !stored.added.empty();
    } else if (EmptiedByUser(kind, row, col, typed)) {
        const std::string name = TrimBlanks(kind.list[row].Name);
        if (ShowMessage(std::string("Delete ") + kind.noun + " '" + name + "' ?", buttons::kYesNo,
                        "Delete?") != answer::kNo) {
            DeleteEntry(kind, row);
        }
    } else {
        kind.grid.SetRow(row);
        kind.grid.SetCol(col);
        StoreEntryCell(kind, row, col, typed);
        if (onAdded) {
            stored.added = NameKey(kind.list[row].Name);
        }
    }
    SyncTaskItemsWithProjectLists();
    return stored;
}

// Enter or Down after a name added, and Enter on any cell of the entry just added, go to the
// first empty row's name, so the next name typed adds the next entry; Tab goes on to the new
// entry's next cell. A click, Up or a way out goes to the cell aimed at: the entry there is
// followed through the sort, and an empty row the new entry took gives way to the next.
void MoveListEditor(const ProjectListKind& kind, const StoredListCell& stored, int32_t newRow,
                    int32_t newCol, int key) {
    FlexGrid& grid = kind.grid;
    if (stored.addedNow && newRow == kind.count) {
        newRow = FirstEmptyRow(kind);
    }
    SelectCellQuietly(grid, newRow, newCol);
    SortList(kind);
    const int addedRow = stored.addedNow ? FindEntry(kind, stored.added) : 0;
    const bool toFirstEmpty =
        key == Key::Return ? addedRow > 0 || stored.onAdded : key == Key::Down && addedRow > 0;
    if (toFirstEmpty) {
        SelectCellQuietly(grid, FirstEmptyRow(kind), kNameCol);
    } else if (addedRow > 0 && key == Key::Tab) {
        SelectCellQuietly(grid, addedRow, grid.Col());
    }
    KeepAddedIfCurrent(kind, stored.added);
}

// Row 0, or no cell to go to, stores nothing.
void CommitListCell(const ProjectListKind& kind, int32_t row, int32_t col, int32_t newRow,
                    int32_t newCol, int key) {
    const StoredListCell stored =
        row != 0 && newRow != 0 ? StoreListCell(kind, row, col) : StoredListCell{};
    MoveListEditor(kind, stored, newRow, newCol, key);
}

bool OfferDeletion(const ProjectListKind& kind, int button, int16_t row) {
    if (button != MouseButton::Right || row < 1 || row > UsedGridCount(kind)) {
        return false;
    }
    if (ShowMessage(std::string("Delete ") + ToLowerAscii(kind.noun) + " " +
                        TrimBlanks(kind.list[row].Name) + " from this project?",
                    buttons::kYesNo, "") != answer::kYes) {
        return false;
    }
    DeleteEntry(kind, row);
    return true;
}

}  // namespace

void FillProjectResourceGrid() {
    FillListGrid(ResourceListGrid());
}

void FillProjectExpenditureGrid() {
    FillListGrid(ExpenditureListGrid());
}

Alignment ListColumnAlignment(int col) {
    return col == kNameCol ? Alignment::Left : Alignment::Right;
}

void CommitProjectResourceCell(int32_t row, int32_t col, int32_t newRow, int32_t newCol, int key) {
    CommitListCell(ResourceListGrid(), row, col, newRow, newCol, key);
}

void CommitProjectExpenditureCell(int32_t row, int32_t col, int32_t newRow, int32_t newCol,
                                  int key) {
    CommitListCell(ExpenditureListGrid(), row, col, newRow, newCol, key);
}

void SortProjectResourceList() {
    SortList(ResourceListGrid());
}

void SortCommonExpenditureList() {
    SortList(ExpenditureListGrid());
}

bool OfferProjectListDeletion(int tab, int button, int16_t row) {
    return OfferDeletion(ListKindOfTab(tab), button, row);
}

}  // namespace kv
