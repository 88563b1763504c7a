/*
 * Holds the tabs' captions and the open tab, and decides which children show. PutOnTab records a
 * child's tab in pages_, and ShowsChild compares it with state_.tab, so a change of tab touches no
 * child here. The program's SetTab and the user's clickTab end in the same change and event.
 */
#include "platform/tab_control.h"

#include <algorithm>

#include "platform/form.h"

namespace kv {

TabControl::TabControl(Form& form, std::string name, int index)
    : StyledControl(form, ControlKind::TabControl, std::move(name), index) {}

void TabControl::SetTabs(int count) {
    count = std::max(count, 1);
    // From 3 to 5 tabs this adds "Tab 3" and "Tab 4"; from 3 to 2 it adds nothing, and resize cuts
    // the last caption.
    for (int tab = Tabs(); tab < count; ++tab) {
        state_.captions.push_back("Tab " + std::to_string(tab));
    }
    state_.captions.resize(static_cast<size_t>(count));
    // With tab 2 open, a cut to 2 tabs opens tab 1; it is written directly, so onClick does not
    // run.
    state_.tab = std::min(state_.tab, count - 1);
    Notify(Change::Items);
    Notify(Change::Value);
}

void TabControl::SetTabsPerRow(int count) {
    state_.tabsPerRow = std::max(count, 1);
    Notify(Change::Items);
}

void TabControl::SetTab(int tab) {
    if (tab < 0 || tab >= Tabs() || tab == state_.tab) {
        return;
    }
    const int previous = state_.tab;
    state_.tab = tab;
    Notify(Change::Value);
    RunEvent(Parent(), onClick, previous);
}

std::string TabControl::TabCaption(int tab) const {
    return tab >= 0 && tab < Tabs() ? state_.captions[static_cast<size_t>(tab)] : std::string();
}

void TabControl::SetTabCaption(int tab, std::string_view caption) {
    if (tab >= 0 && tab < Tabs()) {
        state_.captions[static_cast<size_t>(tab)] = caption;
        Notify(Change::Items);
    }
}

void TabControl::SetTabHeight(double twips) {
    state_.tabHeight = std::max(twips, 0.0);
    Notify(Change::Items);
}

void TabControl::PutOnTab(int tab, Control& control) {
    control.SetContainer(this);
    // The pointer is only compared, in ShowsChild, and never followed.
    pages_.emplace_back(&control, tab);
}

bool TabControl::ShowsChild(const Control& child) const {
    auto page = std::find_if(pages_.begin(), pages_.end(),
                             [&](const auto& entry) { return entry.first == &child; });
    // A child never put on a tab shows on all of them.
    return page == pages_.end() || page->second == state_.tab;
}

bool TabControl::clickTab(int tab) {
    if (!Reachable() || tab < 0 || tab >= Tabs()) {
        return false;
    }
    InputReaches(Parent(), false);
    const EventScope scope(Parent());
    SetFocus();
    // Asked after SetFocus, so a control detached by then keeps its tab.
    if (!Detached()) {
        SetTab(tab);
    }
    return true;
}

void TabControl::KeepDesignValues() {
    StyledControl::KeepDesignValues();
    design_ = state_;
}

void TabControl::RestoreDesignValues() {
    StyledControl::RestoreDesignValues();
    state_ = design_;
    Notify(Change::Items);
    Notify(Change::Value);
}

void TabControl::CopyPropertiesFrom(const Control& other) {
    StyledControl::CopyPropertiesFrom(other);
    state_ = static_cast<const TabControl&>(other).state_;
}

}  // namespace kv
