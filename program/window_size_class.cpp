/*
 * Sorts the screen height into one of four size classes and applies the result to the main window.
 * The class goes into the shared state before the view is shown again, so the new layout can read
 * it.
 */
#include "program/window_size_class.h"

#include "app/shared_state.h"
#include "app/window_placement.h"
#include "forms/f_main1.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "ui/main/view_switching.h"

namespace kv {

// A screen of 768 pixels at 15 twips each is 11520 twips high, which gives class 3. Exactly 8800
// is still class 1, while 11400 already gives 3 and 15000 gives 4.
int SizeClassOfScreenHeight(double twips) {
    if (twips <= 8800) {
        return 1;
    }
    if (twips < 11400) {
        return 2;
    }
    return twips < 15000 ? 3 : 4;
}

void ApplyWindowSizeClass() {
    // Lets waiting window events be handled first, so the state read below is up to date.
    DoEvents();
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    if (main.GetWindowState() == WindowState::Minimized || shared.StartupComplete == 0) {
        return;
    }
    int level = 1;
    if (main.GetWindowState() == WindowState::Maximized) {
        level = SizeClassOfScreenHeight(Platform().screen->Height());
    } else {
        main.SetWidth(9600);
        main.SetHeight(7200);
        KeepInWorkArea(main);
    }
    shared.DisplaySizeLevel = static_cast<int16_t>(level);
    ReshowViewInNewSize();
}

}  // namespace kv
