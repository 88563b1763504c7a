/*
 * Runs the dialog that assigns project resources and one-off expenditures to the current task and
 * totals what they cost. Its edits follow one path: read the task's record, change slots that
 * count from 1, store the record, then refill the dialog from what was stored, which also empties
 * the entry boxes. Whether a line is selected in List1 or List2 decides between adding and
 * updating when Enter is pressed. The add and update methods take the task as an argument, while
 * the delete and select handlers read the current task from the shared state. Closing gives the
 * calling window back before details and charts are redrawn.
 */
#include "ui/costs/task_costs_dialog.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/kept_change_mark.h"
#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"
#include "app/view_keys.h"
#include "app/window_placement.h"
#include "base/fixed_text.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_task_resources.h"
#include "forms/f_timeline2.h"
#include "model/costs/cost_arithmetic.h"
#include "model/costs/money_text.h"
#include "model/costs/usage_units.h"
#include "model/planning/subproject_rollup.h"
#include "model/tasks/subproject_slots.h"
#include "model/tasks/task_costs.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "records/cost_records.h"
#include "ui/costs/cost_changes.h"
#include "ui/costs/cost_list_lines.h"
#include "ui/costs/project_resources_dialog.h"
#include "ui/costs/task_resource_records.h"
#include "ui/gantt/gantt_frame.h"
#include "ui/pert/pert_redraw.h"
#include "ui/planning/board_painter.h"
#include "ui/planning/task_details.h"
#include "ui/planning/timeline_window_hooks.h"

namespace kv {

namespace {

constexpr int kMaxDialogAssignments = 50;
// Applies only when a resource is assigned; changing an existing assignment is held to
// kMaxQuantity instead, so 5000 is refused as a new quantity but accepted as an update.
constexpr double kMaxAddedQuantity = 1000;
constexpr double kMaxQuantity = 10000;
// Doubles as a marker: AssignResourceToTask compares the combo text with it, so the prompt can't
// be taken for a resource.
constexpr const char* kDefinePrompt = "Click 'Define' to Create Resource List";
constexpr const char* kQuantityTooLarge = "Qty Cannot Exceed = 10,000";

std::string QuantityText(double value) {
    return RightAlignText(NumberTextTrimmed(value), 5);
}

// Builds a 35-column line with the name in columns 1 to 20, the separator from 21, and the rate
// ending at column 34. With more than 10 resources the rate ends at column 32.
std::string ResourceChoiceLine(const CostItem& entry) {
    std::string line(35, ' ');
    WriteAt(line, 1, FixedText(entry.Name, CostItem::kNameWidth).substr(0, 20));
    WriteAt(line, 21, " | ");
    WriteEndingAt(line, Shared().ResourceCount > 10 ? 32 : 34, MoneyWithSymbol(entry.Rate));
    return line;
}

// The line keeps its trailing blanks, which then show up in Combo2's text when it is picked;
// CaretAfterTrimmedText exists for such padded text.
std::string ExpenditureChoiceLine(const CostItem& entry) {
    std::string line(35, ' ');
    WriteAt(line, 1, FixedText(entry.Name, CostItem::kNameWidth));
    return line;
}

// An assignment's or an expenditure's line; the name field ends before column 34.
std::string TaskItemLine(double quantity, const CostItem& item, int nameLength, bool crowded) {
    std::string line(45, ' ');
    WriteAt(line, 1, QuantityText(quantity));
    WriteAt(line, 7, TrimBlanks(item.Name).substr(0, static_cast<size_t>(nameLength)));
    // A 28-character name starting at column 7 runs through column 34, so this blank replaces its
    // last character and keeps a gap before the money field.
    WriteAt(line, 34, " ");
    WriteEndingAt(line, crowded ? 42 : 44, MoneyWithSymbol(item.Rate));
    return line;
}

// A quantity box that passes the 10,000 limit is refused and emptied.
bool RefuseLargeQuantity(TextBox& box) {
    // Exactly 10,000 passes. True means refused, and callers must then return without touching the
    // record, because the box has just been emptied.
    if (LeadingNumber(box.Text()) <= kMaxQuantity) {
        return false;
    }
    ShowMessage(kQuantityTooLarge, 0, "Error");
    box.SetText("");
    return true;
}

// A quantity set in this dialog is the factor itself, so no later recomputation from a
// usage unit left by an earlier assignment in the slot replaces it.
void SetTypedQuantity(TaskResourceRecord& record, int i, float quantity) {
    // All three fields must change together: FillTaskResourceList recomputes the factors right
    // after the store, and a unit left from before would let it derive a different factor.
    record.UsageFactor[i] = quantity;
    record.UsageValue[i] = quantity;
    record.UsageUnit[i] = kUsageTyped;
}

void FocusIfEnabled(Control& control) {
    if (control.Enabled()) {
        control.SetFocus();
    }
}

// A text box or the field of a combo box.
template <typename Field>
void CaretAfterTrimmedText(Field& field) {
    // Puts the caret behind the last visible character with nothing selected, so typing neither
    // lands after padding blanks nor replaces the text.
    field.SetSelStart(static_cast<int>(TrimTrailingBlanks(field.Text()).size()));
    field.SetSelLength(0);
}

// Loads the clicked assignment into Text1 and Combo1 so that Enter can update it. The assignment
// holds a copy of the resource, not its position, so the combo entry has to be found again by
// name.
void SelectAssignment() {
    F_TaskResourcesForm& dialog = F_TaskResources();
    SharedState& shared = Shared();
    const int line = dialog.List1.ListIndex();
    if (line < 0) {
        return;
    }
    const TaskResourceRecord record = ReadTaskResources(shared.CurrentTask);
    const CostItem& item = record.Resources[static_cast<size_t>(line + 1)];
    int match = 0;
    // The search doesn't stop at a hit, so among entries with the same name the last one is
    // chosen. Zero means the project list no longer has the name.
    for (int k = 1; k <= shared.ResourceCount; ++k) {
        if (SameItemName(shared.ProjectResources[k].Name, item.Name)) {
            match = k;
        }
    }
    if (match > 0) {
        // The order matters because Combo1's click handler puts 1 into a blank quantity and
        // deselects List1. The quantity is therefore set before the combo entry, and the line is
        // selected again after it.
        dialog.Text1.SetText(NumberTextTrimmed(record.UsageFactor[static_cast<size_t>(line + 1)]));
        DoEvents();
        dialog.Combo1.SetListIndex(match - 1);
        dialog.List1.SetListIndex(line);
    } else {
        // What the boxes hold belongs to another line, which Enter would store into this one.
        dialog.Text1.SetText("");
        dialog.Combo1.SetListIndex(-1);
    }
    dialog.Text1.SetFocus();
}

// Loads the clicked expenditure into its three boxes. The name goes in as text rather than as a
// list index, since an expenditure may have been typed freely and need not be among the common
// ones.
void SelectExpenditure() {
    F_TaskResourcesForm& dialog = F_TaskResources();
    const int line = dialog.List2.ListIndex();
    if (line < 0) {
        return;
    }
    // Copies the item out, because the record it comes from is a temporary that ends with this
    // statement.
    const CostItem item =
        ReadTaskResources(Shared().CurrentTask).Expenditures[static_cast<size_t>(line + 1)];
    dialog.Text2.SetText(NumberTextTrimmed(item.Amount));
    dialog.Combo2.SetText(FixedText(item.Name, CostItem::kNameWidth));
    dialog.Text4.SetText(MoneyDigits(item.Rate));
    dialog.Text2.SetFocus();
}

// A percent that is no number keeps the stored percent.
void StorePercentComplete() {
    // A current task outside 1 to TaskCount has no percent to store, and the dialog is then left
    // as it is.
    SharedState& shared = Shared();
    if (shared.CurrentTask < 1 || shared.CurrentTask > shared.TaskCount) {
        return;
    }
    const std::optional<double> typed = NumberFromText(F_TaskResources().Text5.Text());
    if (typed) {
        TaskResourceRecord record = ReadTaskResources(shared.CurrentTask);
        // Fractions are dropped and the result is held to 0 through 100: 99.9 is stored as 99, 120
        // as 100 and -5 as 0.
        record.PercentComplete = static_cast<int16_t>(std::clamp(std::floor(*typed), 0.0, 100.0));
        StoreTaskResources(shared.CurrentTask, record);
    }
    // Runs even when nothing was stored, so Text5 goes back to the stored percent after unreadable
    // input. It also empties the resource and expenditure boxes.
    FillTaskResourceList(shared.CurrentTask);
}

// Enables the window that was disabled while this dialog was open. A summary caller gets only its
// own window back; otherwise both the main and the timeline window are enabled if visible.
void ReturnToCaller() {
    SharedState& shared = Shared();
    auto giveBack = [](Form& window) {
        window.SetEnabled(true);
        DoEvents();
    };
    // Compared in lower case because the caller's name is stored in mixed case, such as "F_Main1".
    if (ToLowerAscii(shared.ResourceDialogCaller) == "f_summary") {
        giveBack(F_Summary());
        return;
    }
    if (F_MAIN1().Visible()) {
        giveBack(F_MAIN1());
    }
    if (F_Timeline2().Visible()) {
        giveBack(F_Timeline2());
    }
}

void TaskCostsDone() {
    SharedState& shared = Shared();
    F_TaskResources().Hide();
    ReturnToCaller();
    const std::string view = ToLowerAscii(shared.ViewKey);
    // A current subproject beyond the count is brought into line from the current row and the
    // schedules are rolled up before the details are shown, so that the details and the redraws
    // below come after the roll-up.
    if (shared.CurrentSubproject > shared.SubprojectCount && IsTimeSheetView()) {
        SyncSubprojectFromSummaryRow(shared.CurrentTask);
        RollUpSubprojectSchedules();
    }
    int16_t task = shared.CurrentTask;
    ShowTaskDetails(task);
    // The summary window needs neither a chart redraw nor a timeline refresh here, so its path
    // ends after the details.
    if (ToLowerAscii(shared.ResourceDialogCaller) == "f_summary") {
        return;
    }
    // Unlike RedrawCurrentView: any letter case, no Gantt offset, the timeline window refreshed.
    // The dialog's edits have marked the project themselves.
    const KeptChangeMark kept;
    // The mark declared above lives until the method returns, so it covers the timeline refresh as
    // well as these redraws.
    if (view == ViewKeys::Pert) {
        RedrawPertChart();
    } else if (view == ViewKeys::Entry) {
        RedrawPlanningGrid();
    } else if (view == ViewKeys::Gantt) {
        RedrawGanttChart();
    }
    if (F_Timeline2().Visible() && IsTimeSheetView()) {
        TimelineWindow().refresh();
    }
}

// The resource dialog is modeless, so the call returns while it is still open. Enabling this
// dialog and rereading the lists must therefore wait for the callback; doing it after the call
// would be too early.
void Define() {
    Shared().CallingFormName = "F_TaskResources";
    F_TaskResources().SetEnabled(false);
    ShowProjectResourcesDialog({.done = [] {
        F_TaskResources().SetEnabled(true);
        RefreshResourceLists();
    }});
}

// The list entry a drop-down line shows; 0 when none is chosen or the list has shrunk since.
int ChosenEntry(const ComboBox& choices, int16_t count) {
    // An index of -1 becomes 0, the "none" value. With 4 entries, index 3 gives entry 4, while a
    // stale index 4 gives 5, which exceeds the count and so also becomes 0.
    const int entry = choices.ListIndex() + 1;
    return entry <= count ? entry : 0;
}

bool IsEnter(int keyCode) {
    return keyCode == Key::Return;
}

}  // namespace

// Call this after the project lists change. If the current task is beyond TaskCount, only the two
// drop-downs are refilled and the task's lists stay as they were.
void RefreshResourceLists() {
    FillResourceChoices();
    FillExpenditureChoices();
    FillTaskResourceList(Shared().CurrentTask);
}

void FillResourceChoices() {
    F_TaskResourcesForm& dialog = F_TaskResources();
    SharedState& shared = Shared();
    dialog.Text1.SetText("");
    dialog.Combo1.Clear();
    dialog.Combo1.SetText("");
    if (shared.ResourceCount == 0) {
        // The prompt is set as text and not added as an item, so no index is selected and
        // ChosenEntry reports 0.
        dialog.Combo1.SetText(kDefinePrompt);
        return;
    }
    // Entry k must land on index k - 1, since ChosenEntry and SelectAssignment convert between the
    // two by adding or subtracting 1. Skipping or reordering entries here would assign the wrong
    // resource.
    for (int k = 1; k <= shared.ResourceCount; ++k) {
        dialog.Combo1.AddItem(ResourceChoiceLine(shared.ProjectResources[k]));
    }
}

void FillExpenditureChoices() {
    F_TaskResourcesForm& dialog = F_TaskResources();
    SharedState& shared = Shared();
    dialog.Text2.SetText("");
    dialog.Combo2.Clear();
    dialog.Combo2.SetText("");
    for (int k = 1; k <= shared.CommonExpenditureCount; ++k) {
        dialog.Combo2.AddItem(ExpenditureChoiceLine(shared.CommonExpenditures[k]));
    }
}

// Redraws the task's lists, totals and percent from the stored record. It discards whatever is in
// the entry boxes and any selection, so callers must store first and read the boxes before calling
// it.
void FillTaskResourceList(int16_t task) {
    SharedState& shared = Shared();
    if (task > shared.TaskCount) {
        return;
    }
    F_TaskResourcesForm& dialog = F_TaskResources();
    // The lines show the factors, and a line picked offers its factor to store again.
    ComputeUsageFactors(task);
    // Read only after the recomputation above, so that the lines show the new factors.
    const TaskResourceRecord record = ReadTaskResources(task);
    const int assignments = UsableItemCount(record.NResources);
    const int expenditures = UsableItemCount(record.NExpenditures);
    dialog.List1.Clear();
    // Six assignments still end their rates at column 44; a seventh moves them all to column 42.
    // For expenditures the change comes with the fifth.
    for (int i = 1; i <= assignments; ++i) {
        dialog.List1.AddItem(
            TaskItemLine(record.UsageFactor[i], record.Resources[i], 28, assignments > 6));
    }
    dialog.List2.Clear();
    dialog.Text2.SetText("");
    dialog.Combo2.SetText("");
    dialog.Text4.SetText("");
    for (int j = 1; j <= expenditures; ++j) {
        const CostItem& item = record.Expenditures[j];
        dialog.List2.AddItem(TaskItemLine(item.Amount, item, 20, expenditures > 4));
    }
    dialog.Text1.SetText("");
    dialog.Combo1.SetListIndex(-1);

    // The totals and the percent belong to the current task, not to the argument, so they match
    // the lists only when both are the same task, as in the calls made here.
    const int16_t current = shared.CurrentTask;
    const double labor = ComputeTaskLaborCost(current);
    const double expense = ComputeTaskExpenseCost(current);
    const CurrencyStyle& style = shared.Options.Currency;
    const int16_t percent = ReadTaskResources(current).PercentComplete;
    dialog.Label13.SetCaption(NumberTextTrimmed(SumTaskUsageFactors(current)));
    dialog.Label14.SetCaption(FormatCurrencyAmount(labor, -1, style));
    dialog.Label15.SetCaption(FormatCurrencyAmount(expense, -1, style));
    dialog.Label16.SetCaption(FormatCurrencyAmount(labor + expense, -1, style));
    dialog.Text5.SetText(NumberTextTrimmed(percent));
    // The cost scaled by the percent complete: labor 300 and expense 100 at 25 percent give 400 *
    // 25 / 100 = 100.
    dialog.Label20.SetCaption(FormatCurrencyAmount((labor + expense) * percent / 100, 0, style));
}

// Adds the chosen resource as the task's last assignment. Everything is checked before the record
// is read, and a missing choice or a bad quantity is reported with a message.
void AssignResourceToTask(int16_t task) {
    F_TaskResourcesForm& dialog = F_TaskResources();
    SharedState& shared = Shared();
    const int chosen = ChosenEntry(dialog.Combo1, shared.ResourceCount);
    if (chosen == 0) {
        ShowMessage("Must Select A Resource From Drop-Down List", 0, "");
        return;
    }
    const double quantity = LeadingNumber(dialog.Text1.Text());
    if (quantity <= 0) {
        ShowMessage("Resource must have a non-zero quantity", 0, "");
        dialog.Text1.SetText("");
        return;
    }
    if (quantity > kMaxAddedQuantity) {
        ShowMessage("Qty Cannot Exceed = 1000", 0, "Error");
        dialog.Text1.SetText("");
        return;
    }
    // A selected line means the boxes hold an existing assignment, so the add button quietly does
    // nothing. Picking a resource in Combo1 clears the selection and makes adding possible again.
    if (dialog.List1.ListIndex() >= 0 || dialog.Combo1.Text().empty() ||
        dialog.Combo1.Text() == kDefinePrompt || dialog.Text1.Text().empty()) {
        return;
    }
    TaskResourceRecord record = ReadTaskResources(task);
    dialog.List1.Clear();
    // A task with 49 assignments may still take slot 50; one with 50 is refused.
    if (record.NResources < kMaxDialogAssignments) {
        const int n = UsableItemCount(record.NResources) + 1;
        record.NResources = static_cast<int16_t>(n);
        SetTypedQuantity(record, n, static_cast<float>(quantity));
        // The task gets its own copy of amount, name and rate, while the typed quantity is held in
        // the usage factor.
        const CostItem& entry = shared.ProjectResources[static_cast<size_t>(chosen)];
        CostItem& item = record.Resources[static_cast<size_t>(n)];
        item.Amount = entry.Amount;
        item.Name = entry.Name;
        item.Rate = entry.Rate;
        StoreTaskResources(task, record);
    } else {
        ShowMessage("Cannot Exceed 50 Resources Per One Task.", 0, "Warning");
    }
    // Needed after a refusal too, because List1 was cleared before the limit was checked.
    FillTaskResourceList(task);
    StoreSubproject(shared.CurrentSubproject);
}

// Removes the selected assignment by moving the later ones down a slot. An over-limit number in
// Text1 stops the deletion as well.
void DeleteAssignedResource() {
    F_TaskResourcesForm& dialog = F_TaskResources();
    if (RefuseLargeQuantity(dialog.Text1)) {
        return;
    }
    const int line = dialog.List1.ListIndex();
    if (line < 0) {
        ShowMessage("Must Click/Select A Resource from List of Assigned Resources.", 0, "");
        return;
    }
    const int16_t task = Shared().CurrentTask;
    TaskResourceRecord record = ReadTaskResources(task);
    const int count = UsableItemCount(record.NResources);
    if (line + 1 > count) {
        return;
    }
    for (int k = line + 1; k < count; ++k) {
        record.UsageFactor[k] = record.UsageFactor[k + 1];
        record.UsageValue[k] = record.UsageValue[k + 1];
        record.UsageUnit[k] = record.UsageUnit[k + 1];
        record.Resources[k] = record.Resources[k + 1];
    }
    record.NResources = static_cast<int16_t>(count - 1);
    StoreTaskResources(task, record);
    FillTaskResourceList(task);
}

// Replaces the quantity, name and rate of the selected assignment and keeps its Amount. An empty
// quantity, no chosen resource or no selected line ends it without a message.
void UpdateAssignedResource(int16_t task) {
    F_TaskResourcesForm& dialog = F_TaskResources();
    if (RefuseLargeQuantity(dialog.Text1)) {
        return;
    }
    const int chosen = ChosenEntry(dialog.Combo1, Shared().ResourceCount);
    const int line = dialog.List1.ListIndex();
    if (dialog.Text1.Text().empty() || chosen == 0 || line < 0) {
        return;
    }
    TaskResourceRecord record = ReadTaskResources(task);
    const size_t k = static_cast<size_t>(line + 1);
    SetTypedQuantity(record, static_cast<int>(k),
                     QuantityAsSingle(LeadingNumber(dialog.Text1.Text())));
    const CostItem& entry = Shared().ProjectResources[static_cast<size_t>(chosen)];
    record.Resources[k].Name = entry.Name;
    record.Resources[k].Rate = entry.Rate;
    StoreTaskResources(task, record);
    dialog.List2.Clear();
    FillTaskResourceList(task);
    FocusIfEnabled(dialog.Text2);
}

// Adds an expenditure from the three boxes, naming the first one that is missing. While a line is
// selected it does nothing, because the boxes then hold that line's values.
void AddTaskExpenditure(int16_t task) {
    F_TaskResourcesForm& dialog = F_TaskResources();
    SharedState& shared = Shared();
    if (RefuseLargeQuantity(dialog.Text2) || dialog.List2.ListIndex() >= 0) {
        return;
    }
    if (LeadingNumber(dialog.Text2.Text()) == 0) {
        ShowMessage("Must Enter a Quantity", 0, "Warning");
        return;
    }
    if (dialog.Combo2.Text().empty()) {
        ShowMessage("Must Enter a Description", 0, "Warning");
        return;
    }
    if (dialog.Text4.Text().empty()) {
        ShowMessage("Must Enter a Cost", 0, "Warning");
        return;
    }
    TaskResourceRecord record = ReadTaskResources(task);
    dialog.List2.Clear();
    // Slot 0 is unused, so the array holds one item fewer than kSlots, and a larger configured
    // maximum must not go past that.
    const int limit = std::min<int>(shared.MaxExpendituresPerTask, TaskResourceRecord::kSlots - 1);
    if (record.NExpenditures >= limit) {
        ShowMessage(
            "Max Expenditures Per Task = " + NumberTextTrimmed(shared.MaxExpendituresPerTask), 0,
            "Warning");
        // Restores the list cleared above; the refused entry's boxes are emptied with it.
        FillTaskResourceList(task);
        return;
    }
    const int n = UsableItemCount(record.NExpenditures) + 1;
    record.NExpenditures = static_cast<int16_t>(n);
    CostItem& item = record.Expenditures[static_cast<size_t>(n)];
    item.Amount = QuantityAsSingle(LeadingNumber(dialog.Text2.Text()));
    item.Name = FixedLineText(dialog.Combo2.Text(), CostItem::kNameWidth);
    // The box may hold an amount with its symbol, filled in from the common list, or bare digits
    // from a selected line, so the text is parsed with the currency options.
    item.Rate = ParseShownMoney(dialog.Text4.Text(), Shared().Options.Currency);
    StoreTaskResources(task, record);
    FillTaskResourceList(task);
    FocusIfEnabled(dialog.Text2);
}

void DeleteTaskExpenditure() {
    F_TaskResourcesForm& dialog = F_TaskResources();
    if (RefuseLargeQuantity(dialog.Text2)) {
        return;
    }
    const int line = dialog.List2.ListIndex();
    if (line < 0) {
        ShowMessage("No Expenditure selected.\r\nOne must be selected from the assigned list.", 0,
                    "");
        return;
    }
    const int16_t task = Shared().CurrentTask;
    TaskResourceRecord record = ReadTaskResources(task);
    const int count = UsableItemCount(record.NExpenditures);
    if (line + 1 > count) {
        return;
    }
    // Each expenditure carries its own quantity, so a single array is shifted. Deleting the last
    // line moves nothing and only lowers the count.
    for (int k = line + 1; k < count; ++k) {
        record.Expenditures[k] = record.Expenditures[k + 1];
    }
    record.NExpenditures = static_cast<int16_t>(count - 1);
    StoreTaskResources(task, record);
    FillTaskResourceList(task);
}

// Overwrites all three fields of the selected expenditure, Amount included. An empty box or no
// selected line ends it without a message.
void UpdateTaskExpenditure(int16_t task) {
    F_TaskResourcesForm& dialog = F_TaskResources();
    if (RefuseLargeQuantity(dialog.Text2)) {
        return;
    }
    const int line = dialog.List2.ListIndex();
    if (dialog.Text2.Text().empty() || dialog.Combo2.Text().empty() ||
        dialog.Text4.Text().empty() || line < 0) {
        return;
    }
    TaskResourceRecord record = ReadTaskResources(task);
    CostItem& item = record.Expenditures[static_cast<size_t>(line + 1)];
    item.Amount = QuantityAsSingle(LeadingNumber(dialog.Text2.Text()));
    item.Name = FixedLineText(dialog.Combo2.Text(), CostItem::kNameWidth);
    item.Rate = ParseShownMoney(dialog.Text4.Text(), Shared().Options.Currency);
    StoreTaskResources(task, record);
    dialog.List2.Clear();
    FillTaskResourceList(task);
    FocusIfEnabled(dialog.Text2);
}

void ShowTaskCostsDialog(const std::string& caption) {
    // Decides what Done does: with this value the visible main and timeline windows are enabled
    // and the current view is redrawn.
    Shared().ResourceDialogCaller = "F_Main1";
    F_TaskResources().SetCaption(caption);
    RefreshResourceLists();
    F_TaskResources().Show();
}

// Connects the form's events to the methods above. The handlers keep a reference to the form, so
// the form must outlive them.
void InstallTaskCostsDialogHandlers() {
    F_TaskResourcesForm& dialog = Forms().Instance<F_TaskResourcesForm>();
    // Read at each event, so the handlers act on the task that is current then and not on the one
    // at installation.
    auto task = [] { return Shared().CurrentTask; };
    dialog.onLoad = [&dialog] {
        CentreOnScreen(dialog);
        for (Control* control : dialog.Controls()) {
            // Tab is handled by the key-press handlers below, which move the focus from Text2 to
            // Combo2, then Text4, and back to Text2.
            control->SetTabStop(false);
        }
    };
    dialog.Command1.Wire([task](CommandButton& button) {
        button.onClick = [task, &button] {
            switch (button.Index()) {
                case 0:
                    AssignResourceToTask(task());
                    break;
                case 1:
                    DeleteAssignedResource();
                    break;
                case 2:
                    Define();
                    break;
                case 3:
                    AddTaskExpenditure(task());
                    break;
                case 4:
                    DeleteTaskExpenditure();
                    break;
                default:
                    break;
            }
        };
    });
    dialog.Command2.Wire([](CommandButton& button) {
        button.onClick = [&button] {
            if (button.Index() == 1) {
                TaskCostsDone();
            }
        };
    });
    dialog.Combo1.onClick = [&dialog] {
        // Clearing the choice must not count as picking a resource, or it would fill in a quantity
        // and drop the selected line.
        if (dialog.Combo1.ListIndex() < 0) {
            return;
        }
        if (TrimBlanks(dialog.Text1.Text()).empty()) {
            dialog.Text1.SetText("1");
        }
        dialog.List1.SetListIndex(-1);
    };
    auto resourceEnter = [&dialog, task](int& keyCode, int) {
        if (!IsEnter(keyCode)) {
            return;
        }
        // With a line selected but no quantity, Enter goes to the assign method, which adds
        // nothing while a line is selected.
        if (!dialog.Text1.Text().empty() && dialog.List1.ListIndex() >= 0) {
            UpdateAssignedResource(task());
        } else {
            AssignResourceToTask(task());
        }
    };
    dialog.Combo1.onKeyUp = resourceEnter;
    dialog.Text1.onKeyUp = resourceEnter;
    dialog.Combo2.onClick = [&dialog] {
        const int chosen = ChosenEntry(dialog.Combo2, Shared().CommonExpenditureCount);
        if (chosen == 0) {
            return;
        }
        // Picking a common expenditure always resets the quantity to 1, unlike Combo1, which keeps
        // one already typed. Dropping the selection makes the next Enter add a new line.
        dialog.Text2.SetText("1");
        dialog.List2.SetListIndex(-1);
        dialog.Text4.SetText(
            MoneyWithSymbol(Shared().CommonExpenditures[static_cast<size_t>(chosen)].Rate));
        dialog.Text2.SetFocus();
    };
    auto expenditureEnter = [&dialog, task](int& keyCode, int) {
        if (!IsEnter(keyCode)) {
            return;
        }
        if (dialog.List2.ListIndex() < 0) {
            AddTaskExpenditure(task());
        } else {
            UpdateTaskExpenditure(task());
        }
    };
    dialog.Combo2.onGotFocus = [&dialog] { CaretAfterTrimmedText(dialog.Combo2); };
    dialog.Combo2.onKeyUp = expenditureEnter;
    dialog.Text2.onKeyUp = expenditureEnter;
    dialog.Text4.onKeyUp = expenditureEnter;
    dialog.Combo2.onKeyPress = [&dialog](int& keyAscii) {
        if (keyAscii == Key::Tab) {
            dialog.Text4.SetFocus();
        }
        // Runs for each key, not just Tab, so the caret in Text4 is already placed when the focus
        // gets there.
        CaretAfterTrimmedText(dialog.Text4);
    };
    dialog.Text4.onKeyPress = [&dialog](int& keyAscii) {
        if (keyAscii == Key::Tab) {
            dialog.Text2.SetFocus();
        }
        CaretAfterTrimmedText(dialog.Text2);
    };
    dialog.Text2.onKeyPress = [&dialog](int& keyAscii) {
        if (keyAscii == Key::Tab) {
            dialog.Combo2.SetFocus();
        }
    };
    dialog.List1.onClick = SelectAssignment;
    dialog.List2.onClick = SelectExpenditure;
    dialog.Text5.onKeyUp = [](int& keyCode, int) {
        if (IsEnter(keyCode)) {
            StorePercentComplete();
        }
    };
    // Leaving the box stores the percent as Enter does. After Enter the box already shows the
    // stored value, so storing it again changes nothing.
    dialog.Text5.onLostFocus = StorePercentComplete;
}

}  // namespace kv
