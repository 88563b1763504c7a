/*
 * Sets the size and place of the timeline, main and summary windows from the saved values, or from
 * fixed defaults when those fail their tests. The timeline and main windows are treated as one
 * set: a single bad value sends both to the defaults. In both functions the last step is
 * KeepInWorkArea, which therefore acts on the final size and place.
 */
#include "program/window_restore.h"

#include "app/shared_state.h"
#include "app/window_placement.h"
#include "base/numbers.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"
#include "forms/f_timeline2.h"

namespace kv {

namespace {

// In twips, 1440 to the inch: at 96 dots per inch one pixel is 15 twips, so 9600 x 7200 is 640 x
// 480 pixels.
constexpr int kDefaultWidth = 9600;
constexpr int kDefaultHeight = 7200;
constexpr int kDefaultDividerWidth = 3525;

// Values are applied as they are tested, so false can leave the windows half set. With a width of
// 12000 and a height of 50, the width is already changed when the height fails; the caller must
// then set everything again. The main window gets only its place here, not a size.
bool ApplySavedPlacement() {
    const SharedState& shared = Shared();
    const OptionState& options = shared.Options;
    F_Timeline2Form& timeline = F_Timeline2();
    F_MAIN1Form& main = F_MAIN1();
    if (!(options.TimelineWindowWidth > 100)) {
        return false;
    }
    timeline.SetWidth(ToInt32Clamped(options.TimelineWindowWidth));
    if (!(options.TimelineWindowHeight > 100)) {
        return false;
    }
    timeline.SetHeight(ToInt32Clamped(options.TimelineWindowHeight));
    if (!(options.TimelineWindowTop >= 0)) {
        return false;
    }
    timeline.SetTop(ToInt32Clamped(options.TimelineWindowTop));
    if (options.TimelineWindowLeft < 0) {
        return false;
    }
    timeline.SetLeft(options.TimelineWindowLeft);
    if (!(shared.MainWindowTop >= 0)) {
        return false;
    }
    main.SetTop(ToInt32Clamped(shared.MainWindowTop));
    if (shared.MainWindowLeft < 0) {
        return false;
    }
    main.SetLeft(shared.MainWindowLeft);
    return true;
}

}  // namespace

void RestoreWindowPlacement() {
    F_Timeline2Form& timeline = F_Timeline2();
    F_MAIN1Form& main = F_MAIN1();
    if (!ApplySavedPlacement()) {
        timeline.SetWidth(kDefaultWidth);
        timeline.SetHeight(kDefaultHeight);
        CentreOnScreen(timeline);
        // The divider's width is set only along with the default sizes; with saved values it is
        // left alone.
        timeline.Picture5.SetWidth(kDefaultDividerWidth);
        main.SetWidth(kDefaultWidth);
        main.SetHeight(kDefaultHeight);
        CentreOnScreen(main);
    }
    // Places saved on a larger screen, or while a window was maximized, keep it whole.
    KeepInWorkArea(timeline);
    KeepInWorkArea(main);
}

void PlaceSummaryWindow() {
    const OptionState& options = Shared().Options;
    F_SummaryForm& summary = F_Summary();
    if (options.SummaryWindowWidth <= 100 || options.SummaryWindowHeight <= 100) {
        summary.SetWidth(kDefaultWidth);
        summary.SetHeight(kDefaultHeight);
    } else {
        summary.SetWidth(ToInt32Clamped(options.SummaryWindowWidth));
        summary.SetHeight(ToInt32Clamped(options.SummaryWindowHeight));
    }
    // Centring depends on the size, so it comes after both branches have set it.
    CentreOnScreen(summary);
    KeepInWorkArea(summary);
}

}  // namespace kv
