/*
 * Saves the project on Ctrl+S from two key handlers that must not both act on one press.
 * SaveOnWindowKey looks up the focused control and stands back if SavesAfterItsOwnKey lists it;
 * SaveOnControlKey is for the listed ones. A control that starts to call SaveOnControlKey must
 * join that list.
 */
#include "ui/summary/summary_save_key.h"

#include "app/shared_state.h"
#include "forms/f_summary.h"
#include "platform/keys.h"
#include "ui/main/file_commands.h"

namespace kv {

namespace {

constexpr int kKeyS = 83;

// The whole shift state must equal Ctrl, so Ctrl+Shift+S is not a save.
bool IsSaveKey(int keyCode, int shift) {
    return keyCode == kKeyS && shift == ShiftFlag::Ctrl;
}

Control* FocusedControl(const F_SummaryForm& form) {
    for (Control* control : form.Controls()) {
        if (control->HasFocus()) {
            return control;
        }
    }
    return nullptr;
}

// The controls whose own key handlers save: the window's step would save a second time.
bool SavesAfterItsOwnKey(const F_SummaryForm& form, const Control* control) {
    const Control* const own[] = {&form.Text5,  &form.MSFlexGrid1, &form.Text2,
                                  &form.Combo1, &form.Text6,       &form.Text9,
                                  &form.Text7,  &form.Text8,       &form.Text10};
    for (const Control* saving : own) {
        if (control == saving) {
            return true;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (control == &form.Text3(i)) {
            return true;
        }
    }
    return false;
}

void SaveAndFocus(Control& control) {
    Shared().CallingFormName = "F_Summary";
    // A change still running refuses the save, as every other save command does.
    SaveProject();
    control.SetFocus();
}

}  // namespace

void SaveOnWindowKey(int keyCode, int shift) {
    F_SummaryForm& form = F_Summary();
    Control* focused = FocusedControl(form);
    // A null focused control matches no entry of the list, so the save goes on and Text5 gets the
    // focus.
    if (!IsSaveKey(keyCode, shift) || SavesAfterItsOwnKey(form, focused)) {
        return;
    }
    SaveAndFocus(focused != nullptr ? *focused : form.Text5);
}

void SaveOnControlKey(int keyCode, int shift, Control& control) {
    if (IsSaveKey(keyCode, shift)) {
        SaveAndFocus(control);
    }
}

}  // namespace kv
