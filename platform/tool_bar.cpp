/*
 * Holds a row of buttons and turns a press into a click event that carries the button's key.
 * Visibility and enabling go through Find by key, while a press comes by position. A second list
 * keeps the row as designed and is copied back on restore.
 */
#include "platform/tool_bar.h"

#include <utility>

#include "platform/form.h"

namespace kv {

ToolBar::ToolBar(Form& form, std::string name, int index)
    : Control(form, ControlKind::ToolBar, std::move(name), index) {}

void ToolBar::AddButton(std::string caption, std::string key, std::string toolTip) {
    buttons_.push_back(Button{std::move(caption), std::move(key), std::move(toolTip)});
    Notify(Change::Items);
}

ToolBar::Button* ToolBar::Find(std::string_view key) {
    for (Button& button : buttons_) {
        // Separators share the empty key, so a search for it finds nothing; of two buttons with
        // the same key the first one wins.
        if (!button.key.empty() && button.key == key) {
            return &button;
        }
    }
    return nullptr;
}

const ToolBar::Button* ToolBar::Find(std::string_view key) const {
    // The other overload only reads, so this one borrows its search and returns the result as
    // const again.
    return const_cast<ToolBar*>(this)->Find(key);
}

bool ToolBar::ButtonVisible(std::string_view key) const {
    const Button* button = Find(key);
    return button != nullptr && button->visible;
}

void ToolBar::SetButtonVisible(std::string_view key, bool visible) {
    // Setting the value a button already has sends no notice.
    if (Button* button = Find(key); button != nullptr && button->visible != visible) {
        button->visible = visible;
        Notify(Change::Items);
    }
}

bool ToolBar::ButtonEnabled(std::string_view key) const {
    const Button* button = Find(key);
    return button != nullptr && button->enabled;
}

void ToolBar::SetButtonEnabled(std::string_view key, bool enabled) {
    if (Button* button = Find(key); button != nullptr && button->enabled != enabled) {
        button->enabled = enabled;
        Notify(Change::Items);
    }
}

bool ToolBar::pressButton(int position) {
    // Position 1 is buttons_[0]. The lower bound is tested first, since a negative position cast
    // to size_t would become a huge number.
    if (position < 1 || static_cast<size_t>(position) > buttons_.size() || !Reachable()) {
        return false;
    }
    const Button& button = buttons_[static_cast<size_t>(position) - 1];
    if (button.key.empty() || !button.visible || !button.enabled) {
        return false;
    }
    InputReaches(Parent(), true);
    if (onButtonClick) {
        // A copy: the handler may unload the window that holds the bar.
        const std::string key = button.key;
        onButtonClick(key);
    }
    // The press counts even when no handler is set.
    return true;
}

void ToolBar::KeepDesignValues() {
    Control::KeepDesignValues();
    design_ = buttons_;
}

void ToolBar::RestoreDesignValues() {
    Control::RestoreDesignValues();
    buttons_ = design_;
    Notify(Change::Items);
}

}  // namespace kv
