/*
 * Keeps the visited addresses in a list with a position in it; a move changes the position first,
 * then ShowCurrent opens the address found there.
 */
#include "platform/web_browser.h"

#include <utility>

#include "platform/internet.h"
#include "platform/platform.h"

namespace kv {

WebBrowser::WebBrowser(Form& form, std::string name, int index)
    : Control(form, ControlKind::WebBrowser, std::move(name), index) {}

void WebBrowser::Navigate(std::string_view url) {
    // Drops the pages ahead of the current one: at position 1 of four pages two stay, and the new
    // one becomes the third. Before the first page, -1 + 1 gives size 0.
    history_.resize(static_cast<size_t>(position_ + 1));
    history_.emplace_back(url);
    position_ = static_cast<int>(history_.size()) - 1;
    ShowCurrent();
}

void WebBrowser::GoBack() {
    if (position_ > 0) {
        --position_;
        ShowCurrent();
    }
}

void WebBrowser::GoForward() {
    if (position_ + 1 < static_cast<int>(history_.size())) {
        ++position_;
        ShowCurrent();
    }
}

std::string WebBrowser::LocationURL() const {
    return position_ < 0 ? std::string() : history_[static_cast<size_t>(position_)];
}

void WebBrowser::ShowCurrent() {
    if (PlatformInstalled() && Platform().internet != nullptr) {
        Platform().internet->OpenInBrowser(LocationURL());
    }
    Notify(Change::Text);
}

}  // namespace kv
