#pragma once
// A web-browser control, standing in for an embedded browser: Navigate shows the page in the
// user's own web browser and adds it to this control's history; Back and Forward move in that
// history and show the page they reach. With no page to go to they do nothing.

#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace kv {

class WebBrowser : public Control {
  public:
    WebBrowser(Form& form, std::string name, int index = -1);

    void Navigate(std::string_view url);
    void GoBack();
    void GoForward();
    // The page shown last; empty before the first Navigate.
    std::string LocationURL() const;

  private:
    void ShowCurrent();

    std::vector<std::string> history_;
    // Index into history_ of the page shown; -1 before the first.
    int position_ = -1;
};

}  // namespace kv
