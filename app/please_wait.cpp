/*
 * Puts up the wait box for a long operation and takes it down afterwards. The load handler sizes
 * the box and hides its label; a PleaseWait then saves what the box shows, writes its own texts
 * and shows both. Its destructor restores or clears the box according to what was saved.
 * InstallPleaseWaitBox must run before the box loads, or the load handler is missed.
 */
#include "app/please_wait.h"

#include <exception>

#include "app/shared_state.h"
#include "app/window_placement.h"
#include "base/numbers.h"
#include "forms/f_announce.h"
#include "platform/platform.h"

namespace kv {

namespace {

constexpr int kMessageWidth = 3000;
constexpr int kMessageHeight = 1700;

void LoadPleaseWaitBox() {
    F_AnnounceForm& box = Forms().Instance<F_AnnounceForm>();
    box.Hide();
    box.SetWidth(5000);
    box.SetHeight(3500);
    CentreOnScreen(box);
    box.Label1.SetVisible(false);
    // In a box of 5000 by 3500 the label stands at 1000 across and 900 down.
    box.Label1.Move(ToInt32Clamped((box.Width() - kMessageWidth) * 0.5),
                    ToInt32Clamped((box.Height() - kMessageHeight) * 0.5), kMessageWidth,
                    kMessageHeight);
}

}  // namespace

void InstallPleaseWaitBox() {
    F_AnnounceForm& box = Forms().Instance<F_AnnounceForm>();
    box.onLoad = LoadPleaseWaitBox;
    // The run that offered Cancel polls the flag and closes the box itself.
    box.Command1.onClick = [] { Shared().CancelFlag = -1; };
}

// The exception count is taken at the start so that the destructor can tell a failure inside this
// scope from one that was already unwinding.
PleaseWait::PleaseWait(Form* caller, std::string_view title, std::string_view message)
    : caller_(caller), exceptionsAtStart_(std::uncaught_exceptions()) {
    F_AnnounceForm& box = F_Announce();
    wasShowing_ = box.Visible();
    previousTitle_ = box.Caption();
    previousMessage_ = box.Label1.Caption();
    previousMessageEnabled_ = box.Label1.Enabled();
    box.SetCaption(title);
    box.Label1.SetCaption(message);
    if (caller_ != nullptr) {
        caller_->SetEnabled(false);
    }
    box.Label1.SetVisible(true);
    box.Show();
    // Lets the box paint before the operation begins.
    DoEvents();
}

PleaseWait::~PleaseWait() {
    F_AnnounceForm& box = F_Announce();
    if (wasShowing_) {
        box.SetCaption(previousTitle_);
        box.Label1.SetCaption(previousMessage_);
        box.Label1.SetEnabled(previousMessageEnabled_);
    } else {
        box.SetCaption("");
        box.Label1.SetCaption("");
    }
    if (caller_ != nullptr) {
        caller_->SetEnabled(true);
    }
    if (!wasShowing_) {
        box.Hide();
    }
    // While a failure unwinds, no window event may run: one that failed too would end the
    // program. The next run of events repaints.
    if (std::uncaught_exceptions() == exceptionsAtStart_) {
        DoEvents();
    }
}

}  // namespace kv
