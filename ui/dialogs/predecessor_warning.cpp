/*
 * Has the warning window centre itself, let pending events run and then be translated whenever it
 * loads.
 */
#include "ui/dialogs/predecessor_warning.h"

#include "app/form_translation.h"
#include "app/window_placement.h"
#include "forms/f_warning.h"
#include "platform/platform.h"

namespace kv {

void InstallPredecessorWarningHandlers() {
    Forms().Instance<F_WarningForm>().onLoad = [] {
        CentreOnScreen(Forms().Instance<F_WarningForm>());
        DoEvents();
        TranslateForm("F_Warning");
    };
}

}  // namespace kv
