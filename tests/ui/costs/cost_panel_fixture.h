#pragma once
// The timeline window shown with its cost panel, on the open project of the cost dialogs'
// tests. The timeline's own openers live above this level: the fixture opens the panel the
// way they do.

#include <string>

#include "forms/f_timeline2.h"
#include "tests/ui/costs/cost_dialog_fixture.h"
#include "ui/costs/cost_grid_editors.h"
#include "ui/costs/cost_panel.h"
#include "ui/costs/cost_panel_editor.h"
#include "ui/costs/cost_panel_state.h"

namespace kv::test {

class CostPanelTest : public CostDialogTest {
  protected:
    CostPanelTest() {
        // As the timeline window loads: no control takes the focus by Tab, so the editors get it.
        for (Control* control : form.Controls()) {
            control->SetTabStop(false);
        }
        form.Show();
    }

    F_Timeline2Form& form = F_Timeline2();

    FlexGrid& Grid(int tab) { return CostGridOfTab(tab); }

    // The panel opened for the current task with the cursor of the tab's grid on its first row,
    // as the timeline's task-costs (tab 0) and define-resources (tab 2) commands leave it; the
    // other two tabs are then chosen as the user chooses them.
    void OpenOn(int tab) {
        const int opened = tab == CostTab::ProjectResources ? tab : CostTab::TaskResources;
        OpenCostPanel(Shared().CurrentTask);
        form.SSTab1.SetTab(opened);
        FlexGrid& grid = Grid(opened);
        CostPanel().CostPanelUpdateFlag = -1;
        grid.SetRow(2);
        grid.SetCol(1);
        CostPanel().CostPanelUpdateFlag = 0;
        grid.SetRow(0);
        grid.SetRow(1);
        if (tab != opened) {
            form.SSTab1.clickTab(tab);
        }
    }

    // The user's typing in the shown editor, as the window system's own field does it.
    void Type(const std::string& text) {
        if (form.Combo1.Visible()) {
            form.Combo1.editText(text, static_cast<int>(text.size()));
        } else {
            form.Text2.editText(text, static_cast<int>(text.size()));
        }
    }
    // A key pressed in the shown editor.
    void Press(int keyCode, int shift = 0) {
        Control& editor = form.Combo1.Visible() ? static_cast<Control&>(form.Combo1)
                                                : static_cast<Control&>(form.Text2);
        editor.typeKey(keyCode, shift);
    }
    // The row, column and text of the editor's cell.
    std::string EditorCell() {
        const CostPanelEditor& editor = CostEditor();
        const std::string text = form.Combo1.Visible() ? form.Combo1.Text() : form.Text2.Text();
        return std::to_string(editor.Row()) + "," + std::to_string(editor.Col()) + " " + text;
    }
};

}  // namespace kv::test
