/*
 * Positions a form by its left and top, from the screen size or the shared state.
 */
#include "app/window_placement.h"

#include "app/shared_state.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "platform/form.h"
#include "platform/platform.h"
#include "platform/screen.h"

namespace kv {

void CentreOnScreen(Form& form) {
    const Screen& screen = *Platform().screen;
    // A form wider than the screen gets a negative left: (800 - 1000) * 0.5 = -100.
    form.SetLeft(ToInt32Clamped((screen.Width() - form.Width()) * 0.5));
    form.SetTop(ToInt32Clamped((screen.Height() - form.Height()) * 0.5));
}

void PlaceMainWindowAtSavedPlace() {
    const SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    main.SetTop(ToInt32Clamped(shared.MainWindowTop));
    main.SetLeft(shared.MainWindowLeft);
    KeepInWorkArea(main);
}

}  // namespace kv
