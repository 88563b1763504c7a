#pragma once
// A tool bar: a row of captioned buttons along the top of its window. Each button carries a
// key; pressing it fires ButtonClick with that key. A button with an empty key is a separator.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace kv {

class ToolBar : public Control {
  public:
    struct Button {
        std::string caption;
        std::string key;
        std::string toolTip;
        bool visible = true;
        bool enabled = true;
    };

    ToolBar(Form& form, std::string name, int index = -1);

    // Buttons are part of the design: added when the window is declared.
    void AddButton(std::string caption, std::string key, std::string toolTip = {});
    const std::vector<Button>& Buttons() const { return buttons_; }

    // The button with the key; a key no button has is ignored (and reads hidden, disabled).
    bool ButtonVisible(std::string_view key) const;
    void SetButtonVisible(std::string_view key, bool visible);
    bool ButtonEnabled(std::string_view key) const;
    void SetButtonEnabled(std::string_view key, bool enabled);

    std::function<void(const std::string& key)> onButtonClick;

    // The user presses button `position` (from 1). False when there is no such button, it is
    // a separator, hidden or disabled, or the bar cannot be reached.
    bool pressButton(int position);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;

  private:
    Button* Find(std::string_view key);
    const Button* Find(std::string_view key) const;

    std::vector<Button> buttons_;
    std::vector<Button> design_;
};

}  // namespace kv
