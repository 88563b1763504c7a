/*
 * Sets the main window's title, then its place, then the position of Picture9, from the shared
 * settings.
 */
#include "app/main_caption.h"

#include "app/shared_state.h"
#include "app/window_placement.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "platform/platform.h"

namespace kv {

void SetMainCaption() {
    const SharedState& s = Shared();
    F_MAIN1Form& main = F_MAIN1();
    main.SetCaption(s.ProductTitle + " Version " + s.VersionText + s.VersionSuffix);
    if (main.GetWindowState() == WindowState::Normal) {
        // Zero in either value counts as nothing saved: top 120 with left 0 goes to the centre.
        if (s.MainWindowTop > 0 && s.MainWindowLeft > 0) {
            PlaceMainWindowAtSavedPlace();
        } else {
            main.SetWidth(s.StandardWindowWidth);
            CentreOnScreen(main);
        }
    }
    main.Picture9.SetLeft(s.PaneLeft + s.OutlinePaneWidth);
    DoEvents();
}

}  // namespace kv
