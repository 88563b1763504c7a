/*
 * Binds the events of the panel's grids, editors and buttons to the code that acts on them. Cell
 * entries, lost focus, right-clicks and drop-down choices go to the one CostEditor(). A key goes
 * through HandleCostPanelKeys first, and HintedKeyPending carries an answered hint from key down
 * to key press. The editor and the panel state are looked up when an event fires, so both must be
 * installed by then.
 */
#include "ui/costs/cost_panel_handlers.h"

#include <cstdint>
#include <string_view>

#include "forms/f_timeline2.h"
#include "platform/keys.h"
#include "ui/costs/cost_list_transfer.h"
#include "ui/costs/cost_panel.h"
#include "ui/costs/cost_panel_editor.h"
#include "ui/costs/cost_panel_help.h"
#include "ui/costs/cost_panel_keys.h"
#include "ui/costs/cost_panel_state.h"

namespace kv {

namespace {

void ArrowPointer(int, int, double, double) {
    Forms().Instance<F_Timeline2Form>().SetMousePointer(MousePointer::Arrow);
}

// The grid's right-click acts on the row under the pointer, not on the selected one.
void OnRightClick(FlexGrid& grid) {
    // The handler keeps a reference, so the grid must outlive it. Each button is passed on
    // unfiltered, for OfferRemoval to judge.
    grid.onMouseDown = [&grid](int button, int, double, double) {
        CostEditor().OfferRemoval(CostTabOfGrid(grid), button,
                                  static_cast<int16_t>(grid.MouseRow()));
    };
}

// This grid steps on its Click alone; its cursor moves raise no step of their own.
void EnterCommonExpenditureCell() {
    CostEditor().Enter(F_Timeline2().MSFlexGrid5);
}

void StepOnCellEntry(FlexGrid& grid) {
    grid.onEnterCell = [&grid] { CostEditor().Enter(grid); };
}

void BindEditorKeys(Control& editor, std::string_view source) {
    editor.onKeyDown = [source](int& keyCode, int shift) {
        const CostKeyUse use = HandleCostPanelKeys(keyCode, shift, source);
        // UsedUp and Answered both take the key from the control: a Down that moved the editor a
        // row must not act in the text box or list too.
        if (use != CostKeyUse::Passed) {
            keyCode = 0;
        }
        if (use == CostKeyUse::Answered) {
            CostPanel().HintedKeyPending = true;
        }
    };
    // The character arrives as an event of its own after key down, so zeroing the key code there
    // is backed up here; one hint swallows one character.
    editor.onKeyPress = [](int& keyAscii) {
        if (CostPanel().HintedKeyPending) {
            keyAscii = 0;
            CostPanel().HintedKeyPending = false;
        }
    };
    editor.onKeyUp = [source](int& keyCode, int shift) {
        // A hinted key that types no character, such as a function key, raises no key press;
        // without this reset the next character typed would be lost.
        CostPanel().HintedKeyPending = false;
        SaveOnCtrlS(keyCode, shift, source);
    };
}

}  // namespace

void InstallCostPanelHandlers() {
    F_Timeline2Form& form = Forms().Instance<F_Timeline2Form>();
    form.SSTab1.onClick = [](int) { SwitchCostPanelTab(); };
    form.Command6.onClick = CloseCostPanel;
    form.Command7.onClick = ShowCostPanelHelp;
    form.Command8(0).onClick = ExportCostLists;
    form.Command8(1).onClick = ImportCostLists;
    form.Picture7.onMouseMove = ArrowPointer;
    form.Picture9.onMouseMove = ArrowPointer;

    form.MSFlexGrid2.onMouseMove = ArrowPointer;
    StepOnCellEntry(form.MSFlexGrid2);
    StepOnCellEntry(form.MSFlexGrid4);
    StepOnCellEntry(form.MSFlexGrid3);
    // Key moves on this grid reach the editor through MoveEditorByKey, which calls Enter itself;
    // binding onEnterCell as well would step twice for one key.
    form.MSFlexGrid5.onClick = EnterCommonExpenditureCell;
    for (FlexGrid* grid :
         {&form.MSFlexGrid2, &form.MSFlexGrid4, &form.MSFlexGrid3, &form.MSFlexGrid5}) {
        OnRightClick(*grid);
    }

    BindEditorKeys(form.Combo1, "Combo1");
    BindEditorKeys(form.Text2, "Text2");
    for (Control* editing :
         {static_cast<Control*>(&form.Text2), static_cast<Control*>(&form.Combo1),
          static_cast<Control*>(&form.MSFlexGrid2), static_cast<Control*>(&form.MSFlexGrid3),
          static_cast<Control*>(&form.MSFlexGrid4), static_cast<Control*>(&form.MSFlexGrid5)}) {
        editing->onLostFocus = [] { CostEditor().Leave(); };
    }
    form.Combo1.onClick = [] { CostEditor().Choose(); };
    InstallCostPanelHelpHandlers();
}

}  // namespace kv
