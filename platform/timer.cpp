/*
 * Keeps one timer's deadline in the pending-events service. Setting the interval, a change of the
 * enabled state and the loading of the window lead to Rearm, which arms or disarms by the current
 * state.
 */
#include "platform/timer.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/pending_events.h"
#include "platform/platform.h"

namespace kv {

Timer::Timer(Form& form, std::string name, int index)
    : Control(form, ControlKind::Timer, std::move(name), index) {}

Timer::~Timer() {
    if (!Detached()) {
        Timer::Detach();
    }
}

void Timer::Detach() {
    // The deadline is withdrawn before the base detaches, so the service is not left holding a
    // detached timer.
    if (PlatformInstalled() && Platform().events != nullptr) {
        Platform().events->Disarm(*this);
    }
    Control::Detach();
}

void Timer::SetInterval(int milliseconds) {
    interval_ = std::clamp(milliseconds, 0, 65535);
    Rearm();
}

void Timer::Fire() {
    // Armed before the handler runs, so a handler that changes the interval has the last word.
    Rearm();
    RunEvent(Parent(), onTimer);
}

void Timer::Rearm() {
    if (!PlatformInstalled()) {
        return;
    }
    PendingEvents& events = *Platform().events;
    if (!Detached() && Enabled() && interval_ > 0 && Parent().IsLoaded()) {
        // Counted from now: 500 ms set at 12000 is due at 12500, and a late firing moves the
        // following ones too.
        events.Arm(*this, events.GetClock().MonotonicMs() + interval_);
    } else {
        events.Disarm(*this);
    }
}

void Timer::KeepDesignValues() {
    Control::KeepDesignValues();
    designInterval_ = interval_;
}

void Timer::RestoreDesignValues() {
    Control::RestoreDesignValues();
    interval_ = designInterval_;
}

void Timer::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    interval_ = static_cast<const Timer&>(other).interval_;
}

void Timer::FormUnloading() {
    if (PlatformInstalled()) {
        Platform().events->Disarm(*this);
    }
}

}  // namespace kv
