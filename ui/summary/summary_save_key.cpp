#include "ui/summary/summary_save_key.h"

#include "app/shared_state.h"
#include "forms/f_summary.h"
#include "platform/keys.h"
#include "ui/main/file_commands.h"

namespace kv {

namespace {

constexpr int kKeyS = 83;

Control* FocusedControl(const F_SummaryForm& form) {
    for (Control* control : form.Controls()) {
        if (control->HasFocus()) {
            return control;
        }
    }
    return nullptr;
}

}  // namespace

void SaveOnSummaryKey(int keyCode, int shift) {
    if (keyCode != kKeyS || shift != ShiftFlag::Ctrl) {
        return;
    }
    F_SummaryForm& form = F_Summary();
    Control* focused = FocusedControl(form);
    Shared().CallingFormName = "F_Summary";
    // A change still running refuses the save, as every other save command does.
    SaveProject();
    (focused != nullptr ? *focused : form.Text5).SetFocus();
}

}  // namespace kv
