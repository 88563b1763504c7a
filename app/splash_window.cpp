/*
 * Prepares and animates the welcome window. InstallSplashWindow only stores the load handler; the
 * handler later fills the labels from the shared state, so that state must be installed before the
 * form loads. RunSplashProgress then widens Picture3 from nothing to the width of Picture2 as the
 * clock advances.
 */
#include "app/splash_window.h"

#include <algorithm>
#include <cstdint>

#include "app/form_translation.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "app/window_placement.h"
#include "base/numbers.h"
#include "forms/f_welcome.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace kv {

namespace {

constexpr int kProgressSeconds = 4;
constexpr const char* kNoticeLine = "Copyright (c) the Kestrovan developers. All rights reserved.";

// The division drops the part second: a start at 5900 ms counts as 5, so the first step comes 100
// ms later and the bar can fill after 3.1 seconds.
int64_t WholeSeconds() {
    return Platform().clock->MonotonicMs() / 1000;
}

void LoadSplashWindow() {
    F_WelcomeForm& form = Forms().Instance<F_WelcomeForm>();
    const SharedState& shared = Shared();
    form.SetCaption(shared.ProductTitle);
    form.Label1.SetCaption(shared.ProductName);
    form.Label2.SetCaption(shared.ProductSubtitle);
    form.Label4.SetCaption(shared.PlatformLine);
    form.Label5.SetCaption(TranslateText(kNoticeLine));
    form.SetWidth(8325);
    form.SetHeight(5850);
    CentreOnScreen(form);
    DoEvents();
    TranslateForm("F_Welcome");
}

}  // namespace

void InstallSplashWindow() {
    Forms().Instance<F_WelcomeForm>().onLoad = LoadSplashWindow;
}

void RunSplashProgress() {
    F_WelcomeForm& form = F_Welcome();
    form.Picture3.SetWidth(0);
    DoEvents();
    const int64_t start = WholeSeconds();
    int64_t elapsed = 0;
    do {
        // A slow run of events may skip seconds; the bar never grows past its trough.
        elapsed = std::min<int64_t>(WholeSeconds() - start, kProgressSeconds);
        // Computed in double to keep fractions: a trough 1000 wide gives 1000 * 1 / 4 = 250 after
        // one second.
        form.Picture3.SetWidth(ToInt32Clamped(form.Picture2.Width() * static_cast<double>(elapsed) /
                                              kProgressSeconds));
        // Nothing is due before the clock's next whole second; a full bar ends the wait.
        const bool full = elapsed >= kProgressSeconds;
        // At 12300 ms the wait is 1000 - 300 = 700 ms.
        DoEventsAfterWaiting(full ? 0 : 1000 - Platform().clock->MonotonicMs() % 1000);
    } while (elapsed < kProgressSeconds);
}

}  // namespace kv
