#include "program/main_window_bindings.h"

#include "app/shared_state.h"
#include "forms/f_main1.h"
#include "platform/keys.h"
#include "program/main_window_buttons.h"
#include "program/main_window_canvas.h"
#include "program/main_window_menus.h"
#include "program/main_window_tool_strip.h"
#include "ui/main/file_commands.h"
#include "ui/planning/task_field_bar.h"

namespace kv {

namespace {

constexpr int kKeyS = 'S';

// Ctrl alone with S saves; the key still reaches the control that has the focus.
void MainWindowKeyUp(int& keyCode, int shift) {
    if (keyCode == kKeyS && shift == ShiftFlag::Ctrl) {
        Forms().Instance<F_MAIN1Form>().M1_Save.onClick();
    }
}

// Ctrl+S leaves the focus in the box; a typed date or percent is stored before the save, and a
// percent that is no number keeps the save from being made.
void SaveFromMainWindow() {
    if (!StoreFieldBarEditsBeforeSave()) {
        return;
    }
    Shared().CallingFormName = "F_Main1";
    SaveProject();
}

}  // namespace

void InstallMainWindowBindings() {
    F_MAIN1Form& form = Forms().Instance<F_MAIN1Form>();
    form.onKeyUp = MainWindowKeyUp;
    form.M1_Save.onClick = SaveFromMainWindow;
    form.m1_Calendar.onClick = G_CALENDAR_BUTTON;
    InstallMenuCommands();
    InstallToolStripCommands();
    InstallMainCanvasHandlers();
}

}  // namespace kv
