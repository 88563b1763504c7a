/*
 * Walks from the focused control up through its containers, so anything nested in Picture7 counts,
 * but only while Picture7 is visible.
 */
#include "ui/costs/cost_panel_keyboard.h"

#include "forms/f_timeline2.h"

namespace kv {

bool CostPanelHasKeyboard() {
    const F_Timeline2Form& form = F_Timeline2();
    for (const Control* c = form.ActiveControl(); c != nullptr; c = c->Container()) {
        if (c == &form.Picture7) {
            return form.Picture7.Visible();
        }
    }
    return false;
}

}  // namespace kv
