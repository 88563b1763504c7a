/*
 * Enables or disables the task buttons and icons of the main window together with the shared
 * TaskSelected flag, -1 for selected and 0 for none. With a task selected, the commands change
 * only if the current task number is above 0.
 */
#include "ui/planning/command_states.h"

#include "app/shared_state.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "ui/dialogs/notes_buttons.h"

namespace kv {

namespace {

void SetIcon(PictureBox& icon, bool on) {
    icon.SetEnabled(on);
    icon.SetVisible(on);
}

void SetNotesButtons(int16_t state) {
    int16_t enabled = state;
    int16_t kind = 0;
    SetNotesButtonState(enabled, kind);
}

}  // namespace

void UpdateCommandStates(int16_t& selected) {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    if (selected == -1) {
        shared.TaskSelected = -1;
        if (shared.CurrentTask <= 0) {
            return;
        }
        for (int index = 0; index < 3; ++index) {
            main.Command4(index).SetEnabled(true);
        }
        SetIcon(main.Picture10(5), true);
        SetNotesButtons(-1);
        SetIcon(main.Picture10(9), true);
        // When the summary window is the caller, the icon is hidden but stays enabled, and the
        // notes buttons go back to 0.
        if (ToLowerAscii(shared.CallingFormName) == "f_summary") {
            main.Picture10(5).SetVisible(false);
            SetNotesButtons(0);
        }
        return;
    }
    shared.TaskSelected = 0;
    // The selected branch does not switch these two buttons back on.
    main.Command3(1).SetEnabled(false);
    main.Command3(0).SetEnabled(false);
    main.Command3(0).SetCaption("+-T");
    for (int index = 0; index < 3; ++index) {
        main.Command4(index).SetEnabled(false);
    }
    SetIcon(main.Picture10(5), false);
    SetNotesButtons(0);
    SetIcon(main.Picture10(9), false);
}

}  // namespace kv
