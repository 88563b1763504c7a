#pragma once
// A tool bar: a row of captioned buttons along the top of its window. Each button carries a
// key; pressing it fires ButtonClick with that key.

#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"

namespace kv {

class ToolBar : public Control {
  public:
    struct Button {
        std::string caption;
        std::string key;
    };

    ToolBar(Form& form, std::string name, int index = -1);

    // Buttons are part of the design: added when the window is declared.
    void AddButton(std::string caption, std::string key);
    const std::vector<Button>& Buttons() const { return buttons_; }

    std::function<void(const std::string& key)> onButtonClick;

    // The user presses button `position` (from 1). False when there is no such button or the
    // bar cannot be reached.
    bool pressButton(int position);

  private:
    std::vector<Button> buttons_;
};

}  // namespace kv
