/*
 * Keeps a bar's value inside its range and reports changes. The program's SetValue and the user's
 * scrollTo share one path, and SetMin and SetMax send the old value through it again, so a moved
 * limit can fire onChange.
 */
#include "platform/scroll_bar.h"

#include <algorithm>

#include "platform/form.h"

namespace kv {

ScrollBar::ScrollBar(Form& form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index) {}

int ScrollBar::Clamped(int value) const {
    // std::clamp needs its lower bound first, so a bar running from 10 down to 0 is clamped to
    // 0..10.
    return std::clamp(value, std::min(state_.min, state_.max), std::max(state_.min, state_.max));
}

void ScrollBar::SetValue(int value) {
    value = Clamped(value);
    if (value == state_.value) {
        return;
    }
    state_.value = value;
    Notify(Change::Value);
    ValueChanged();
    // Runs last, so the handler reads the new value.
    RunEvent(Parent(), onChange);
}

void ScrollBar::SetMin(int value) {
    state_.min = value;
    Notify(Change::Value);
    SetValue(state_.value);
}

void ScrollBar::SetMax(int value) {
    state_.max = value;
    Notify(Change::Value);
    SetValue(state_.value);
}

void ScrollBar::SetSmallChange(int step) {
    state_.smallChange = step;
    Notify(Change::Value);
}

void ScrollBar::SetLargeChange(int step) {
    state_.largeChange = step;
    Notify(Change::Value);
}

bool ScrollBar::scrollTo(int value) {
    if (!Reachable()) {
        return false;
    }
    InputReaches(Parent(), false);
    const EventScope scope(Parent());
    SetValue(value);
    return true;
}

void ScrollBar::KeepDesignValues() {
    Control::KeepDesignValues();
    design_ = state_;
}

void ScrollBar::RestoreDesignValues() {
    Control::RestoreDesignValues();
    // Written directly, past SetValue, so onChange does not fire.
    state_ = design_;
    Notify(Change::Value);
}

void ScrollBar::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    state_ = static_cast<const ScrollBar&>(other).state_;
}

}  // namespace kv
