/*
 * Enables or disables the main and timeline windows together, passing over hidden ones, whose
 * enabled state stays as it was.
 */
#include "ui/subprojects/main_windows.h"

#include "forms/f_main1.h"
#include "forms/f_timeline2.h"
#include "platform/platform.h"

namespace kv {

namespace {

template <class Action>
void ForEachVisibleMainWindow(Action action) {
    for (Form* form : {static_cast<Form*>(&F_MAIN1()), static_cast<Form*>(&F_Timeline2())}) {
        if (form->Visible()) {
            action(*form);
        }
    }
}

}  // namespace

void DisableVisibleMainWindows() {
    ForEachVisibleMainWindow([](Form& form) { form.SetEnabled(false); });
}

void EnableVisibleMainWindows() {
    ForEachVisibleMainWindow([](Form& form) {
        form.SetEnabled(true);
        // Events run after each window, before the next one is looked at.
        DoEvents();
    });
}

}  // namespace kv
