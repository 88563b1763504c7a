#include "ui/costs/cost_panel_keys.h"

#include <string>

#include "app/shared_state.h"
#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/costs/cost_grid_editors.h"
#include "ui/costs/cost_panel_editor.h"
#include "ui/main/file_commands.h"

namespace kv {

namespace {

constexpr int kKeyS = 'S';

// The last column the Tab key reaches on each tab.
int LastColumn(int tab) {
    constexpr int kLast[] = {4, 3, 3, 2};
    return kLast[tab];
}

// Down and Enter stop at the last row a list can fill.
int StopRow(int tab) {
    const SharedState& shared = Shared();
    return tab == CostTab::TaskResources || tab == CostTab::ProjectResources
               ? shared.MaxResources
               : shared.MaxCommonExpenditures;
}

// The typing hints are no program messages: shown as they are, never translated.
void ShowPlainBox(const std::string& prompt, const char* title) {
    Platform().messageBox->Show(prompt, buttons::kOkOnly, title);
}

void ExplainEmptyList(int tab) {
    const bool resources = tab == CostTab::TaskResources;
    const char* lines[] = {
        resources ? "There are no resources defined yet."
                  : "There are no expenditures defined yet.",
        resources ? "First you must define your resources using the 'Available Resources' tab."
                  : "First you must define your expenditures using the 'Available Expenditures' "
                    "tab.",
        resources ? "Then to apply resources to a task, return to this tab"
                  : "Then to apply expenditures to a task, return to this tab",
        resources ? "and select one or more resource from this drop-down menu."
                  : "and select one or more expenditures from this drop-down menu.",
        "",
        resources ? "NOTE: 'Resources' are items such as people, whose total cost"
                  : "NOTE: 'Expenditures' are fixed-cost items whose total cost",
        resources ? "varies with the duration of the task. Resources may be defined"
                  : "does not vary with the duration of the task. Expenditures may be defined",
        resources ? "by individual name ('Ed'), or description ('Plumber')."
                  : "by description and can be an item ('Chair') or a service ('Trash removal').",
    };
    std::string text;
    for (const char* line : lines) {
        text += text.empty() ? "" : "\r\n";
        text += line;
    }
    ShowPlainBox(text, resources ? "No Resources Entered" : "No Expenditures Entered");
}

// A typed key on a task tab: the drop-down lists come from the project lists, which the user
// fills on their own tabs.
bool HintOnTyping(int tab, std::string_view source) {
    const SharedState& shared = Shared();
    const bool listEmpty = tab == CostTab::TaskResources ? shared.ResourceCount == 0
                                                         : shared.CommonExpenditureCount == 0;
    if (listEmpty) {
        ExplainEmptyList(tab);
    } else if (source == "Combo1") {
        ShowPlainBox("Please use the drop-down menu to select an entry", "No Need to Type");
    } else {
        return false;
    }
    CostEditor().Empty();
    return true;
}

// Moves the editor over the tab's grid as the key does; false when the key moves nothing.
bool MoveEditorByKey(int tab, int keyCode, int shift) {
    FlexGrid& grid = CostGridOfTab(tab);
    const int last = LastColumn(tab);
    CostPanelEditor& editor = CostEditor();
    const auto moving = editor.MovedByKey(keyCode);
    if (keyCode == Key::Tab) {
        if (shift == ShiftFlag::Shift) {
            grid.SetCol(grid.Col() <= 1 ? last : grid.Col() - 1);
        } else {
            grid.SetCol(grid.Col() >= last ? 1 : grid.Col() + 1);
        }
    } else if (keyCode == Key::Up && grid.Row() > 1) {
        grid.SetRow(grid.Row() - 1);
    } else if ((keyCode == Key::Down || keyCode == Key::Return) && grid.Row() < StopRow(tab)) {
        grid.SetRow(grid.Row() + 1);
    } else {
        return false;
    }
    // This grid has no cell-entry event of its own.
    if (tab == CostTab::CommonExpenditures) {
        editor.Enter(grid);
    }
    return true;
}

}  // namespace

CostKeyUse HandleCostPanelKeys(int keyCode, int shift, std::string_view source) {
    const int tab = OpenCostTab();
    if (MoveEditorByKey(tab, keyCode, shift)) {
        return CostKeyUse::UsedUp;
    }
    const bool arrow = keyCode == Key::Up || keyCode == Key::Down;
    // Escape types nothing; it only leaves an opened list.
    const bool typing = !arrow && keyCode != Key::Return && keyCode != Key::Escape;
    if (typing && (tab == CostTab::TaskResources || tab == CostTab::TaskExpenditures) &&
        HintOnTyping(tab, source)) {
        return CostKeyUse::Answered;
    }
    // A drop-down that browsed on the arrows would take each entry it passed as a choice.
    return arrow && source == "Combo1" ? CostKeyUse::UsedUp : CostKeyUse::Passed;
}

void SaveOnCtrlS(int keyCode, int shift, std::string_view source) {
    if (keyCode != kKeyS || shift != ShiftFlag::Ctrl) {
        return;
    }
    CostEditor().StoreTyped();
    Shared().CallingFormName = "F_Main1";
    SaveProject();
    F_Timeline2Form& form = F_Timeline2();
    if (source == "Combo1") {
        form.Combo1.SetFocus();
    } else {
        form.Text2.SetFocus();
    }
}

}  // namespace kv
