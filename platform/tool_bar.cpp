#include "platform/tool_bar.h"

#include <utility>

namespace kv {

ToolBar::ToolBar(Form& form, std::string name, int index)
    : Control(form, ControlKind::ToolBar, std::move(name), index) {}

void ToolBar::AddButton(std::string caption, std::string key) {
    buttons_.push_back(Button{std::move(caption), std::move(key)});
    Notify(Change::Items);
}

bool ToolBar::pressButton(int position) {
    if (position < 1 || static_cast<size_t>(position) > buttons_.size() || !Reachable()) {
        return false;
    }
    if (onButtonClick) {
        // A copy: the handler may unload the window that holds the bar.
        const std::string key = buttons_[static_cast<size_t>(position) - 1].key;
        onButtonClick(key);
    }
    return true;
}

}  // namespace kv
