/*
 * Shows help for the control under the mouse, either at once in a status bar or after a short rest
 * in the box Text1. ArmTooltip picks the way by the hint bar option and, for the box, starts
 * Timer2; TooltipTick then shows and later hides it. They share TooltipTicks, the ticks since
 * arming, and TooltipAnchor, the index that armed it or -1.
 */
#include "ui/planning/hint_bar.h"

#include "app/shared_state.h"
#include "app/text_translation.h"
#include "base/fixed_text.h"
#include "forms/f_main1.h"
#include "forms/f_summary.h"

namespace kv {

namespace {

constexpr int kTooltipTickMs = 200;
constexpr int kTooltipMarginTwips = 200;
constexpr int16_t kTooltipExpired = 10;

void WriteHint(StatusBar& bar, const std::string& hint) {
    // Writing the same text again would repaint the bar on every mouse move.
    if (bar.PanelText(1) != hint) {
        bar.SetPanelText(1, hint);
    }
}

void TooltipTick() {
    SharedState& shared = Shared();
    F_MAIN1Form& main = F_MAIN1();
    ++shared.TooltipTicks;
    const int16_t ticks = shared.TooltipTicks;
    // At 200 ms a tick, the box appears on the third tick after about 600 ms and goes on the ninth
    // after about 1800 ms.
    if (ticks >= 3 && ticks <= 5) {
        if (!main.Text1.Visible() && !main.Text1.Text().empty()) {
            main.Text1.SetVisible(true);
        }
    } else if (ticks >= 9) {
        main.Timer2.SetEnabled(false);
        main.Text1.SetVisible(false);
        // Being above 5, this value keeps moves over the same index from arming the tooltip again
        // until the anchor changes.
        shared.TooltipTicks = kTooltipExpired;
    }
}

}  // namespace

void HideTooltip() {
    F_MAIN1Form& main = F_MAIN1();
    Shared().TooltipAnchor = -1;
    main.Text1.SetVisible(false);
}

void SetHintBar(const std::string& text, const std::string& mode) {
    const std::string hint = TranslateText(text);
    const std::string how = ToLowerAscii(TrimBlanks(mode));
    F_SummaryForm& summary = Forms().Instance<F_SummaryForm>();
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    if (how == "show") {
        for (Form* form : {static_cast<Form*>(&summary), static_cast<Form*>(&main)}) {
            StatusBar& bar = form == &main ? main.StatusBar1 : summary.StatusBar1;
            bar.SetVisible(true);
            if (form->Visible()) {
                WriteHint(bar, hint);
            }
        }
    } else if (how == "hide") {
        summary.StatusBar1.SetVisible(false);
        main.StatusBar1.SetVisible(false);
    } else if (main.m1_ShowHintBar.Checked()) {
        // While the summary window is visible, it gets the hint instead of the main window.
        WriteHint(summary.Visible() ? summary.StatusBar1 : main.StatusBar1, hint);
    }
}

void ArmTooltip(const Control& control, int index, const std::string& hint) {
    F_MAIN1Form& main = F_MAIN1();
    if (main.m1_ShowHintBar.Checked()) {
        SetHintBar(hint, "");
        return;
    }
    SharedState& shared = Shared();
    // Each move up to the fifth tick restarts the count, so a hidden box waits for the mouse to
    // rest. From the sixth tick on, moves over the same index let the count run out.
    if (shared.TooltipAnchor != index || shared.TooltipTicks <= 5) {
        main.Timer2.SetInterval(kTooltipTickMs);
        main.Timer2.SetEnabled(true);
        shared.TooltipTicks = 0;
        shared.TooltipAnchor = static_cast<int16_t>(index);
    }
    TextBox& box = main.Text1;
    box.SetTop(main.Label15.Top());
    box.SetText(hint);
    if (hint.empty()) {
        box.SetVisible(false);
    } else {
        box.SetWidth(static_cast<int>(main.Picture8.TextWidth(hint)) + kTooltipMarginTwips);
    }
    const int stripWidth = main.Picture8.Width();
    // Keeps the box inside the strip's right edge: with a strip of 9000, a box of 3000 at 7000
    // would end at 10000, so it starts at 6000.
    if (control.Left() + box.Width() > stripWidth) {
        box.SetLeft(stripWidth - box.Width());
    } else {
        box.SetLeft(control.Left());
    }
}

void InstallHintHandlers() {
    F_MAIN1Form& main = Forms().Instance<F_MAIN1Form>();
    main.Timer2.onTimer = TooltipTick;
    main.Picture8.onMouseMove = [](int, int, double, double) {
        HideTooltip();
        SetHintBar(" ", "");
    };
    main.Text1.onMouseMove = [](int, int, double, double) { HideTooltip(); };
    main.onMouseMove = [](int, int, double, double) { F_MAIN1().Label19.SetVisible(false); };
}

}  // namespace kv
